#include "ExchangeSort.h"
#include "list/GameList.h"
#include "list/GameListObserver.h"
#include "list/Vocabulary.h"
#include "sorting/EqualKeyOrder.h"
#include "sorting/SortGameList.h"
#include "text/Cp1251.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

class ChangeCounter final : public GameListObserver {
public:
    void gamesAboutToBeInserted(std::size_t, std::size_t) override {}
    void gamesInserted(std::size_t, std::size_t) override {}
    void gamesAboutToBeRemoved(std::size_t, std::size_t) override {}
    void gamesRemoved(std::size_t, std::size_t) override {}
    void listAboutToBeReset() override {}
    void listReset() override {}
    void gamesChanged(std::size_t, std::size_t) override { ++changes; }
    void gamesMoved(std::size_t, std::size_t) override { ++changes; }
    void selectionChanged() override { ++selectionChanges; }

    int changes = 0;
    int selectionChanges = 0;
};

// Each game carries its first place in the date field, so games with equal keys can be told apart.
GameList listWithKeys(Field key, const std::vector<Text>& keys)
{
    GameList list;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        GameFields fields{"title", "genre", "Normal", std::to_string(i), "1"};
        fields[static_cast<std::size_t>(key) - 1] = keys[i];
        list.append(list.count() + 1, fields);
    }
    return list;
}

std::vector<GameRecord> gamesOf(const GameList& list)
{
    std::vector<GameRecord> games;
    for (std::size_t i = 0; i < list.count(); ++i)
        games.push_back(list.game(i));
    return games;
}

