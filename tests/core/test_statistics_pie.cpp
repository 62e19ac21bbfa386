/*
 * Checks PieSlices, which turns a genre tally into chart slices, each holding a name, a count, a
 * share text and a flag. Slices run largest first, with ties kept in tally order. Every genre
 * under five percent of the total is folded into one Others slice placed last, and the flag marks
 * the largest slice when there are two or more slices.
 */
#include "statistics/StatisticsPie.h"
#include "text/Cp1251.h"

#include <gtest/gtest.h>

namespace {

const Text kOthers = Cp1251::fromUtf8("Другие");

struct PieCase {
    const char* name;
    GenreTally tally;
    std::vector<PieSlice> slices;
};

} // namespace

TEST(PieSlices, OrderMergeAndShares)
{
    // 1 of 20 is exactly 5.00 and stays its own slice, while 1 of 22 is 4.55 and is merged. In the
    // 25-genre case each 4 of 102 is 3.92 percent, so 96 games merge and outweigh A's 6. An empty
    // tally gives one placeholder slice, and an all-zero tally keeps every genre with no share
    // text.
    const std::vector<PieCase> cases = {
        {"EmptyListShowsEmpty", {}, {{Cp1251::fromUtf8("Пусто"), 0, "", false}}},
        {"LargestFirstEqualValuesInTallyOrder",
         {{"Quest", 1}, {"RPG", 2}, {"Action", 2}, {"RTS", 3}},
         {{"RTS", 3, "37.50", true},
          {"RPG", 2, "25.00", false},
          {"Action", 2, "25.00", false},
          {"Quest", 1, "12.50", false}}},
        {"ExactlyFivePercentStaysItsOwnSlice",
         {{"Quest", 1}, {"RPG", 19}},
         {{"RPG", 19, "95.00", true}, {"Quest", 1, "5.00", false}}},
        {"BelowFivePercentGoesToOthersAtTheEnd",
         {{"Quest", 1}, {"RPG", 18}, {"RTS", 1}, {"Arcade", 1}},
         {{"RPG", 18, "85.71", true}, {kOthers, 3, "14.29", false}}},
        {"OneSmallGenreAloneIsStillOthers",
         {{"RPG", 21}, {"Quest", 1}},
         {{"RPG", 21, "95.45", true}, {kOthers, 1, "4.55", false}}},
        {"OthersLargerThanEverySliceStaysLastAndStandsOut",
         {{"A", 6}, {"B", 4}, {"C", 4}, {"D", 4}, {"E", 4}, {"F", 4}, {"G", 4}, {"H", 4}, {"I", 4},
          {"J", 4}, {"K", 4}, {"L", 4}, {"M", 4}, {"N", 4}, {"O", 4}, {"P", 4}, {"Q", 4}, {"R", 4},
          {"S", 4}, {"T", 4}, {"U", 4}, {"V", 4}, {"W", 4}, {"X", 4}, {"Y", 4}},
         {{"A", 6, "5.88", false}, {kOthers, 96, "94.12", true}}},
        {"NothingIsMergedWhenTheTotalIsZero",
         {{"RPG", 0}, {"Quest", 0}},
         {{"RPG", 0, "", false}, {"Quest", 0, "", false}}},
        {"OneGenreIsTheWholePie", {{"RPG", 7}}, {{"RPG", 7, "100.00", false}}},
    };
    for (const PieCase& c : cases)
        EXPECT_EQ(PieSlices(c.tally), c.slices) << c.name;
}
