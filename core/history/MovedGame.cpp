/*
 * Swapping two rows' fields undoes itself, so both directions exchange the same pair and differ
 * only in the row then selected.
 */
#include "history/MovedGame.h"

#include "list/GameList.h"

MovedGame::MovedGame(std::size_t from, std::size_t to, Text title)
    : from_(from)
    , to_(to)
    , title_(std::move(title))
{}

QString MovedGame::name() const
{
    return QStringLiteral("перемещение ") + quoted(title_);
}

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
