#pragma once

#include <functional>

class Dialogs;
class GameList;
class ListFile;
class QWidget;

// Asked before a command changes the list and writes it: when another program changed the list file since the
// program read or wrote it, the user chooses to read the file again (the default; the command is then
// repeated on what the file really holds), to write over it, or to cancel. While a write of ours is under
// way the writer checks the file itself.
namespace ChangedListQuestion {

enum class Verdict { Write, Reloaded, Cancelled };

// Write: the command goes on. Reloaded: the list shows the file now, and the command stops. The main window's
// reloadList reads the file as its refresh does; without one, the file is read into the list here.
Verdict ask(QWidget* parent, Dialogs& dialogs, ListFile& listFile, GameList& list,
            const std::function<void()>& reloadList = {});

} // namespace ChangedListQuestion
