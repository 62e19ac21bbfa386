/*
 * Feeds CSV files shaped like spreadsheet output through CsvImport::plan and CsvImport::summary.
 * Each case compares the planned games and the texts the question must and must not hold. Games
 * are written as five UTF-8 strings; cp and fieldsOf turn them into Windows-1251 GameFields, both
 * for the list the plan checks against and for the expected result. A second suite exports a
 * one-game list with CsvWriter::write, checks that every field gets the same text-keeping mark,
 * and imports it back into an empty list.
 */
#include "exchange/CsvImport.h"
#include "exchange/CsvWriter.h"
#include "list/GameList.h"
#include "text/Cp1251.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// CSV files as people's spreadsheets write them, and what the import makes of each: the games it would add
// and what its question tells before anything is written.
namespace {

// A game as five UTF-8 strings, in the order fieldsOf passes them to GameFields.
struct Game {
    const char* title;
    const char* genre;
    const char* difficulty;
    const char* date;
    const char* discs;
};

// Windows-1251 bytes of a text written here in UTF-8, tabs included.
Text cp(const char* utf8)
{
    // ASCII code units are copied byte for byte. Any other character is converted alone through
    // Cp1251::fromUnicode and its result dereferenced, so test texts must hold only characters
    // Windows-1251 can encode.
    Text bytes;
    for (const QChar c : QString::fromUtf8(utf8))
        bytes +=
            c.unicode() < 0x80 ? Text(1, static_cast<char>(c.unicode())) : *Cp1251::fromUnicode(QString(c));
    return bytes;
}

GameFields fieldsOf(const Game& game)
{
    // Field order is title, genre, difficulty, date, discs, the same order the import uses for
    // columns when there is no header.
    return {cp(game.title), cp(game.genre), cp(game.difficulty), cp(game.date), cp(game.discs)};
}

struct FileCase {
    const char* name;
    // Games in the list before planning; added holds the expected planned games in file order.
    std::vector<Game> list;
    std::string csv;
    std::vector<Game> added;
    // Texts that the question holds, and texts that it must not hold.
    std::vector<const char*> told;
    std::vector<const char*> notTold;
};

class SpreadsheetFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(SpreadsheetFile, GivesTheGamesAndTheQuestion)
{
    const FileCase& c = GetParam();
    GameList list;
    GameStore games;
    for (const Game& game : c.list)
        games.append(games.count() + 1, fieldsOf(game));
    list.replaceAll(std::move(games));

