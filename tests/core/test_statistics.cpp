/*
 * Checks how CalculateStatistics turns a GameList into three things: a per-genre tally in order of
 * first appearance, a score summed from DifficultyWeight, and a StatusRank picked by
 * ChooseStatusRank from the score and the game count. It also checks how the computation reports
 * progress, and how formatShare prints a count as a percentage of a total. Lists are built by
 * listOf, which varies only genre and difficulty, so every expectation here rests on those two
 * fields.
 */
#include "list/GameList.h"
#include "statistics/Statistics.h"
#include "text/Cp1251.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

namespace {

// Games given as (genre, difficulty); the other fields play no part.
using GenreAndDifficulty = std::pair<const char*, const char*>;

// Appends the games in the vector's order, so the tally's first-appearance order is that order;
// title, date and last field are the same for every game.
GameList listOf(const std::vector<GenreAndDifficulty>& games)
{
    GameList list;
    for (const auto& [genre, difficulty] : games)
        list.append(list.count() + 1, {"Title", genre, difficulty, "01.01.2001", "1"});
    return list;
}

// Every game has the genre RPG, so only the score and the game count vary; for example repeated(6,
// "Easy") scores 6 × 2 = 12.
GameList repeated(std::size_t count, const char* difficulty)
{
    return listOf(std::vector<GenreAndDifficulty>(count, {"RPG", difficulty}));
}

// Records what the computation tells the gauge.
class RecordingProgress final : public StatisticsProgress {
public:
    // Counts calls and keeps the last step count, so a test can tell one begin from several and
    // see how many steps were announced.
    void begin(std::size_t steps) override
    {
        ++begun;
        this->steps = steps;
    }
    void advance() override { ++advanced; }

    int begun = 0;
    std::size_t steps = 0;
    std::size_t advanced = 0;
};

} // namespace

TEST(CalculateStatistics, TallyKeepsTheOrderOfFirstAppearance)
{
    // Weights 8 + 4 + 10 + 2 + 15 give the score of 39; RPG and Action appear twice each but keep
    // the places where they first appear, ahead of Quest.
    const GameStatistics first = CalculateStatistics(listOf({{"RPG", "Hard"},
                                                             {"Action", "Normal"},
                                                             {"RPG", "Very Hard"},
                                                             {"Quest", "Easy"},
                                                             {"Action", "Nightmare"}}));
    EXPECT_EQ(first.genreTally, (GenreTally{{"RPG", 2}, {"Action", 2}, {"Quest", 1}}));
    EXPECT_EQ(first.gamesCount, 5u);
    EXPECT_EQ(first.genresCount, 3u);
    EXPECT_EQ(first.score, 39u);
    EXPECT_EQ(first.status, StatusRank(1));

    // The same genres met in another order give a tally in that other order, so the order comes
    // from the list, not from any sorting.
    const GameStatistics second = CalculateStatistics(listOf(
        {{"Quest", "Easy"}, {"RPG", "Hard"}, {"Action", "Normal"}, {"RPG", "Hard"}, {"Action", "Hard"}}));
    EXPECT_EQ(second.genreTally, (GenreTally{{"Quest", 1}, {"RPG", 2}, {"Action", 2}}));
}

TEST(CalculateStatistics, GenresDifferingInOneByteAreCountedApart)
{
    // The two spellings differ in one letter only, Latin in the first and Cyrillic in the second;
    // the ASSERT makes sure the converted bytes really differ before the tally is checked.
    const Text latinC = Cp1251::fromUtf8("Авиаcимулятор");
    const Text cyrillicC = Cp1251::fromUtf8("Авиасимулятор");
    ASSERT_NE(latinC, cyrillicC);
    const GameStatistics statistics = CalculateStatistics(listOf({{"RPG", "Hard"},
                                                                  {"rpg", "Hard"},
                                                                  {"RPG ", "Hard"},
                                                                  {"", "Hard"},
                                                                  {latinC.c_str(), "Hard"},
                                                                  {cyrillicC.c_str(), "Hard"},
                                                                  {"", "Hard"}}));
    // Genres are compared byte for byte, so case, a trailing space and one changed letter each
    // make a separate entry. The two empty genres merge into one entry with count 2, at the place
    // of the first one, fourth in the list.
    EXPECT_EQ(statistics.genreTally,
              (GenreTally{{"RPG", 1}, {"rpg", 1}, {"RPG ", 1}, {"", 2}, {latinC, 1}, {cyrillicC, 1}}));
    EXPECT_EQ(statistics.genresCount, 6u);
}

