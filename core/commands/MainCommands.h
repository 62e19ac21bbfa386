#pragma once

#include "io/IoResult.h"

class GameList;
class ListFile;
class ListHistory;

// The main window's delete and clear commands, on the list and its file. Each change is recorded in the
// history, when one is given, so that it can be undone.

// Removes the selected game and rewrites the working list file, renumbering the list. Nothing happens unless
// exactly one game is selected. The game stays removed when the write fails, and undoing the delete then
// writes the list with it again.
IoResult DeleteSelectedGame(GameList& list, ListFile& listFile, ListHistory* history = nullptr);

// Empties the working list file, then the list. When the file cannot be emptied the list stays as it was.
IoResult ClearGameList(GameList& list, ListFile& listFile, ListHistory* history = nullptr);