    const CsvImport::Plan plan = CsvImport::plan(c.csv, list);
    std::vector<GameFields> expected;
    for (const Game& game : c.added)
        expected.push_back(fieldsOf(game));
    EXPECT_EQ(plan.games, expected);
    const QString question = CsvImport::summary(plan, QStringLiteral("games.csv"));
    for (const char* part : c.told)
        EXPECT_TRUE(question.contains(QString::fromUtf8(part))) << part << "\n" << question.toStdString();
    for (const char* part : c.notTold)
        EXPECT_FALSE(question.contains(QString::fromUtf8(part))) << part << "\n" << question.toStdString();
}

// Substring present exactly when changed dates are named, as the ChangedDates suite checks.
const char* const kDateNote = "программа электронных таблиц";
// Substring of the note that introduces difficulties and disc counts the edit dialog could not
// show.
const char* const kUnshownNote = "сложность не из семи уровней или число дисков не число";

// Traced cases. Without a header, columns are told by their content and a missing one is named; a
// first row that is neither header nor game is skipped and named. Difficulties match
// case-insensitively and by Russian names, so "normal" and "Нормально" become Normal and
// "VERY-HARD" becomes Very Hard. Discs keep their leading number, so "2 DVD" gives 2, while " 1 "
// and "01" stay. Unknown or spaced levels, non-numbers and empty fields stay as written and are
// named. Ten notes are named for the A to G file and one more counted.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpreadsheetFile,
    ::testing::Values(
        // A dd.mm.yyyy list saved back by a ru-RU spreadsheet into an empty list: every shortened date is
        // named, though no game anywhere keeps the full form.
        FileCase{"ShortenedDatesIntoAnEmptyList",
                 {},
                 "Игра;Жанр;Сложность;Дата;CD\r\nDoom;FPS;Hard;16.11.04;1\r\nQuake;FPS;Normal;22.06.96;1\r\n",
                 {{"Doom", "FPS", "Hard", "16.11.04", "1"}, {"Quake", "FPS", "Normal", "22.06.96", "1"}},
                 {kDateNote, "«Doom» — 16.11.04", "«Quake» — 22.06.96", "будет добавлено игр: 2"},
                 {"нет колонки", kUnshownNote}},
        FileCase{"TurnedAroundAndNumberedDates",
                 {},
                 "Title,Date\r\nA,11/16/04\r\nB,1/2/2026\r\nC,2004-11-16\r\nD,38307\r\nE,16.11.2004\r\n"
                 "F,00.00.0000\r\n",
                 {{"A", "", "", "11/16/04", ""},
                  {"B", "", "", "1/2/2026", ""},
                  {"C", "", "", "2004-11-16", ""},
                  {"D", "", "", "38307", ""},
                  {"E", "", "", "16.11.2004", ""},
                  {"F", "", "", "00.00.0000", ""}},
                 {"«A» — 11/16/04", "«B» — 1/2/2026", "«C» — 2004-11-16", "«D» — 38307"},
                 {"«E» —", "«F» —"}},
        FileCase{"RussianHeaderOfOtherNames",
                 {},
                 "Название;Жанр;Сложность;Дата прохождения;Кол-во дисков\r\n"
                 "Сталкер;Шутер;Hard;24.12.2026;3\r\n",
                 {{"Сталкер", "Шутер", "Hard", "24.12.2026", "3"}},
                 {"будет добавлено игр: 1,\nпропущено: 0."},
                 {"нет названия", "нет колонки", kDateNote, kUnshownNote}},
        FileCase{"EnglishHeaderInAnotherOrderAndCase",
                 {},
                 "DISCS,date,Title,Genre,Difficulty\r\n2,01.02.1994,Doom,FPS,Very Hard\r\n",
                 {{"Doom", "FPS", "Very Hard", "01.02.1994", "2"}},
                 {"пропущено: 0."},
                 {"Title", "нет колонки"}},
        FileCase{"ExcelSeparatorLineBeforeTheHeader",
                 {},
                 "sep=;\r\nGame;Genre;Difficulty;Completed;CD\r\nDoom, Ultimate;FPS;Hard;01.02.1994;1\r\n",
                 {{"Doom, Ultimate", "FPS", "Hard", "01.02.1994", "1"}},
                 {"будет добавлено игр: 1,\nпропущено: 0."},
                 {"sep"}},
        FileCase{"HeaderWithoutAColumn",
                 {},
                 "Name,Genre,Date,Discs\r\nDoom,FPS,01.02.1994,1\r\n",
                 {{"Doom", "FPS", "", "01.02.1994", "1"}},
                 {"В файле нет колонки «Сложность»: у всех игр это поле останется пустым."},
                 {kUnshownNote}},
        FileCase{"NoHeaderAndAColumnMissing",
                 {},
                 "Doom,FPS,16.11.2004,1\r\nQuake,FPS,22.06.1996,2\r\n",
                 {{"Doom", "FPS", "", "16.11.2004", "1"}, {"Quake", "FPS", "", "22.06.1996", "2"}},
                 {"колонки взяты по тому, что в них записано: «Игра», «Жанр», «Дата», «CD».",
                  "В файле нет колонки «Сложность»"},
                 {}},
        FileCase{"NoHeaderAndOnlyTitles",
                 {},
                 "Doom\r\nQuake\r\n",
                 {{"Doom", "", "", "", ""}, {"Quake", "", "", "", ""}},
                 {"В файле нет колонок «Жанр», «Сложность», «Дата», «CD»: у всех игр эти поля останутся "
                  "пустыми."},
                 {}},
        FileCase{"FirstRowNamingNoColumnAndNoGame",
                 {},
                 "Titel;Typ;Schwierigkeit;Datum;Anzahl\r\nDoom;FPS;Hard;01.02.1994;1\r\n",
                 {{"Doom", "FPS", "Hard", "01.02.1994", "1"}},
                 {"«Titel» — первая строка не похожа ни на заголовок, ни на игру", "пропущено: 1."},
                 {}},
        FileCase{"FirstRowThatIsAGame",
                 {},
                 "Doom;FPS;Hard;01.02.1994;1\r\nQuake;FPS;Normal;22.06.1996;1\r\n",
                 {{"Doom", "FPS", "Hard", "01.02.1994", "1"}, {"Quake", "FPS", "Normal", "22.06.1996", "1"}},
                 {"пропущено: 0."},
                 {"колонки взяты"}},
        FileCase{"TitleHoldingATab",
                 {},
                 "Игра,Жанр,Сложность,Дата,CD\r\n\"Half\tLife\",FPS,Hard,01.02.1998,1\r\n'\tTab,\"\tRPG\","
                 "Easy,,0\r\n",
                 {{"Half\tLife", "FPS", "Hard", "01.02.1998", "1"}, {"\tTab", "\tRPG", "Easy", "", "0"}},
                 {"пропущено: 0."},
                 {"Windows-1251"}},
        FileCase{"NumberLikeTitlesKeptAsTextBySpreadsheet",
                 {},
                 "Игра,Жанр,Сложность,Дата,CD\r\n'007,'1/2,Hard,,1\r\n'1/2,'50%,Hard,,1\r\n'50%,x,Hard,,1\r\n"
                 "'12:30,x,Hard,,1\r\n'98 Racing,x,Hard,,1\r\n",
                 {{"007", "1/2", "Hard", "", "1"},
                  {"1/2", "50%", "Hard", "", "1"},
                  {"50%", "x", "Hard", "", "1"},
                  {"12:30", "x", "Hard", "", "1"},
                  {"'98 Racing", "x", "Hard", "", "1"}},
                 {"пропущено: 0."},
                 {}},
        // Texts that the edit dialog could not show are named with what is stored in their place.
        FileCase{
            "DifficultiesAndDiscsTheEditDialogCannotShow",
            {},
            "Игра,Жанр,Сложность,Дата,CD\r\nA,x,Нормально,,2 DVD\r\nB,x,normal,,1\r\nC,x,очень лёгкий,,"
            "3CD\r\nD,x,VERY-HARD,,0\r\nE,x,Средне-тяжело,,нет\r\nF,x,,,\r\nG,x,Хардкорный,,01\r\n",
            {{"A", "x", "Normal", "", "2"},
             {"B", "x", "Normal", "", "1"},
             {"C", "x", "Very Easy", "", "3"},
             {"D", "x", "Very Hard", "", "0"},
             {"E", "x", "Средне-тяжело", "", "нет"},
             {"F", "x", "", "", ""},
             {"G", "x", "Hardcore", "", "01"}},
            {kUnshownNote, "«A» — сложность «Нормально» будет записана как «Normal»",
             "«A» — диски «2 DVD» будут записаны как «2»",
             "«B» — сложность «normal» будет записана как «Normal»",
             "«C» — сложность «очень лёгкий» будет записана как «Very Easy»",
             "«C» — диски «3CD» будут записаны как «3»",
             "«E» — сложность «Средне-тяжело» не из семи уровней: запишется как есть, окно правки покажет "
             "«Hardcore»",
             "«E» — диски «нет» — не число: запишется как есть, окно правки покажет 0",
             "«F» — сложность не указана, окно правки покажет «Hardcore»",
             "«F» — число дисков не указано, окно правки покажет 0", "и ещё 1."},
            {"«G» — диски", "«D» — диски"}},
        FileCase{"SpacesAroundALevelAreKept",
                 {},
                 "Игра,Сложность,CD\r\nA,\" Normal \",\" 1 \"\r\nB,Hard,\"2\t\"\r\n",
                 {{"A", "", " Normal ", "", " 1 "}, {"B", "", "Hard", "", "2"}},
                 {"«A» — сложность « Normal » не из семи уровней: запишется как есть",
                  "«B» — диски «2 » будут записаны как «2»"},
                 {"«A» — диски"}},
        FileCase{"SkippedGamesAreNotNamedForTheirFields",
                 {{"A", "x", "Hard", "", "1"}},
                 "Игра,Сложность,CD,Дата\r\nA,normal,2 DVD,16.11.04\r\nB,Hard,1,01.02.2003\r\n",
                 {{"B", "", "Hard", "01.02.2003", "1"}},
                 {"«A» — такая игра уже есть в списке", "В файле нет колонки «Жанр»"},
                 {kUnshownNote, kDateNote}}),
    [](const auto& info) { return std::string(info.param.name); });

