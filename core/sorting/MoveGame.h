#pragma once

#include "io/IoResult.h"

class GameList;
class ListFile;
class ListHistory;

// Moves the selected game one row down (MoveGameDown) or up (MoveGameUp): its fields are exchanged with those
// of the neighbour, the selection follows the game, and the whole list is written to the working list file
// (RewriteListFile), whose result is returned. The exchange stays in the list when the write fails.
// Nothing happens, and nothing is written, unless exactly one game is selected and it has a neighbour on that
// side; the result is then a success. A move is recorded in the history, when one is given.
IoResult MoveGameDown(GameList& list, ListFile& listFile, ListHistory* history);
IoResult MoveGameUp(GameList& list, ListFile& listFile, ListHistory* history);
IoResult MoveGameDown(GameList& list, ListFile& listFile);
IoResult MoveGameUp(GameList& list, ListFile& listFile);
