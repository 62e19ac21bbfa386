/*
 * Tests the EditGame functions that move one game between the list and an edit dialog. load turns
 * stored fields into dialog values, with the difficulty as a row of DifficultyLevels and the discs
 * as a clamped whole number. gameAt turns a typed 1-based number into a list index, and
 * isDuplicate refuses a title that another game already has. fieldsOf turns values back into the
 * five stored texts. The last test runs that whole path on a ListDocument and then checks the
 * bytes written to the list file.
 */
#include "TestFiles.h"
#include "commands/EditGame.h"
#include "document/ListDocument.h"
#include "list/GameList.h"
#include "list/ListFile.h"
#include "list/Vocabulary.h"
#include "text/Cp1251.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Numbers the games 1, 2, 3… in the order given, because list.count() + 1 is taken before each
// append.
GameList listOf(std::initializer_list<GameFields> games)
{
    GameList list;
    for (const auto& fields : games)
        list.append(list.count() + 1, fields);
    return list;
}

TEST(EditGameLoad, EachLevelShowsItsOwnRowAndAnythingElseShowsHardcore)
{
    struct Case {
        const char* name;
        Text stored;
        std::size_t row;
    };
    const auto& levels = DifficultyLevels();
    std::vector<Case> cases;
    for (std::size_t row = 0; row < levels.size(); ++row)
        cases.push_back({"level", levels[row], row});
    // Each fallback case below expects this row, so the test stops here if the level at
    // kFallbackDifficulty ever changes.
    ASSERT_EQ(levels[EditGame::kFallbackDifficulty], "Hardcore");
    cases.push_back({"unknown", "Insane", EditGame::kFallbackDifficulty});
    cases.push_back({"empty", "", EditGame::kFallbackDifficulty});
    // Matching is exact: a different letter case or a trailing space falls back to Hardcore, the
    // same as an unknown or empty level.
    cases.push_back({"otherCase", "normal", EditGame::kFallbackDifficulty});
    cases.push_back({"trailingSpace", "Easy ", EditGame::kFallbackDifficulty});

    for (const auto& c : cases) {
        const GameList list = listOf({{"T", "G", c.stored, "D", "1"}});
        EXPECT_EQ(EditGame::load(list, 0).difficulty, c.row) << c.name << " " << c.stored;
    }
}

TEST(EditGameLoad, DiscsAreReadAsAWholeNumberAndBroughtIntoRange)
{
    struct Case {
        const char* stored;
        int shown;
    };
    // Per this table, a sign and spaces around the digits are allowed, but any other character,
    // including a newline, gives 0. Values are then clamped to 0..50, so "-3" shows 0 and "75"
    // shows 50. A number too large for any integer also shows 50 rather than wrapping.
    const Case cases[] = {
        {"0", 0},
        {"1", 1},
        {"50", 50},
        {"51", 50},
        {"75", 50},
        {"-3", 0},
        {"+7", 7},
        {" 7 ", 7},
        {"007", 7},
        {"", 0},
        {"abc", 0},
        {"5a", 0},
        {"1.5", 0},
        {"-", 0},
        {"$10", 0},
        {"7\n", 0},
        {"99999999999999999999", 50},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditGame::discsShown(c.stored), c.shown) << '"' << c.stored << '"';
}

TEST(EditGameLoad, TextsLoadExactlyAsStored)
{
    const Text longTitle(300, 'x');
    const Text oddBytes = "\x98 tab\there \xC0\xFF";
    const GameList list = listOf({{"A", "RPG", "Easy", "01.01.2001", "3"},
                                  {longTitle, " genre with spaces ", "Nightmare", oddBytes, "75"}});
    // Values hold title, genre, difficulty row, date and discs: "Easy" is row 1.
    EXPECT_EQ(EditGame::load(list, 0), (EditGame::Values{"A", "RPG", 1, "01.01.2001", 3}));
    // The 300-byte title and the raw bytes come back unchanged, "Nightmare" is row 6 and the
    // stored "75" is clamped to 50.
    EXPECT_EQ(EditGame::load(list, 1), (EditGame::Values{longTitle, " genre with spaces ", 6, oddBytes, 50}));
}

TEST(EditGameNumber, OnlyOneToNNamesAGame)
{
    const GameList three = listOf({{"A"}, {"B"}, {"C"}});
    // The number is 1-based: game 1 is index 0 and game 3 is index 2.
    EXPECT_EQ(EditGame::gameAt(three, 1), 0u);
    EXPECT_EQ(EditGame::gameAt(three, 3), 2u);
    // Zero, negatives and anything above count() name no game, and an empty list has no game 1.
    for (const long long none : {0LL, -1LL, 4LL, 99999LL})
        EXPECT_FALSE(EditGame::gameAt(three, none)) << none;
    const GameList empty;
    for (const long long none : {0LL, 1LL})
        EXPECT_FALSE(EditGame::gameAt(empty, none)) << none;
}