struct MarkCase {
    const char* name;
    const char* text;
    // The field as the export writes it.
    const char* cell;
};

class SpreadsheetValue : public ::testing::TestWithParam<MarkCase> {};

// A text that a spreadsheet would read as a value of its own and save back changed is written with the
// apostrophe that keeps it as text, in every field, and comes back from the import as it was.
TEST_P(SpreadsheetValue, IsMarkedAsTextInEveryFieldAndComesBack)
{
    const MarkCase& c = GetParam();
    const Text text = cp(c.text);
    GameList list;
    GameStore games;
    // The same text in all five fields, so one expected cell repeats across the record.
    games.append(1, {text, text, text, text, text});
    list.replaceAll(std::move(games));

    const std::string exported = CsvWriter::write(list);
    const std::string cell = c.cell;
    EXPECT_EQ(exported.substr(exported.find("\r\n") + 2),
              cell + ',' + cell + ',' + cell + ',' + cell + ',' + cell + "\r\n");
    // Imported into an empty list, so the single game cannot be skipped as already listed.
    const CsvImport::Plan plan = CsvImport::plan(exported, GameList());
    ASSERT_EQ(plan.games.size(), 1u);
    // Difficulty and discs are not compared, since the import may rewrite those two, as the
    // "normal" and "2 DVD" cases above show.
    EXPECT_EQ(plan.games[0][0], text);
    EXPECT_EQ(plan.games[0][1], text);
    EXPECT_EQ(plan.games[0][3], text);
}

