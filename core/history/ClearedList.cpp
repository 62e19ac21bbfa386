/*
 * Clearing empties the list and its file; taking it back restores the kept games with replaceAll,
 * and the inherited writeBackward rewrites the whole list.
 */
#include "history/ClearedList.h"

#include "list/GameList.h"
#include "list/ListFile.h"

ClearedList::ClearedList(GameStore games)
    : games_(std::move(games))
{}

QString ClearedList::name() const
{
    return QStringLiteral("очистка списка");
}

void ClearedList::applyForward(GameList& list)
{
    list.clear();
}

void ClearedList::applyBackward(GameList& list)
{
    list.replaceAll(games_);
}

PendingWrite ClearedList::writeForward(GameList&, ListFile& file)
{
    return file.startClear();
}
