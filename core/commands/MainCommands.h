#pragma once

#include "io/IoResult.h"

class GameList;
class ListFile;

// The main window's delete and clear commands, on the list and its file.

// Removes the selected game and rewrites the working list file, renumbering the list. Nothing happens unless
// exactly one game is selected. The game stays removed when the write fails.
IoResult DeleteSelectedGame(GameList& list, ListFile& listFile);

// Empties the working list file, then the list. When the file cannot be emptied the list stays as it was.
IoResult ClearGameList(GameList& list, ListFile& listFile);