// Traced: an apostrophe goes before a leading zero, fraction, percentage, time, decimal, thousands
// figure, exponent, bracketed number, truth word, short or ISO date, or sixteen digits. "1,000" is
// also quoted for its comma. Plain numbers up to fifteen digits, the dd.mm.yyyy date and the
// untouched date stay bare. "  .  .    " is quoted for its leading spaces with no mark. "'98"
// keeps its one apostrophe, while "'007" gains another.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpreadsheetValue,
    ::testing::Values(
        MarkCase{"LeadingZero", "007", "'007"}, MarkCase{"Fraction", "1/2", "'1/2"},
        MarkCase{"Percentage", "50%", "'50%"}, MarkCase{"Time", "12:30", "'12:30"},
        MarkCase{"TwelveHourTime", "12:30 pm", "'12:30 pm"}, MarkCase{"DecimalPoint", "1.5", "'1.5"},
        MarkCase{"Thousands", "1,000", "\"'1,000\""}, MarkCase{"SpacedThousands", "1 000", "'1 000"},
        MarkCase{"Exponent", "1e5", "'1e5"}, MarkCase{"Accounting", "(5)", "'(5)"},
        MarkCase{"Truth", "true", "'true"},
        MarkCase{"RussianTruth", "Ложь", "'\xD0\x9B\xD0\xBE\xD0\xB6\xD1\x8C"},
        MarkCase{"ShortDate", "16.11.04", "'16.11.04"}, MarkCase{"IsoDate", "2004-11-16", "'2004-11-16"},
        MarkCase{"LongNumber", "1234567890123456", "'1234567890123456"},
        MarkCase{"ApostropheBeforeANumber", "'007", "''007"}, MarkCase{"PlainNumber", "2004", "2004"},
        MarkCase{"Zero", "0", "0"}, MarkCase{"FifteenDigits", "123456789012345", "123456789012345"},
        MarkCase{"ListDate", "16.11.2004", "16.11.2004"},
        MarkCase{"UntouchedDate", "00.00.0000", "00.00.0000"},
        MarkCase{"EmptyDate", "  .  .    ", "\"  .  .    \""}, MarkCase{"NumberInATitle", "Doom 2", "Doom 2"},
        MarkCase{"ApostropheBeforeText", "'98", "'98"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
