/*
 * Cuts a genre tally into pie slices. Genres under a twentieth of all games merge into one
 * trailing "Другие" slice, the rest sort largest first, and each slice gets its share text. The
 * largest slice is pulled out.
 */
#include "statistics/StatisticsPie.h"

#include "text/Cp1251.h"

#include <algorithm>
#include <numeric>

std::vector<PieSlice> PieSlices(const GenreTally& tally)
{
    if (tally.empty())
        return {PieSlice{Cp1251::fromUtf8("Пусто"), 0, {}, false}};

    // The sum of every count is the pie's whole, and it also decides which genres are small.
    const std::size_t total =
        std::accumulate(tally.begin(), tally.end(), std::size_t{0},
                        [](std::size_t sum, const GenreCount& entry) { return sum + entry.count; });
    std::vector<PieSlice> slices;
    std::size_t others = 0;
    bool anyOthers = false;
    for (const GenreCount& entry : tally) {
        // Below 5 % means value / total < 1 / 20; nothing is small when there is nothing at all.
        if (total > 0 && entry.count * 20 < total) {
            others += entry.count;
            anyOthers = true;
        } else {
            slices.push_back(PieSlice{entry.genre, entry.count, {}, false});
        }
    }
    // Stable, so equal counts keep tally order. Small genres were kept out, so "Другие" always
    // lands last even when it is the largest.
    std::ranges::stable_sort(slices, std::ranges::greater{}, &PieSlice::value);
    if (anyOthers)
        slices.push_back(PieSlice{Cp1251::fromUtf8("Другие"), others, {}, false});

    // A tally whose counts are all zero returns here, with no share text and nothing pulled out.
    if (total == 0)
        return slices;
    for (PieSlice& slice : slices)
        slice.share = formatShare(slice.value, total);
    // The largest slice can be "Другие" itself. On a tie, max_element picks the first, so a sorted
    // slice beats "Другие".
    if (slices.size() > 1)
        std::ranges::max_element(slices, std::ranges::less{}, &PieSlice::value)->pulledOut = true;
    return slices;
}
