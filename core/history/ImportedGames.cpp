#include "history/ImportedGames.h"

#include "list/GameList.h"
#include "list/ListFile.h"

#include <algorithm>
#include <functional>

ImportedGames::ImportedGames(std::size_t firstIndex, std::vector<GameFields> games)
    : games_(std::move(games))
{
    for (std::size_t i = 0; i < games_.size(); ++i)
        indexes_.push_back(firstIndex + i);
}

void ImportedGames::applyForward(GameList& list)
{
    for (std::size_t i = 0; i < games_.size(); ++i) {
        indexes_[i] = list.count();
        list.append(indexes_[i] + 1, games_[i]);
    }
}

void ImportedGames::applyBackward(GameList& list)
{
    // From the last row up, so that each removal leaves the rows still to remove where they are.
    std::vector<std::size_t> rows = indexes_;
    std::sort(rows.begin(), rows.end(), std::greater<>());
    for (const std::size_t row : rows)
        list.remove(row);
}

IoResult ImportedGames::writeForward(GameList&, ListFile& file)
{
    return file.AppendListRecords(games_);
}

void ImportedGames::reordered(const std::vector<std::size_t>& newIndexOf, bool done)
{
    // Once undone, the games are no longer in the list; a redo adds them at the end again.
    if (!done)
        return;
    for (std::size_t& index : indexes_) {
        if (index < newIndexOf.size())
            index = newIndexOf[index];
    }
}
