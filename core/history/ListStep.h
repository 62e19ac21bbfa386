#pragma once

#include "io/IoResult.h"

#include <cstddef>
#include <vector>

class GameList;
class ListFile;

// One change of the list that can be taken back and made again. A step knows the list as it was after the
// change (forward) and before it (backward), and how the list's file is written after each; the history
// writes every step through the list file's own writers, so the file holds what the window shows.
class ListStep {
public:
    virtual ~ListStep() = default;

    virtual void applyForward(GameList& list) = 0;
    virtual void applyBackward(GameList& list) = 0;
    // Most steps write the whole list to the list's file.
    virtual IoResult writeForward(GameList& list, ListFile& file);
    virtual IoResult writeBackward(GameList& list, ListFile& file);

    // The games were put in a new order (a sort): the game at index i now stands at newIndexOf[i]. Steps that
    // name a game of the list by its row follow it; done tells whether the step is done or was undone.
    virtual void reordered(const std::vector<std::size_t>& newIndexOf, bool done);

protected:
    // The whole list to the file it belongs to, renumbered 1..n.
    static IoResult writeWholeList(GameList& list, ListFile& file);
};
