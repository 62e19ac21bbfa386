/*
 * Checks AddGame::decide on a form against a list. Parameterised cases cover title duplicates and
 * form completeness, and separate tests cover disc clamping, exact text storage and the list-size
 * limit. Each case starts from completeForm and changes only what it is about, so the verdict
 * reflects that one change. The verdict order follows from the cases: ListFull first, then
 * Duplicate, then Incomplete.
 */
#include "commands/AddGame.h"
#include "list/GameList.h"
#include "text/Cp1251.h"

#include <gtest/gtest.h>

#include <ostream>

// Verdicts by name in failure messages.
namespace AddGame {
// GoogleTest finds PrintTo through the enum's namespace. The names are indexed by the enum's
// value, so they must follow the enumerators' order.
void PrintTo(Verdict verdict, std::ostream* out)
{
    static const char* const names[] = {"ListFull", "Duplicate", "Incomplete", "Accepted"};
    *out << names[static_cast<int>(verdict)];
}
} // namespace AddGame

using AddGame::Verdict;

namespace {

// append performs no duplicate check, so a case may list any titles, including an empty one.
// Positions run 1, 2, 3 in order.
GameList listOfTitles(const std::vector<Text>& titles)
{
    GameList list;
    for (const auto& title : titles)
        list.append(list.count() + 1, {title, "RPG", "Normal", "01.01.2000", "1"});
    return list;
}

// A form that passes every check; each case changes what it is about.
AddGame::Input completeForm()
{
    AddGame::Input input;
    input.title = "Abc";
    input.genreChoice = "RPG";
    input.dateText = "01.02.2003";
    input.difficulty = "Normal";
    input.discs = 2;
    return input;
}

// name becomes the test's suffix, listed holds the titles already in the list, and title is the
// one entered.
struct DuplicateCase {
    const char* name;
    std::vector<Text> listed;
    Text title;
    Verdict verdict;
};

class DuplicateTest : public ::testing::TestWithParam<DuplicateCase> {};

TEST_P(DuplicateTest, Decides)
{
    auto input = completeForm();
    // Only the title differs from a passing form, so the verdict depends on matching alone.
    input.title = GetParam().title;
    EXPECT_EQ(AddGame::decide(input, listOfTitles(GetParam().listed)).verdict, GetParam().verdict);
}

// The bytes come through fromUtf8, so the capital and small Cyrillic forms differ in their bytes.
const Text kHouseUpper = Cp1251::fromUtf8("ДОМ");
const Text kHouseLower = Cp1251::fromUtf8("дом");

// Latin letters match regardless of case, while Cyrillic case and surrounding spaces count. An
// empty title that is already listed is refused as Duplicate before it can be Incomplete.
INSTANTIATE_TEST_SUITE_P(
    AddGame, DuplicateTest,
    ::testing::Values(DuplicateCase{"EmptyListTakesAnyTitle", {}, "Doom", Verdict::Accepted},
                      DuplicateCase{"SameTitle", {"Doom"}, "Doom", Verdict::Duplicate},
                      DuplicateCase{"LatinCaseFolds", {"DOOM"}, "doom", Verdict::Duplicate},
                      DuplicateCase{"MixedCaseFolds", {"Half-Life 2"}, "HALF-life 2", Verdict::Duplicate},
                      DuplicateCase{"MatchLastInList", {"A", "B", "C", "Quake"}, "QUAKE", Verdict::Duplicate},
                      DuplicateCase{"CyrillicCaseKept", {kHouseUpper}, kHouseLower, Verdict::Accepted},
                      DuplicateCase{"CyrillicSameCase", {kHouseUpper}, kHouseUpper, Verdict::Duplicate},
                      DuplicateCase{"LeadingSpaceCounts", {"Doom"}, " Doom", Verdict::Accepted},
                      DuplicateCase{"TrailingSpaceCounts", {"Doom"}, "Doom ", Verdict::Accepted},
                      DuplicateCase{"LongerTitleIsNoMatch", {"Doom"}, "Doom 2", Verdict::Accepted},
                      DuplicateCase{"EmptyTitleListedIsDuplicate", {"A", ""}, "", Verdict::Duplicate},
                      DuplicateCase{"EmptyTitleNotListedIsIncomplete", {"A"}, "", Verdict::Incomplete}),
    [](const auto& info) { return std::string(info.param.name); });

// change is a plain function pointer, so the cases use captureless lambdas that convert to it.
struct FormCase {
    const char* name;
    void (*change)(AddGame::Input&);
    Verdict verdict;
    // The stored genre and date when accepted.
    Text genre;
    Text date;
};

class FormTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(FormTest, Decides)
{
    auto input = completeForm();
    GetParam().change(input);
    const auto decision = AddGame::decide(input, listOfTitles({"Other"}));
    ASSERT_EQ(decision.verdict, GetParam().verdict);
    // A refused form must carry no fields, so nothing partial can reach the list.
    if (decision.verdict != Verdict::Accepted) {
        EXPECT_EQ(decision.fields, GameFields{});
        return;
    }
    // Fields run in the order title, genre, difficulty, date, discs. The discs value 2 from
    // completeForm is stored as "2".
    EXPECT_EQ(decision.fields, (GameFields{input.title, GetParam().genre, "Normal", GetParam().date, "2"}));
}

INSTANTIATE_TEST_SUITE_P(
    AddGame, FormTest,
    ::testing::Values(
        FormCase{"Complete", [](AddGame::Input&) {}, Verdict::Accepted, "RPG", "01.02.2003"},
        FormCase{"NoTitle", [](AddGame::Input& in) { in.title.clear(); }, Verdict::Incomplete, {}, {}},
        FormCase{"NoGenreInEither",
                 [](AddGame::Input& in) {
                     // With no choice and an empty free text, no genre is given. By contrast,
                     // ticking "other" while keeping the choice is accepted and stores an empty
                     // genre.
                     in.genreChoice.clear();
                     in.otherGenre = true;
                 },
                 Verdict::Incomplete,
                 {},
                 {}},
        FormCase{"BlankDateAndNoVagueDate",
                 [](AddGame::Input& in) { in.dateText = Text(AddGame::kBlankDate); },
                 Verdict::Incomplete,
                 {},
                 {}},
        FormCase{"BlankDateWhileOtherDateTicked",
                 [](AddGame::Input& in) {
                     in.dateText = Text(AddGame::kBlankDate);
                     // Ticking "other" with no vague date chosen cannot stand in for the blank
                     // date.
                     in.otherDate = true;
                 },
                 Verdict::Incomplete,
                 {},
                 {}},
        FormCase{
            "NoDifficulty", [](AddGame::Input& in) { in.difficulty.clear(); }, Verdict::Incomplete, {}, {}},
        FormCase{"NothingFilled", [](AddGame::Input& in) { in = {}; }, Verdict::Incomplete, {}, {}},
        FormCase{"TickedOtherGenreWithEmptyTextStoresEmptyGenre",
                 [](AddGame::Input& in) { in.otherGenre = true; }, Verdict::Accepted, "", "01.02.2003"},
        FormCase{"HiddenFreeGenreWithNoChoiceStoresEmptyGenre",
                 [](AddGame::Input& in) {
                     in.genreChoice.clear();
                     // Free text without the tick lets the form pass but is not stored, so the
                     // genre stays empty.
                     in.freeGenre = "Sim";
                 },
                 Verdict::Accepted, "", "01.02.2003"},
        FormCase{"TickedOtherGenreStoresFreeText",
                 [](AddGame::Input& in) {
                     in.otherGenre = true;
                     in.freeGenre = " Sim ";
                 },
                 Verdict::Accepted, " Sim ", "01.02.2003"},
        FormCase{"BlankDateWithVagueDateChosenButNotTicked",
                 [](AddGame::Input& in) {
                     in.dateText = Text(AddGame::kBlankDate);
                     // A vague date that is chosen but not ticked is ignored, and the blank date
                     // text itself is stored.
                     in.vagueDate = AddGame::vagueDates()[0];
                 },
                 Verdict::Accepted, "RPG", Text(AddGame::kBlankDate)},
        FormCase{"AlmostBlankDatePasses", [](AddGame::Input& in) { in.dateText = " .  .    "; },
                 Verdict::Accepted, "RPG", " .  .    "},
        FormCase{"EmptiedDateStoresEmptyDate", [](AddGame::Input& in) { in.dateText.clear(); },
                 Verdict::Accepted, "RPG", ""},
        FormCase{"UntouchedDateStoresProposedDate",
                 [](AddGame::Input& in) { in.dateText = Text(AddGame::kProposedDate); }, Verdict::Accepted,
                 "RPG", "00.00.0000"},
        FormCase{"TickedOtherDateWithNoChoiceStoresEmptyDate",
                 [](AddGame::Input& in) { in.otherDate = true; }, Verdict::Accepted, "RPG", ""},
        FormCase{"TickedOtherDateStoresVagueDate",
                 [](AddGame::Input& in) {
                     in.otherDate = true;
                     // Entry 4 checks that the chosen entry is stored, not just the first.
                     in.vagueDate = AddGame::vagueDates()[4];
                 },
                 Verdict::Accepted, "RPG", AddGame::vagueDates()[4]}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AddGameDiscs, StoredAsPlainDecimalWithinTheRange)
{
    // Discs are clamped to the range 0 to 50, so 75 becomes "50" and -3 becomes "0".
    const std::vector<std::pair<int, Text>> cases = {{0, "0"},   {1, "1"},   {9, "9"},
                                                     {50, "50"}, {75, "50"}, {-3, "0"}};
    for (const auto& [discs, stored] : cases) {
        auto input = completeForm();
        input.discs = discs;
        // The list is empty, so no title can match. Streaming discs names the failing case.
        EXPECT_EQ(AddGame::decide(input, GameList{}).fields[4], stored) << discs;
    }
}

TEST(AddGameTexts, StoredExactlyAsEntered)
{
    auto input = completeForm();
    // The title keeps its surrounding spaces and byte 0xFF. The listed title differs only in
    // Cyrillic case, so it is no duplicate.
    input.title = Cp1251::fromUtf8("  Сталкер: Тень ") + "\xFF";
    input.difficulty = "Very Hard";
    const auto decision = AddGame::decide(input, listOfTitles({Cp1251::fromUtf8("сталкер: тень")}));
    ASSERT_EQ(decision.verdict, Verdict::Accepted);
    EXPECT_EQ(decision.fields[0], input.title);
    EXPECT_EQ(decision.fields[2], "Very Hard");
}

TEST(AddGameLimit, FullListTakesNoMoreGames)
{
    GameStore games;
    // The list is built in a GameStore and put in place once, filled to one below kMaxGames so
    // that one more game still fits.
    for (std::size_t i = 0; i + 1 < GameList::kMaxGames; ++i)
        games.append(i + 1, {"Game " + std::to_string(i), "RPG", "Normal", "00.00.0000", "1"});
    GameList list;
    list.replaceAll(std::move(games));
    EXPECT_EQ(AddGame::decide(completeForm(), list).verdict, Verdict::Accepted);

    list.append(list.count() + 1, {"Last", "RPG", "Normal", "00.00.0000", "1"});
    // At kMaxGames, the limit is checked before the title and the form, so even a duplicate or an
    // empty form gets ListFull.
    EXPECT_EQ(AddGame::decide(completeForm(), list).verdict, Verdict::ListFull);
    auto duplicate = completeForm();
    duplicate.title = "Last";
    EXPECT_EQ(AddGame::decide(duplicate, list).verdict, Verdict::ListFull);
    EXPECT_EQ(AddGame::decide(AddGame::Input{}, list).verdict, Verdict::ListFull);
    // The message names list.count(), which here equals kMaxGames.
    EXPECT_EQ(AddGame::listFullMessage(list), QStringLiteral("Список заполнен: в нём уже 65535 игр."));

    // A longer file loads whole, and the refusal names what it holds.
    for (int i = 0; i < 10; ++i)
        list.append(list.count() + 1, {"More " + std::to_string(i), "", "", "", ""});
    // append does not enforce the limit, so 10 more games make 65545, and the check still refuses.
    EXPECT_EQ(AddGame::decide(completeForm(), list).verdict, Verdict::ListFull);
    EXPECT_EQ(AddGame::listFullMessage(list), QStringLiteral("Список заполнен: в нём уже 65545 игр."));
}

} // namespace