TEST(EditGameDuplicate, OtherGamesTitlesAreRefusedByLatinOnlyFolding)
{
    const Text kvest = Cp1251::fromUtf8("Квест");
    const GameList list = listOf({{"Doom"}, {kvest}, {"Half-Life 2"}, {" Spaced"}, {""}});
    struct Case {
        const char* name;
        std::size_t index;
        Text title;
        bool duplicate;
    };
    // Only other games count, so a game keeps its own title even with a changed Latin case.
    // Cyrillic letters are not folded, so an upper-case spelling of another game's Cyrillic title
    // is allowed. Spaces are significant: "Spaced" is new, but " SPACED" matches game 3. An empty
    // title conflicts with game 4's empty title, except for game 4 itself.
    const Case cases[] = {
        {"ownTitleKept", 0, "Doom", false},
        {"ownTitleLatinCaseChanged", 0, "DOOM", false},
        {"ownCyrillicTitleKept", 1, kvest, false},
        {"anotherGamesTitle", 0, "Half-Life 2", true},
        {"anotherGamesTitleInOtherLatinCase", 0, "half-life 2", true},
        {"cyrillicCaseDiffers", 0, Cp1251::fromUtf8("КВЕСТ"), false},
        {"cyrillicTitleOfAnother", 0, kvest, true},
        {"spacesCount", 0, "Spaced", false},
        {"leadingSpaceMatches", 0, " SPACED", true},
        {"newTitle", 2, "Quake", false},
        {"emptyTitleWhenAnotherIsEmpty", 0, "", true},
        {"emptyGameKeepsItsEmptyTitle", 4, "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditGame::isDuplicate(list, c.index, c.title), c.duplicate) << c.name;
}

// The games are excluded by index, not by title: when two games already share a folded title, each
// is refused that title because the other one has it.
TEST(EditGameDuplicate, TwoGamesSharingATitleCannotKeepIt)
{
    const GameList list = listOf({{"Twin"}, {"Other"}, {"TWIN"}});
    EXPECT_TRUE(EditGame::isDuplicate(list, 0, "Twin"));
    EXPECT_TRUE(EditGame::isDuplicate(list, 2, "TWIN"));
    EXPECT_FALSE(EditGame::isDuplicate(list, 0, "Twin 1"));
    EXPECT_FALSE(EditGame::isDuplicate(list, 2, "Twin 2"));
}

TEST(EditGameStore, GivesTheFiveFieldsInFieldOrder)
{
    // Row 5 stores as "Hardcore", and discs store as decimal text.
    EXPECT_EQ(EditGame::fieldsOf({"", "", 5, "", 0}), (GameFields{"", "", "Hardcore", "", "0"}))
        << "emptied texts stay empty";
    EXPECT_EQ(EditGame::fieldsOf({"New", "FPS", 6, "02.02.2002", 50}),
              (GameFields{"New", "FPS", "Nightmare", "02.02.2002", "50"}));
}

// A load followed by a store without changes rewrites every known level as itself. The unknown
// "Insane" becomes Hardcore and "75" becomes "50".
TEST(EditGameStore, LoadingAndStoringUntouchedKeepsEveryLevelAndClampsDiscs)
{
    GameList list;
    for (const auto& level : DifficultyLevels())
        list.append(list.count() + 1, {"T" + level, "G", level, "D", "7"});
    list.append(list.count() + 1, {"Odd", "G", "Insane", "D", "75"});
    for (std::size_t i = 0; i < list.count(); ++i) {
        const GameFields fields = EditGame::fieldsOf(EditGame::load(list, i));
        for (const Field f : kFields)
            list.setField(i, f, fields[static_cast<std::size_t>(f) - 1]);
    }
    for (std::size_t i = 0; i < DifficultyLevels().size(); ++i) {
        EXPECT_EQ(list.field(i, Field::Difficulty), DifficultyLevels()[i]);
        EXPECT_EQ(list.field(i, Field::Discs), "7");
    }
    // Index 7 is "Odd", appended after the seven levels.
    EXPECT_EQ(list.field(7, Field::Difficulty), "Hardcore");
    EXPECT_EQ(list.field(7, Field::Discs), "50");
}

TEST(EditGameStore, SavedListFileIsRewrittenInListOrderAndRenumbered)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ListDocument document(folder.path());
    const ListFile& listFile = document.file();
    const GameList& list = document.list();
    // The file holds three records joined by CRLF, with two SUB bytes and a NUL after them. The
    // length 59 is passed so the NUL is written too.
    writeBytes(listFile.primaryListPath(), std::string("A\r\ng\r\nEasy\r\nd\r\n1\r\nB\r\ng\r\nHard\r\nd\r\n2"
                                                       "\r\nC\r\ng\r\nNormal\r\nd\r\nx\r\n\x1A\x1A\0",
                                                       59));
    ASSERT_EQ(document.reload().outcome, ListFile::LoadOutcome::Loaded);
    document.select(0);
    ASSERT_TRUE(document.removeSelected());
    document.select(0);
    ASSERT_TRUE(document.moveSelected(ListDocument::MoveDirection::Down));

    // After A is removed and B is moved down, the list reads C, B, so game 1 is C, and C's disc
    // field "x" loads as 0.
    const auto index = EditGame::gameAt(list, 1);
    ASSERT_TRUE(index);
    auto values = EditGame::load(list, *index);
    EXPECT_EQ(values.discs, 0) << "a disc count that is not a number shows as 0";
    values.title = "C2";
    ASSERT_FALSE(EditGame::isDuplicate(list, *index, values.title));
    ASSERT_TRUE(document.edit(*index, EditGame::fieldsOf(values)));
    ASSERT_TRUE(document.settle());

    // The saved file has C2 then B, each record ending in CRLF, with the disc count written as 0
    // and nothing after the last record.
    EXPECT_EQ(readBytes(listFile.primaryListPath()),
              "C2\r\ng\r\nNormal\r\nd\r\n0\r\nB\r\ng\r\nHard\r\nd\r\n2\r\n");
    EXPECT_EQ(list.position(0), 1u);
    EXPECT_EQ(list.position(1), 2u);
}

} // namespace