// The first places of the games, top to bottom.
std::vector<std::string> firstPlaces(const GameList& list)
{
    std::vector<std::string> places;
    for (std::size_t i = 0; i < list.count(); ++i)
        places.emplace_back(list.field(i, Field::Date));
    return places;
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

struct CompareCase {
    const char* name;
    Text a;
    Text b;
    int expectedSign;
};

TEST(CompareSortKeys, OrdersBytewiseFoldingOnlyLatinLetters)
{
    const std::vector<CompareCase> cases = {
        {"EqualTexts", "Doom", "Doom", 0},
        {"LatinCaseIgnored", "abc", "ABC", 0},
        {"LatinCaseIgnoredMidText", "Quake iii", "Quake III", 0},
        {"PrefixFirst", "A", "ABC", -1},
        {"PrefixFirstAcrossCase", "abc", "ABCD", -1},
        {"EmptyBeforeEverything", "", "\x01", -1},
        {"BothEmpty", "", "", 0},
        {"DigitsAsCharacters", "10", "2", -1},
        {"SpaceCounts", "A ", "A", 1},
        {"BracketAfterSmallLatin", "[", "z", 1},
        {"BacktickAfterCapitalLatin", "`", "Z", 1},
        {"UnderscoreAfterLatinOfEitherCase", "_", "a", 1},
        {"BytesAreUnsigned", Cp1251::fromUtf8("А"), "z", 1},
        {"CyrillicCapitalBeforeSmall", Cp1251::fromUtf8("Я"), Cp1251::fromUtf8("а"), -1},
        {"CyrillicCaseNotFolded", Cp1251::fromUtf8("Думалка"), Cp1251::fromUtf8("думалка"), -1},
        {"YoBeforeOtherCyrillic", Cp1251::fromUtf8("ё"), Cp1251::fromUtf8("А"), -1},
        {"CapitalYoBeforeSmallYo", Cp1251::fromUtf8("Ё"), Cp1251::fromUtf8("ё"), -1},
        {"LatinCBeforeCyrillicEs", Cp1251::fromUtf8("Авиаcимулятор"), Cp1251::fromUtf8("Авиасимулятор"), -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sign(CompareSortKeys(c.a, c.b)), c.expectedSign) << c.name;
        EXPECT_EQ(sign(CompareSortKeys(c.b, c.a)), -c.expectedSign) << c.name << " reversed";
    }
}

TEST(CompareSortKeys, GivesTheDifferenceOfTheFirstDifferingBytesOrOfTheLengths)
{
    EXPECT_EQ(CompareSortKeys("abd", "ABB"), 'D' - 'B');
    EXPECT_EQ(CompareSortKeys("\xFF", "a"), 0xFF - 'A');
    EXPECT_EQ(CompareSortKeys("ab", "ABCDE"), -3);
}

struct SortCase {
    const char* name;
    Field key;
    std::vector<Text> keys;
    // The first places of the games after the sort, top to bottom.
    std::vector<std::string> expected;
};

std::vector<Text> fromUtf8(std::initializer_list<const char*> texts)
{
    std::vector<Text> result;
    for (const char* text : texts)
        result.push_back(Cp1251::fromUtf8(text));
    return result;
}

TEST(SortGameList, KnownOrders)
{
    std::vector<Text> shuffledLevels = DifficultyLevels();
    std::ranges::reverse(shuffledLevels);
    const std::vector<SortCase> cases = {
        {"DiscsSortAsText", Field::Discs, {"3", "10", "2"}, {"1", "2", "0"}},
        {"DifficultyLevels", Field::Difficulty, DifficultyLevels(), {"1", "3", "5", "6", "2", "0", "4"}},
        {"DifficultyLevelsReversed", Field::Difficulty, shuffledLevels, {"5", "3", "1", "0", "4", "6", "2"}},
        {"EqualTitlesChangeTheirOrder", Field::Title, {"abc", "ABC", "A"}, {"2", "1", "0"}},
        {"TiesBehindASmallerKey", Field::Genre, {"B", "B", "A"}, {"2", "1", "0"}},
        {"CyrillicCapitalFirst", Field::Title, fromUtf8({"а", "Я"}), {"1", "0"}},
        {"AlreadySortedStays", Field::Title, {"A", "B", "C"}, {"0", "1", "2"}},
        {"AllEqualStay", Field::Genre, {"RPG", "rpg", "Rpg"}, {"0", "1", "2"}},
        {"OneGame", Field::Title, {"Only"}, {"0"}},
        {"Empty", Field::Title, {}, {}},
    };
    for (const auto& c : cases) {
        GameList list = listWithKeys(c.key, c.keys);
        SortGameList(list, c.key);
        EXPECT_EQ(firstPlaces(list), c.expected) << c.name;
        GameList reference = listWithKeys(c.key, c.keys);
        exchangeSort(reference, c.key);
        EXPECT_EQ(firstPlaces(reference), c.expected) << c.name << " (exchange sort)";
    }
}

TEST(SortGameList, DifficultyLevelsEndAlphabetical)
{
    GameList list = listWithKeys(Field::Difficulty, DifficultyLevels());
    SortGameList(list, Field::Difficulty);
    std::vector<Text> levels;
    for (std::size_t i = 0; i < list.count(); ++i)
        levels.emplace_back(list.field(i, Field::Difficulty));
    EXPECT_EQ(levels, (std::vector<Text>{"Easy", "Hard", "Hardcore", "Nightmare", "Normal", "Very Easy",
                                         "Very Hard"}));
}

TEST(SortGameList, MovesWholeGamesAndKeepsPositionsAndSelection)
{
    GameList list;
    list.append(1, {"Doom", "FPS", "Hard", "01.01.1994", "1"});
    list.append(2, {"Arcanum", "RPG", "Normal", "02.02.2002", "3"});
    list.append(7, {"Carmageddon", "Arcade Racing", "Easy", "03.03.1998", "2"});
    list.select(0);
    ChangeCounter counter;
    list.setObserver(&counter);

    SortGameList(list, Field::Title);

    EXPECT_EQ(list.game(0), (GameRecord{1, {"Arcanum", "RPG", "Normal", "02.02.2002", "3"}}));
    EXPECT_EQ(list.game(1), (GameRecord{2, {"Carmageddon", "Arcade Racing", "Easy", "03.03.1998", "2"}}));
    EXPECT_EQ(list.game(2), (GameRecord{7, {"Doom", "FPS", "Hard", "01.01.1994", "1"}}));
    EXPECT_EQ(list.selectedIndex(), std::optional<std::size_t>(0)) << "the selection stays on its row";
    EXPECT_EQ(counter.changes, 1);
    EXPECT_EQ(counter.selectionChanges, 0);
    list.setObserver(nullptr);
}

// Few distinct keys, so most games share their key with others: Latin case variants, prefixes, Cyrillic
// letters of both cases, an empty key and bytes above 0x7F.
const std::vector<Text>& keyPool()
{
    static const std::vector<Text> pool = {
        "",   "a", "A",  "ab", "AB", "aB",   "b",    "B",    "abc",  "ABC",
        "a ", "[", "10", "2",  "Z",  "\xC0", "\xE0", "\xA8", "\xB8", "\xFF",
    };
    return pool;
}

// Why a group of equal keys is a queue: the exchange sort places the smaller keys first, one row per pass.
// Seen through one group alone, each such pass turns the group's games met so far by one (the foremost goes
// behind the others), and a game is met after the passes for the smaller keys that stand before it in the
// list. SortGameList orders each group by that rule; these cases hold it to the exchange sort itself on many
// lists full of ties.
void expectSameAsExchangeSort(const std::vector<Text>& keys, Field key, const std::string& label)
{
    GameList fast = listWithKeys(key, keys);
    GameList reference = listWithKeys(key, keys);
    SortGameList(fast, key);
    exchangeSort(reference, key);
    ASSERT_EQ(gamesOf(fast), gamesOf(reference)) << label;
}

TEST(SortGameList, MatchesTheExchangeSortOnRandomListsWithManyTies)
{
    std::mt19937 random(20240611);
    constexpr Field kKeys[] = {Field::Title, Field::Genre, Field::Difficulty, Field::Discs};
    for (int round = 0; round < 5000; ++round) {
        const std::size_t distinct = std::uniform_int_distribution<std::size_t>(1, keyPool().size())(random);
        std::vector<Text> pool = keyPool();
        std::ranges::shuffle(pool, random);
        pool.resize(distinct);
        const std::size_t count = std::uniform_int_distribution<std::size_t>(0, 40)(random);
        std::vector<Text> keys(count);
        for (auto& k : keys)
            k = pool[std::uniform_int_distribution<std::size_t>(0, distinct - 1)(random)];
        const Field key = kKeys[round % 4];
        expectSameAsExchangeSort(keys, key, "round " + std::to_string(round));
        if (HasFatalFailure())
            return;
    }
}

// Longer lists, with keys drawn evenly and with a few common keys among rare ones, so that small groups sit
// behind many smaller keys and large groups behind few.
TEST(SortGameList, MatchesTheExchangeSortOnLongerLists)
{
    std::mt19937 random(7);
    for (const std::size_t distinct : {1u, 2u, 3u, 7u, 20u}) {
        for (const std::size_t count : {64u, 257u, 600u}) {
            for (const bool skewed : {false, true}) {
                std::vector<Text> keys(count);
                for (auto& k : keys) {
                    const std::size_t pick =
                        skewed ? std::geometric_distribution<std::size_t>(0.7)(random) % distinct
                               : std::uniform_int_distribution<std::size_t>(0, distinct - 1)(random);
                    k = keyPool()[pick];
                }
                expectSameAsExchangeSort(keys, Field::Genre,
                                         std::to_string(count) + " games, " + std::to_string(distinct) +
                                             " keys" + (skewed ? ", skewed" : ""));
            }
        }
    }
}

// A group of equal keys is ordered either by playing its queue out or by placing each game from where it was
// taken in, whichever costs less; the first only moves games, so the two must agree. Groups large and small,
// whose games sit close together, far apart (the queue turns about half way round between two games), or
// both, with a last stretch of smaller keys after the group.
TEST(EqualKeyOrder, PlayingTheQueueOutAndPlacingByInsertionsAgree)
{
    std::mt19937 random(13);
    for (const std::size_t size : {2u, 3u, 17u, 600u, 5000u}) {
        for (const char* spacing : {"close", "far apart", "mixed"}) {
            std::vector<std::size_t> smallerBefore(size);
            std::size_t smaller = 0;
            for (std::size_t t = 0; t < size; ++t) {
                const bool far = spacing[0] == 'f' || (spacing[0] == 'm' && random() % 2);
                smaller += far ? t / 2 + random() % 3 : random() % 3;
                smallerBefore[t] = smaller;
            }
            const std::size_t smallerCount = smaller + random() % (size + 1);
            std::vector<std::size_t> played(size);
            std::iota(played.begin(), played.end(), 0);
            std::vector<std::size_t> placed = played;
            PlayOutEqualKeyQueue({played, smallerBefore, smallerCount});
            PlaceEqualKeysByInsertions({placed, smallerBefore, smallerCount});
            const std::string label = std::to_string(size) + " games, " + spacing;
            ASSERT_EQ(played, placed) << label;
            std::ranges::sort(placed);
            for (std::size_t t = 0; t < size; ++t)
                ASSERT_EQ(placed[t], t) << label << ": not every game once";
        }
    }
}

// Lists long enough for the sort to share the work between two threads once their keys part: titles of
// several series, with many equal ones among them, and genres that agree on their first eight bytes and part
// after them.
TEST(SortGameList, MatchesTheExchangeSortOnListsLongEnoughForTwoThreads)
{
    std::mt19937 random(17);
    const auto keysFrom = [&random](const std::vector<Text>& beginnings, std::size_t count) {
        std::vector<Text> keys(count);
        for (auto& k : keys)
            k = beginnings[random() % beginnings.size()] + std::to_string(random() % 900);
        return keys;
    };
    expectSameAsExchangeSort(keysFrom({"Need for Speed: ", "need FOR speed: ", "Heroes of Might and Magic ",
                                       "\xD5\xF0\xEE\xED\xE8\xEA\xE8 \xD2\xB8\xEC\xED\xEE\xE3\xEE ",
                                       "Warcraft: Orcs and Humans ", "A"},
                                      3000),
                             Field::Title, "titles of several series");
    expectSameAsExchangeSort(keysFrom({"Strategy, real time ", "Strategy, turn based ", "Strategy, tactics ",
                                       "STRATEGY, TACTICS "},
                                      2500),
                             Field::Genre, "genres alike in their first eight bytes");
}

// Long lists whose keys, at some eight-byte step, hold fewer or more than a few hundred different values:
// the sort counts few values and compares many.
TEST(SortGameList, MatchesTheExchangeSortOnLongListsWithHundredsOfKeys)
{
    std::mt19937 random(5);
    for (const std::size_t distinct : {200u, 256u, 257u, 300u, 1000u}) {
        for (const char* beginning : {"", "Need for Speed: "}) {
            std::vector<Text> keys(900);
            for (auto& k : keys) {
                const std::size_t pick = std::uniform_int_distribution<std::size_t>(0, distinct - 1)(random);
                k = beginning + std::to_string(pick * 7919 % 100000) + (pick % 2 ? "a" : "A");
            }
            expectSameAsExchangeSort(keys, Field::Genre,
                                     std::to_string(distinct) + " keys after \"" + beginning + "\"");
        }
    }
}

// Keys longer than the eight bytes that the sort takes at a time: long shared beginnings, endings of either
// case that cross the eight-byte steps, zero bytes that must not pass for the end of a key, and equal long
// keys.
TEST(SortGameList, MatchesTheExchangeSortOnLongKeysWithSharedBeginnings)
{
    const std::string zero(1, '\0');
    const std::vector<Text> beginnings = {"", "Need for", "Need for Speed: Most Wanted ",
                                          "need FOR speed: most wanted ",
                                          "Star Wars: Knights of the Old Republic "};
    const std::vector<Text> endings = {"",          "a",        "A",        zero,
                                       zero + zero, "abcdefg",  "abcdefgh", "ABCDEFGHI",
                                       "abcdefghi", "x" + zero, "\xC0",     "\xE0"};
    std::mt19937 random(11);
    for (int round = 0; round < 300; ++round) {
        const std::size_t count = std::uniform_int_distribution<std::size_t>(0, 60)(random);
        std::vector<Text> keys(count);
        for (auto& k : keys) {
            k = beginnings[random() % beginnings.size()] + endings[random() % endings.size()] +
                endings[random() % endings.size()];
        }
        expectSameAsExchangeSort(keys, Field::Title, "round " + std::to_string(round));
        if (HasFatalFailure())
            return;
    }
}

// The sort folds eight bytes at a time. Bytes at the edges of the Latin small letters, and the same edges
// with the high bit set (0xE1 to 0xFA are Cyrillic letters, never folded), at every place of an eight-byte
// step and beyond it.
TEST(SortGameList, MatchesTheExchangeSortOnEveryByteNearTheLatinLetters)
{
    const std::vector<unsigned char> edges = {0x00, 0x1F, 0x40, 0x41, 0x5A, 0x5B, 0x60, 0x61,
                                              0x62, 0x79, 0x7A, 0x7B, 0x7F, 0x80, 0xC0, 0xC1,
                                              0xDA, 0xE0, 0xE1, 0xFA, 0xFB, 0xFF};
    std::mt19937 random(3);
    for (int round = 0; round < 400; ++round) {
        const std::size_t count = std::uniform_int_distribution<std::size_t>(2, 50)(random);
        const std::size_t length = std::uniform_int_distribution<std::size_t>(1, 19)(random);
        std::vector<Text> keys(count);
        for (auto& k : keys) {
            // A shared beginning of "a" and "A" in turn, so that the differing bytes fall late in the key.
            k.clear();
            for (std::size_t i = 0; i + 1 < length; ++i)
                k.push_back(random() % 2 ? 'a' : 'A');
            k.push_back(static_cast<char>(edges[random() % edges.size()]));
            if (random() % 3 == 0)
                k.push_back(static_cast<char>(edges[random() % edges.size()]));
        }
        expectSameAsExchangeSort(keys, Field::Title, "round " + std::to_string(round));
        if (HasFatalFailure())
            return;
    }
}

TEST(SortGameList, MatchesTheExchangeSortOnOrderedAndReversedLists)
{
    std::vector<Text> keys;
    for (const auto& genre : AddDialogGenres()) {
        for (int copy = 0; copy < 5; ++copy)
            keys.push_back(genre);
    }
    std::vector<Text> reversed(keys.rbegin(), keys.rend());
    std::vector<Text> interleaved;
    for (int copy = 0; copy < 5; ++copy)
        interleaved.insert(interleaved.end(), AddDialogGenres().begin(), AddDialogGenres().end());
    expectSameAsExchangeSort(keys, Field::Genre, "grouped");
    expectSameAsExchangeSort(reversed, Field::Genre, "reversed");
    expectSameAsExchangeSort(interleaved, Field::Genre, "interleaved");
}

} // namespace
