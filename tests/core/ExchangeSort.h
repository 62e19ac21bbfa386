#pragma once

#include "list/GameList.h"
#include "sorting/SortGameList.h"

// The plain exchange sort whose order the program's sort keeps: n(n + 1)/2 comparisons, fields exchanged in
// place. Only the reference that SortGameList must match game for game, and its speed baseline.
inline void exchangeSort(GameList& list, Field key)
{
    const std::size_t count = list.count();
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t m = i; m < count; ++m) {
            if (CompareSortKeys(list.field(i, key), list.field(m, key)) > 0)
                list.exchangeFields(i, m);
        }
    }
}
