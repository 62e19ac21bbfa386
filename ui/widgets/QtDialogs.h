/*
 * Implements the Dialogs interface with Qt message boxes and file dialogs; each call runs its
 * window modally and returns once the user has answered.
 */
#pragma once

#include "Dialogs.h"

// The real message boxes and file dialogs.
class QtDialogs final : public Dialogs {
public:
    bool askYesNo(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon) override;
    // Returns Reload, WriteOver or Cancel; closing the box without pressing a button counts as
    // Cancel.
    ChangedFileAnswer askAboutChangedFile(QWidget* parent, const QString& caption,
                                          const QString& text) override;
    void tell(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon) override;
    void reportError(QWidget* parent, const QString& text) override;
    std::optional<QString> chooseOpenFile(QWidget* parent, const FileDialogOptions& options) override;
    std::optional<QString> chooseSaveFile(QWidget* parent, const FileDialogOptions& options) override;
};
