#pragma once

#include "list/GameRecord.h"

#include <string_view>
#include <vector>

class GameList;

// The sort comparison: byte by byte on unsigned bytes, where only the Latin letters a to z are folded to
// their capitals, so Cyrillic letters compare by their Windows-1251 codes (all capitals before all small
// letters). Less than 0, 0 or greater than 0 as a sorts before, equal to, or after b: at the first position
// where the folded bytes differ, their difference; otherwise the difference of the lengths, so a text sorts
// before every longer text that begins with it.
int CompareSortKeys(std::string_view a, std::string_view b);

// Orders the games ascending by the field key (Title, Genre, Difficulty or Discs) with CompareSortKeys. Games
// with equal keys end in the order of the exchange sort which, for every row i and every row m from i on,
// exchanges the two games when row m holds a smaller key. That
// sort is not stable (abc, ABC, A end as A, ABC, abc); this one gives the same order in O(n log n). Only
// fields move: positions stay, the selection stays on its row, and the list gets one change notification.
// Nothing is written to any file. Returns the order given to the games: game i received what game order[i]
// held.
std::vector<std::size_t> SortGameList(GameList& list, Field key);
