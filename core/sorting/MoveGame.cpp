/*
 * Moves the single selected game one row up or down by exchanging its fields with its neighbour's.
 * Both directions share one helper, and the overloads without a history pass null, so no move is
 * recorded.
 */
#include "sorting/MoveGame.h"

#include "history/ListHistory.h"
#include "history/MovedGame.h"
#include "list/GameList.h"
#include "list/ListFile.h"

namespace {

enum class Direction { Up, Down };

IoResult moveSelectedGame(GameList& list, ListFile& listFile, ListHistory* history, Direction direction)
{
    if (list.selectedCount() != 1)
        return IoResult::success();
    const std::size_t selected = *list.selectedIndex();
    // Down stops on the last row and up on row 0, so the neighbour index never wraps below 0 or
    // reaches count.
    const bool atEdge = direction == Direction::Down ? selected + 1 >= list.count() : selected == 0;
    if (atEdge)
        return IoResult::success();
    const std::size_t neighbour = direction == Direction::Down ? selected + 1 : selected - 1;
    list.exchangeFields(selected, neighbour);
    list.select(neighbour);
    // The move is recorded before the file is written, so a failed write still leaves it in the
    // history.
    if (history)
        history->record(std::make_unique<MovedGame>(selected, neighbour));
    return listFile.RewriteListFile(list);
}

} // namespace

IoResult MoveGameDown(GameList& list, ListFile& listFile, ListHistory* history)
{
    return moveSelectedGame(list, listFile, history, Direction::Down);
}

IoResult MoveGameUp(GameList& list, ListFile& listFile, ListHistory* history)
{
    return moveSelectedGame(list, listFile, history, Direction::Up);
}

IoResult MoveGameDown(GameList& list, ListFile& listFile)
{
    return MoveGameDown(list, listFile, nullptr);
}

IoResult MoveGameUp(GameList& list, ListFile& listFile)
{
    return MoveGameUp(list, listFile, nullptr);
}
