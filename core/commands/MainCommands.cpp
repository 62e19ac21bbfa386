/*
 * Delete and clear work straight on the list and its file, and each may leave an undo record in
 * the given history.
 */
#include "commands/MainCommands.h"

#include "history/ClearedList.h"
#include "history/DeletedGame.h"
#include "history/ListHistory.h"
#include "list/GameList.h"
#include "list/ListFile.h"

IoResult DeleteSelectedGame(GameList& list, ListFile& listFile, ListHistory* history)
{
    if (list.selectedCount() != 1)
        return IoResult::success();
    const std::size_t index = *list.selectedIndex();
    // The fields are copied before the removal, because the undo record needs them after the game
    // is gone.
    GameFields fields = list.game(index).fields;
    list.removeSelected();
    if (history)
        history->record(std::make_unique<DeletedGame>(index, std::move(fields)));
    return listFile.RewriteListFile(list);
}

IoResult ClearGameList(GameList& list, ListFile& listFile, ListHistory* history)
{
    // The file is emptied first; when that fails, the function returns before the list or the
    // history is touched.
    IoResult result = listFile.ClearListFile();
    if (!result)
        return result;
    // Clearing an empty list changes nothing that an undo could bring back.
    if (history && !list.isEmpty())
        history->record(std::make_unique<ClearedList>(list.copyAll()));
    list.clear();
    return result;
}
