#include "commands/MainCommands.h"

#include "list/GameList.h"
#include "list/ListFile.h"

IoResult DeleteSelectedGame(GameList& list, ListFile& listFile)
{
    if (list.selectedCount() != 1)
        return IoResult::success();
    list.removeSelected();
    return listFile.RewriteListFile(list);
}

IoResult ClearGameList(GameList& list, ListFile& listFile)
{
    IoResult result = listFile.ClearListFile();
    if (result)
        list.clear();
    return result;
}
