/*
 * Removes the game at its row and, taken back, inserts the kept fields there again; both
 * directions use the inherited whole-list rewrite.
 */
#include "history/DeletedGame.h"

#include "list/GameList.h"

DeletedGame::DeletedGame(std::size_t index, GameFields fields)
    : index_(index)
    , fields_(std::move(fields))
{}

QString DeletedGame::name() const
{
    return QStringLiteral("удаление ") + quoted(fields_[0]);
}

void DeletedGame::applyForward(GameList& list)
{
    list.remove(index_);
}

void DeletedGame::applyBackward(GameList& list)
{
    list.insert(index_, fields_);
    list.select(index_);
}