TEST(CalculateStatistics, GenresOfEveryLengthMeetTheirOwnEntry)
{
    // Texts from empty to longer than a compare of two words, each met twice, and beside each one the same
    // text with one byte changed, first, in the middle and last.
    GameList list;
    GenreTally expected;
    // For length 1 the genre is "b" ('a' + 1 % 26) and all three change positions are 0, so only
    // "B" is added; the find_if check below skips such repeated variants so each expected entry
    // stays unique.
    for (std::size_t length = 0; length <= 40; ++length) {
        Text genre;
        for (std::size_t i = 0; i < length; ++i)
            genre += static_cast<char>('a' + (i * 7 + length) % 26);
        expected.push_back({genre, 2});
        list.append(list.count() + 1, {"Title", genre, "Normal", "", ""});
        std::vector<std::size_t> changedAt;
        if (length > 0)
            changedAt = {0, length / 2, length - 1};
        for (const std::size_t at : changedAt) {
            Text changed = genre;
            // XOR with 0x20 turns the generated lowercase letter into its uppercase form, a
            // one-byte difference.
            changed[at] = static_cast<char>(changed[at] ^ 0x20);
            if (std::find_if(expected.begin(), expected.end(), [&](const GenreCount& entry) {
                    return entry.genre == changed;
                }) != expected.end())
                continue;
            expected.push_back({changed, 1});
            list.append(list.count() + 1, {"Title", changed, "Normal", "", ""});
        }
        // The second copy comes after the variants, so the genre keeps the first place with count
        // 2 and its variants follow with count 1.
        list.append(list.count() + 1, {"Title", genre, "Normal", "", ""});
    }
    const GameStatistics statistics = CalculateStatistics(list);
    EXPECT_EQ(statistics.genreTally, expected);
    EXPECT_EQ(statistics.genresCount, expected.size());
}

TEST(CalculateStatistics, ThousandsOfGenresKeepTheirCountsAndOrder)
{
    // Genres met in a scrambled order, many times each, against a plain count kept beside them.
    GameList list;
    GenreTally expected;
    std::map<Text, std::size_t> entryOf;
    for (std::size_t i = 0; i < 40000; ++i) {
        // (i × 7919) mod 3001 visits every value below 3001 once in each run of 3001 steps,
        // because 3001 is prime and 7919 is not a multiple of it. So all 3001 genres appear, 13 or
        // 14 times each, in a scrambled order.
        const Text genre = "Genre " + std::to_string((i * 7919) % 3001);
        list.append(list.count() + 1, {"Title", genre, "Normal", "", ""});
        // try_emplace stores a genre's index in expected only on its first appearance; later
        // appearances find that index and raise its count.
        const auto [found, isNew] = entryOf.try_emplace(genre, expected.size());
        if (isNew)
            expected.push_back({genre, 0});
        ++expected[found->second].count;
    }
    const GameStatistics statistics = CalculateStatistics(list);
    EXPECT_EQ(statistics.genresCount, 3001u);
    EXPECT_EQ(statistics.genreTally, expected);
    // Every game is Normal, worth 4 points.
    EXPECT_EQ(statistics.score, 4u * 40000);
}

