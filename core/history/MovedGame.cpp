#include "history/MovedGame.h"

#include "list/GameList.h"

MovedGame::MovedGame(std::size_t from, std::size_t to)
    : from_(from)
    , to_(to)
{}

void MovedGame::applyForward(GameList& list)
{
    list.exchangeFields(from_, to_);
    list.select(to_);
}

void MovedGame::applyBackward(GameList& list)
{
    list.exchangeFields(from_, to_);
    list.select(from_);
}

// After a sort the two games may stand anywhere; exchanging them again changes only the order.
void MovedGame::reordered(const std::vector<std::size_t>& newIndexOf, bool)
{
    if (from_ < newIndexOf.size() && to_ < newIndexOf.size()) {
        from_ = newIndexOf[from_];
        to_ = newIndexOf[to_];
    }
}
