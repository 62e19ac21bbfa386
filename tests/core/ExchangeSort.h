#pragma once

#include "list/GameList.h"
#include "sorting/SortGameList.h"

// The exchange sort exactly as the program has always run it: n(n + 1)/2 comparisons, fields exchanged in
// place. Kept only as the reference that SortGameList must match game for game, and as its speed baseline.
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
