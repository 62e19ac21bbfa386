#include "history/ImportedGames.h"

#include "list/GameList.h"
#include "list/ListFile.h"

ImportedGames::ImportedGames(std::vector<GameFields> games)
    : games_(std::move(games))
{}

QString ImportedGames::name() const
{
    return QStringLiteral("импорт из CSV (игр: %1)").arg(games_.size());
}

void ImportedGames::applyForward(GameList& list)
{
    for (const GameFields& fields : games_)
        list.append(list.count() + 1, fields);
}

// Steps are taken back in turn, so the games are the last rows whenever they are removed again.
void ImportedGames::applyBackward(GameList& list)
{
    for (std::size_t i = 0; i < games_.size(); ++i)
        list.remove(list.count() - 1);
}

PendingWrite ImportedGames::writeForward(GameList& list, ListFile& file)
{
    return file.startAppend(list, games_);
}
