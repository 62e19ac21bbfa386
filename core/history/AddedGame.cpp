#include "history/AddedGame.h"

#include "list/GameList.h"
#include "list/ListFile.h"

AddedGame::AddedGame(GameFields fields)
    : fields_(std::move(fields))
{}

QString AddedGame::name() const
{
    return QStringLiteral("добавление ") + quoted(fields_[0]);
}

// Steps are taken back in turn, so the game is the last row whenever it is removed again.
void AddedGame::applyForward(GameList& list)
{
    list.append(list.count() + 1, fields_);
}

void AddedGame::applyBackward(GameList& list)
{
    list.remove(list.count() - 1);
}

PendingWrite AddedGame::writeForward(GameList& list, ListFile& file)
{
    return file.startAppend(list, {&fields_, 1});
}