TEST(CalculateStatistics, ProgressIsToldTheStepsAndAdvancedPerGame)
{
    RecordingProgress progress;
    // Three games: one begin that announces three steps, then one advance per game.
    CalculateStatistics(listOf({{"RPG", "Hard"}, {"RPG", "Hard"}, {"Quest", "Hard"}}), &progress);
    EXPECT_EQ(progress.begun, 1);
    EXPECT_EQ(progress.steps, 3u);
    EXPECT_EQ(progress.advanced, 3u);

    RecordingProgress untouched;
    // An empty list never calls begin or advance, and it yields zeros with the rank 0 title, the
    // first entry of TitlesByteForByte.
    const GameStatistics empty = CalculateStatistics(GameList{}, &untouched);
    EXPECT_EQ(untouched.begun, 0);
    EXPECT_EQ(untouched.advanced, 0u);
    EXPECT_TRUE(empty.genreTally.empty());
    EXPECT_EQ(empty.gamesCount, 0u);
    EXPECT_EQ(empty.genresCount, 0u);
    EXPECT_EQ(empty.score, 0u);
    EXPECT_EQ(empty.status.title(), Cp1251::fromUtf8("Ламер! :o)"));
}

TEST(CalculateStatistics, ScoreDoesNotWrapAt65536)
{
    // 4,370 nightmares make 65,550 points, which a 16-bit sum would show as 14.
    const GameStatistics statistics = CalculateStatistics(repeated(4370, "Nightmare"));
    EXPECT_EQ(statistics.score, 65550u);
    EXPECT_EQ(statistics.status, StatusRank(10));
}

TEST(DifficultyWeight, ExactLevelsAndFifteenForAnythingElse)
{
    // Only the seven exact spellings get their own weight. Anything else weighs 15, the same as
    // Nightmare: a lower-case spelling, a trailing space, an empty text or a word one letter off.
    const std::vector<std::pair<const char*, int>> cases = {
        {"Very Easy", 1},  {"Easy", 2},       {"Normal", 4},     {"Hard", 8},   {"Very Hard", 10},
        {"Hardcore", 12},  {"Nightmare", 15}, {"very easy", 15}, {"Hard ", 15}, {"", 15},
        {"Very Busy", 15}, {"Card", 15},      {"Xormal", 15},
    };
    for (const auto& [difficulty, weight] : cases)
        EXPECT_EQ(DifficultyWeight(difficulty), weight) << '"' << difficulty << '"';
}

TEST(StatusRank, TitlesByteForByte)
{
    const std::vector<const char*> titles = {"Ламер! :o)",      "Новичок",  "Любитель",       "Игроман",
                                             "Мастер",          "Живодёр",  "Убийца",         "Маньяк",
                                             "Кандидат в отцы", "О т е ц ", "W i z a r d !!!"};
    // Each rank indexes its own title; the literals are written in UTF-8 and converted, so the
    // comparison is on the CP1251 bytes that title() returns.
    for (int rank = StatusRank::kLowest; rank <= StatusRank::kHighest; ++rank)
        EXPECT_EQ(StatusRank(rank).title(), Cp1251::fromUtf8(titles[static_cast<std::size_t>(rank)])) << rank;
}

struct RankCase {
    const char* name;
    GameList list;
    int rank;
};

