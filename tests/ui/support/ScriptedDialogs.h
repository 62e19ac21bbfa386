#pragma once

#include "widgets/Dialogs.h"

#include <deque>
#include <optional>
#include <vector>

// Answers message boxes and file dialogs from a script and records every one that was shown.
class ScriptedDialogs final : public Dialogs {
public:
    enum class Kind { YesNo, ChangedFile, Tell, Error, OpenFile, SaveFile };

    struct Shown {
        Kind kind;
        QString caption;
        QString text;
        MessageIcon icon = MessageIcon::None;
        FileDialogOptions file;
    };

    // The next answers, used in order. A question with no answer left is answered No; a file dialog with none
    // left, or with an empty path, is cancelled.
    std::deque<bool> yesNoAnswers;
    std::deque<QString> fileAnswers;
    // A changed file question with no answer left is answered with its default, Reload.
    std::deque<ChangedFileAnswer> changedFileAnswers;

    std::vector<Shown> shown;

    bool askYesNo(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon) override;
    ChangedFileAnswer askAboutChangedFile(QWidget* parent, const QString& caption,
                                          const QString& text) override;
    void tell(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon) override;
    void reportError(QWidget* parent, const QString& text) override;
    std::optional<QString> chooseOpenFile(QWidget* parent, const FileDialogOptions& options) override;
    std::optional<QString> chooseSaveFile(QWidget* parent, const FileDialogOptions& options) override;

    // How many dialogs of this kind were shown.
    int count(Kind kind) const;
    const Shown* last(Kind kind) const;

private:
    std::optional<QString> nextFile(Kind kind, const FileDialogOptions& options);
};
