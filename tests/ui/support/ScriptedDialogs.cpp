/*
 * Stands in for the program's message boxes and file dialogs during tests. Each call first appends
 * a Shown record to `shown`, so a test can count and inspect dialogs even after its script has run
 * out. Answers are taken from the front of the matching deque and removed. Both file dialogs share
 * nextFile. count and last only read the record.
 */
#include "ScriptedDialogs.h"

#include <algorithm>

// The record is pushed before the answer is looked up, so a question asked with no answers left is
// still counted, then answered false.
bool ScriptedDialogs::askYesNo(QWidget*, const QString& caption, const QString& text, MessageIcon icon)
{
    shown.push_back({Kind::YesNo, caption, text, icon, {}});
    if (yesNoAnswers.empty())
        return false;
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

// The caller passes no icon, so the record always carries Warning; with no answers left the result
// is Reload.
ChangedFileAnswer ScriptedDialogs::askAboutChangedFile(QWidget*, const QString& caption, const QString& text)
{
    shown.push_back({Kind::ChangedFile, caption, text, MessageIcon::Warning, {}});
    if (changedFileAnswers.empty())
        return ChangedFileAnswer::Reload;
    const ChangedFileAnswer answer = changedFileAnswers.front();
    changedFileAnswers.pop_front();
    return answer;
}

void ScriptedDialogs::tell(QWidget*, const QString& caption, const QString& text, MessageIcon icon)
{
    shown.push_back({Kind::Tell, caption, text, icon, {}});
}

// An error has no caption, so the record keeps an empty one and the Error icon.
void ScriptedDialogs::reportError(QWidget*, const QString& text)
{
    shown.push_back({Kind::Error, {}, text, MessageIcon::Error, {}});
}

std::optional<QString> ScriptedDialogs::chooseOpenFile(QWidget*, const FileDialogOptions& options)
{
    return nextFile(Kind::OpenFile, options);
}

std::optional<QString> ScriptedDialogs::chooseSaveFile(QWidget*, const FileDialogOptions& options)
{
    return nextFile(Kind::SaveFile, options);
}

// The record keeps the dialog's title as its caption and the whole options for later checks. An
// empty answer is still used up: with fileAnswers {"", "a.txt"} the first dialog is cancelled and
// the second returns "a.txt".
std::optional<QString> ScriptedDialogs::nextFile(Kind kind, const FileDialogOptions& options)
{
    shown.push_back({kind, options.title, {}, MessageIcon::None, options});
    if (fileAnswers.empty())
        return std::nullopt;
    const QString answer = fileAnswers.front();
    fileAnswers.pop_front();
    if (answer.isEmpty())
        return std::nullopt;
    return answer;
}

int ScriptedDialogs::count(Kind kind) const
{
    return static_cast<int>(
        std::count_if(shown.begin(), shown.end(), [kind](const Shown& s) { return s.kind == kind; }));
}

// Searches from the back, so the newest record of that kind wins; nullptr if there is none. The
// pointer points into `shown` and lasts only until the next dialog is recorded.
const ScriptedDialogs::Shown* ScriptedDialogs::last(Kind kind) const
{
    const auto found =
        std::find_if(shown.rbegin(), shown.rend(), [kind](const Shown& s) { return s.kind == kind; });
    return found == shown.rend() ? nullptr : &*found;
}
