#pragma once

#include <functional>

class Dialogs;
class ListDocument;
class QWidget;

// Asked before a command changes the list and writes it. A write of ours still under way is waited for first:
// when it failed, its change is taken back, the failure is shown and the command stops. When another program
// changed the list file since the program read or wrote it, the user chooses to read the file again (the
// default; the command is then repeated on what the file really holds), to write over it, or to cancel.
namespace ChangedListQuestion {

enum class Verdict { Write, Reloaded, Cancelled };

// Write: the command goes on. Reloaded: the list shows the file now, and the command stops. The main window's
// reloadList reads the file as its refresh does; without one, the file is read into the list here.
Verdict ask(QWidget* parent, Dialogs& dialogs, ListDocument& document,
            const std::function<void()>& reloadList = {});

} // namespace ChangedListQuestion
