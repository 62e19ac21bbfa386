/*
 * Tests GameSearch on Windows-1251 text. contains is checked as a substring test that ignores
 * letter case and treats Ё as Е. findGame is checked searching a list from a start index forward
 * or backward, wrapping at the ends, with titles before genres. findTitleStart is checked matching
 * only the beginnings of titles. Every input is written in UTF-8 and converted by Cp1251::fromUtf8
 * before the call. sampleList parses one byte string through ListFormat, so rows 0 to 4 are Doom,
 * Ёжик в тумане, Doom II, Fallout and Quake.
 */
#include "list/GameList.h"
#include "list/ListFormat.h"
#include "search/GameSearch.h"
#include "text/Cp1251.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using GameSearch::Direction;

// contained is whether needle should be found inside text; name becomes the suffix of the
// generated test's name.
struct MatchCase {
    const char* name;
    const char* text;
    const char* needle;
    bool contained;
};

class TitleMatching : public ::testing::TestWithParam<MatchCase> {};

// Texts are written here in UTF-8 and compared as the list holds them, in Windows-1251.
TEST_P(TitleMatching, IgnoresTheCaseOfLatinAndCyrillicLetters)
{
    const MatchCase& c = GetParam();
    // Both strings are converted, so a Cyrillic letter reaches contains as one Windows-1251 byte
    // rather than two UTF-8 bytes.
    EXPECT_EQ(GameSearch::contains(Cp1251::fromUtf8(c.text), Cp1251::fromUtf8(c.needle)), c.contained);
}

INSTANTIATE_TEST_SUITE_P(Cases, TitleMatching,
                         ::testing::Values(MatchCase{"LatinCase", "Half-Life 2", "hALF-l", true},
                                           MatchCase{"CyrillicCase", "ДОМ", "дом", true},
                                           MatchCase{"CyrillicMixed", "Сталкер: Тень", "КЕР: т", true},
                                           MatchCase{"SmallYoMatchesIe", "Ёжик", "ежик", true},
                                           MatchCase{"CapitalIeMatchesYo", "ёлка", "ЕЛКА", true},
                                           MatchCase{"UkrainianLetters", "Їжак і ґанок", "ЇЖАК І ҐАНОК",
                                                     true},
                                           MatchCase{"SerbianLetters", "Љубав", "љУБАВ", true},
                                           MatchCase{"LatinDoesNotMatchCyrillic", "Copy", "Сору", false},
                                           MatchCase{"OtherBytesMatchOnlyThemselves", "a-b", "a_b", false},
                                           MatchCase{"SignsKeepTheirBytes", "№ 1 «Ё»", "«е»", true},
                                           MatchCase{"Inside", "The Elder Scrolls", "scroll", true},
                                           MatchCase{"LongerThanText", "Doom", "Doom 2", false},
                                           MatchCase{"EmptyNeedle", "Doom", "", true}),
                         [](const auto& info) { return std::string(info.param.name); });

GameList sampleList()
{
    GameList list;
    // Each record is five CRLF-ended lines: title, genre, difficulty, an empty field, then "1".
    // Only the Cyrillic title goes through fromUtf8; the other records are plain ASCII and need no
    // conversion.
    const std::string bytes = "Doom\r\nFPS\r\nHard\r\n\r\n1\r\n" + Cp1251::fromUtf8("Ёжик в тумане") +
                              "\r\nQuest\r\nEasy\r\n\r\n1\r\nDoom II\r\nFPS\r\nHard\r\n\r\n1\r\n" +
                              "Fallout\r\nRPG\r\nNormal\r\n\r\n1\r\nQuake\r\nFPS\r\nHard\r\n\r\n1\r\n";
    list.replaceAll(ListFormat::parse(bytes));
    return list;
}

// found is the expected row index, or nullopt when no row should match.
struct FindCase {
    const char* name;
    const char* needle;
    std::size_t start;
    Direction direction;
    std::optional<std::size_t> found;
};

class FindingGames : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindingGames, FindsTheNextTitleOrElseGenre)
{
    const FindCase& c = GetParam();
    EXPECT_EQ(GameSearch::findGame(sampleList(), Cp1251::fromUtf8(c.needle), c.start, c.direction), c.found);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindingGames,
    ::testing::Values(FindCase{"FirstTitleFromTheTop", "doom", 0, Direction::Forward, 0},
                      FindCase{"NextFromAStart", "doom", 1, Direction::Forward, 2},
                      FindCase{"RoundPastTheEnd", "doom", 3, Direction::Forward, 0},
                      FindCase{"StartPastTheEndBeginsAtTheTop", "doom", 99, Direction::Forward, 0},
                      FindCase{"Backward", "doom", 1, Direction::Backward, 0},
                      FindCase{"BackwardRoundPastTheTop", "doom ii", 1, Direction::Backward, 2},
                      FindCase{"BackwardStartPastTheEndBeginsAtTheBottom", "doom", 99, Direction::Backward,
                               2},
                      FindCase{"StartItselfCounts", "fall", 3, Direction::Forward, 3},
                      FindCase{"GenreWhenNoTitleMatches", "rpg", 0, Direction::Forward, 3},
                      FindCase{"GenreNextRound", "fps", 3, Direction::Forward, 4},
                      FindCase{"TitleBeforeGenre", "quake", 0, Direction::Forward, 4},
                      FindCase{"YoInTitle", "ЕЖИК", 0, Direction::Forward, 1},
                      FindCase{"NoMatch", "zelda", 0, Direction::Forward, std::nullopt},
                      FindCase{"EmptyNeedle", "", 0, Direction::Forward, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FindingGames, NothingInAnEmptyList)
{
    // The call passes no direction, so it relies on the default of findGame.
    EXPECT_EQ(GameSearch::findGame(GameList(), "a", 0), std::nullopt);
    EXPECT_EQ(GameSearch::findTitleStart(GameList(), "a", 0), std::nullopt);
}

TEST(FindingTitleStart, JumpsToTheNextTitleThatBeginsWithThePrefix)
{
    const GameList list = sampleList();
    struct Case {
        const char* prefix;
        std::size_t start;
        std::optional<std::size_t> found;
    };
    // "d" from 1 skips Ёжик and stops at Doom II. "D" from 3 wraps past Fallout and Quake to 0.
    // "oom" lies inside Doom but not at its start, and "fps" is only a genre, so both find
    // nothing.
    for (const Case& c : {Case{"d", 0, 0}, Case{"d", 1, 2}, Case{"D", 3, 0}, Case{"doom i", 0, 2},
                          Case{"ЕЖ", 0, 1}, Case{"oom", 0, std::nullopt}, Case{"fps", 0, std::nullopt}}) {
        SCOPED_TRACE(c.prefix);
        EXPECT_EQ(GameSearch::findTitleStart(list, Cp1251::fromUtf8(c.prefix), c.start), c.found);
    }
}

} // namespace
