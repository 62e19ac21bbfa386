#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

enum class MessageIcon { None, Information, Warning, Question, Error };

// What to do with a file that another program changed since the program read it.
enum class ChangedFileAnswer { Reload, WriteOver, Cancel };

struct FileDialogOptions {
    QString title;
    QStringList nameFilters;
    // The file name, or whole path, offered when the dialog opens.
    QString proposedName;
    // Added to a name typed without an extension ("lu", "txt").
    QString defaultSuffix;
};

// Every message box and file dialog of the program goes through here, so that tests can answer them.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A Yes/No question with No as the default button; true for Yes.
    virtual bool askYesNo(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon) = 0;
    // Another program changed the file that a command is about to write: read it again (the default button),
    // write over it, or cancel the command.
    virtual ChangedFileAnswer askAboutChangedFile(QWidget* parent, const QString& caption,
                                                  const QString& text) = 0;
    // A message with a single OK button.
    virtual void tell(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon) = 0;
    // A failed file command, with the system's reason in the text.
    virtual void reportError(QWidget* parent, const QString& text) = 0;
    // An existing file to open, or nothing when cancelled.
    virtual std::optional<QString> chooseOpenFile(QWidget* parent, const FileDialogOptions& options) = 0;
    // A file to write in an existing folder, the user having agreed to replace it; nothing when cancelled.
    virtual std::optional<QString> chooseSaveFile(QWidget* parent, const FileDialogOptions& options) = 0;
};
