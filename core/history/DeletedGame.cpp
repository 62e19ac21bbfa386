#include "history/DeletedGame.h"

#include "list/GameList.h"

#include <algorithm>

DeletedGame::DeletedGame(std::size_t index, GameFields fields)
    : index_(index)
    , fields_(std::move(fields))
{}

void DeletedGame::applyForward(GameList& list)
{
    list.remove(index_);
}

void DeletedGame::applyBackward(GameList& list)
{
    // A sort since the delete may have left fewer rows above it; the game comes back within the list.
    index_ = std::min(index_, list.count());
    list.insert(index_, fields_);
    list.select(index_);
}

// Taken back, the game may be sorted elsewhere before it is deleted again. While deleted it has no row, and
// comes back into the one it left.
void DeletedGame::reordered(const std::vector<std::size_t>& newIndexOf, bool done)
{
    if (!done && index_ < newIndexOf.size())
        index_ = newIndexOf[index_];
}