TEST(StatusRank, ChosenFromScoreAndNumberOfGames)
{
    std::vector<RankCase> cases;
    cases.push_back({"EmptyList", GameList{}, 0});
    // Very Easy weighs 1 and Normal 4, so this gives 1 + 1 + 1 + 4 = 7 points for four games,
    // against 1 + 1 + 2 + 4 = 8 in the next case, which reaches rank 1.
    cases.push_back({"SevenPointsForFourGamesIsNotAboveFourPlusThree",
                     listOf({{"A", "Very Easy"}, {"A", "Very Easy"}, {"A", "Very Easy"}, {"A", "Normal"}}),
                     0});
    cases.push_back({"EightPointsForFourGames",
                     listOf({{"A", "Very Easy"}, {"A", "Very Easy"}, {"A", "Easy"}, {"A", "Normal"}}), 1});
    cases.push_back({"ThreeGamesAreNotMoreThanThree", repeated(3, "Nightmare"), 0});
    cases.push_back({"FifteenGamesAloneAreNotEnough", repeated(15, "Very Easy"), 0});
    cases.push_back({"SixteenGamesAlone", repeated(16, "Very Easy"), 1});
    cases.push_back({"AverageOfTwoIsNotAboveTwo", repeated(6, "Easy"), 1});
    // 21 Hard games score 8 × 21 = 168 and still stay at rank 4.
    cases.push_back({"TwentyOneHardGamesNeedMoreThanFortyForRankFive", repeated(21, "Hard"), 4});
    // 131 Very Hard games score 1,310, exactly ten per game. 131 Hardcore games score 1,572 and
    // reach rank 10, while 130 of them (1,560) stay at 9.
    cases.push_back({"AverageTenIsNotAboveTen", repeated(131, "Very Hard"), 9});
    cases.push_back({"AverageTwelveWithMoreThan130Games", repeated(131, "Hardcore"), 10});
    cases.push_back({"AverageTwelveWith130GamesIsNotEnough", repeated(130, "Hardcore"), 9});
    // Very Easy games score one point each, so these lists have as many points as games; the 251st
    // game lifts the rank to 10.
    cases.push_back({"TwoHundredFiftyGamesAloneAreNotEnough", repeated(250, "Very Easy"), 9});
    cases.push_back({"TwoHundredFiftyOneGamesAlone", repeated(251, "Very Easy"), 10});
    for (const RankCase& c : cases)
        EXPECT_EQ(CalculateStatistics(c.list).status, StatusRank(c.rank)) << c.name;
}

TEST(StatusRank, EveryClauseIsStrict)
{
    struct Case {
        std::uint64_t score;
        std::size_t games;
        int rank;
    };
    // Rows come in pairs with the same game count, where one point less drops a rank: 8 points for
    // 4 games gives 1, and 7 gives 0. Zero-score rows show the game counts that reach each rank
    // alone, for example 15 games give 0 and 16 give 1. The last row is 65,535 games at 15 points
    // each, 983,025 points.
    const std::vector<Case> cases = {
        {8, 4, 1},    {7, 4, 0},       {100, 3, 0},    {13, 6, 2},          {12, 6, 1},   {40, 13, 3},
        {39, 13, 2},  {85, 21, 4},     {84, 21, 3},    {206, 41, 5},        {205, 41, 4}, {337, 56, 6},
        {336, 56, 5}, {463, 66, 7},    {462, 66, 6},   {609, 76, 8},        {608, 76, 7}, {820, 91, 9},
        {819, 91, 8}, {1311, 131, 10}, {1310, 131, 9}, {0, 21, 2},          {0, 36, 3},   {0, 41, 4},
        {0, 15, 0},   {0, 16, 1},      {0, 20, 1},     {0, 71, 5},          {0, 91, 6},   {0, 111, 7},
        {0, 131, 8},  {0, 151, 9},     {0, 65535, 10}, {983025, 65535, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseStatusRank(c.score, c.games), StatusRank(c.rank))
            << c.score << " points, " << c.games;
}

TEST(FormatShare, TwoDecimalsWithHalvesRoundedUp)
{
    // Shares are count ÷ total × 100, rounded half up to two decimals. So 1/8 = 12.5 prints 12.50
    // and 1/32 = 3.125 prints 3.13. 1/20000 = 0.005 prints 0.01, while 1/20001 falls just short
    // and prints 0.00; 65534/65535 = 99.998 rounds to 100.00.
    const std::vector<std::tuple<std::size_t, std::size_t, const char*>> cases = {
        {1, 3, "33.33"},    {2, 3, "66.67"},    {1, 8, "12.50"},          {1, 32, "3.13"},
        {5, 5, "100.00"},   {2, 5, "40.00"},    {7, 9, "77.78"},          {1, 20000, "0.01"},
        {1, 20001, "0.00"}, {1, 200, "0.50"},   {65534, 65535, "100.00"}, {32767, 65535, "50.00"},
        {3, 65535, "0.00"}, {4, 65535, "0.01"},
    };
    for (const auto& [count, total, share] : cases)
        EXPECT_EQ(formatShare(count, total), share) << count << " of " << total;
}
