/*
 * Checks the CSV exchange of the game list end to end. CsvReader::read turns bytes into records,
 * choosing the separator and the text encoding. CsvImport::plan matches those records against a
 * GameList and splits them into games to add, skipped records with a reason, and indices of games
 * whose dates look changed. CsvImport::summary words a plan as the question asked before
 * importing. CsvWriter::write and ExportCsvFile produce the bytes, and ListDocument::import
 * appends planned games to Data.sav after reload has read the list the plan was made against.
 */
#include "SampleGames.h"
#include "TestFiles.h"
#include "document/ListDocument.h"
#include "exchange/CsvImport.h"
#include "exchange/CsvReader.h"
#include "exchange/CsvWriter.h"
#include "list/GameList.h"
#include "list/ListFile.h"
#include "list/ListFormat.h"
#include "text/Cp1251.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Records = std::vector<QStringList>;
using Reason = CsvImport::SkipReason;

// Windows-1251 bytes of a text written here in UTF-8.
Text cp(const char* utf8)
{
    // Lets expected fields be written readably: the planned games hold Windows-1251 bytes even
    // where the CSV was UTF-8.
    return Cp1251::fromUtf8(utf8);
}

// name becomes the test's name through the naming lambda of the instantiation, so each must be
// unique and valid as a gtest name.
struct ReadCase {
    const char* name;
    std::string bytes;
    // Each field in UTF-8.
    std::vector<std::vector<std::string>> records;
};

class CsvReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CsvReading, GivesTheRecords)
{
    Records expected;
    for (const std::vector<std::string>& fields : GetParam().records) {
        // emplace_back returns a reference to the new empty record, so each expected record is
        // filled in place.
        QStringList& record = expected.emplace_back();
        for (const std::string& field : fields)
            record.append(QString::fromStdString(field));
    }
    EXPECT_EQ(CsvReader::read(GetParam().bytes), expected);
}

// Separator choice as these cases trace it. Unquoted commas and semicolons are counted: "a,1;b;c"
// has one comma against two semicolons and splits on semicolons, while "a,1;b" is a tie that goes
// to the comma. A first line "sep=" followed by one separator character, even repeated, in any
// case or quoted, names the separator and gives no record. Any other text after it makes the line
// an ordinary record.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvReading,
    ::testing::Values(
        ReadCase{"CommaAndCrLf", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        ReadCase{"SemicolonAndLfWithoutLastLineEnd", "a;b\nc;d", {{"a", "b"}, {"c", "d"}}},
        ReadCase{"CommaInsideASemicolonFile", "a,1;b;c\r\nd,2;e\r\n", {{"a,1", "b", "c"}, {"d,2", "e"}}},
        ReadCase{"CommaWhenAsManyOfBoth", "a,1;b\r\n", {{"a", "1;b"}}},
        ReadCase{"SeparatorsInsideQuotesDoNotChoose", "\"a;b;c\",d\r\n", {{"a;b;c", "d"}}},
        ReadCase{"QuotedSeparatorAndDoubledQuote", "\"a,b\",\"say \"\"hi\"\"\"\r\n", {{"a,b", "say \"hi\""}}},
        ReadCase{"LineBreakInsideQuotesStaysInTheField", "\"a\r\nb\",c\r\n", {{"a\r\nb", "c"}}},
        ReadCase{"CrAloneEndsARecord", "a\rb", {{"a"}, {"b"}}},
        ReadCase{"EmptyLinesAreNoRecords", "a\r\n\r\n\nb\r\n", {{"a"}, {"b"}}},
        ReadCase{"QuotedEmptyFieldIsARecord", "\"\"\r\n", {{""}}},
        ReadCase{"TrailingSeparatorGivesAnEmptyField", "a,\r\n", {{"a", ""}}},
        ReadCase{"SpacesAreKept", " a , b \r\n", {{" a ", " b "}}},
        ReadCase{"QuoteInsideAnUnquotedFieldIsText", "a\"b,c\r\n", {{"a\"b", "c"}}},
        ReadCase{"TextAfterAClosingQuoteIsKept", "\"a\"b,c\r\n", {{"ab", "c"}}},
        ReadCase{"UnclosedQuoteRunsToTheEnd", "\"abc,d\n", {{"abc,d\n"}}},
        ReadCase{"Utf8WithByteOrderMark", "\xEF\xBB\xBF\xD0\x94\xD0\xBE\xD0\xBC,RPG\r\n", {{"Дом", "RPG"}}},
        ReadCase{"Utf8WithoutMark",
                 "\xD0\x81\xD0\xB6;\xD0\x9A\xD0\xB2\xD0\xB5\xD1\x81\xD1\x82\n",
                 {{"Ёж", "Квест"}}},
        ReadCase{"Windows1251", "\xC4\xEE\xEC,\xD0\xCF\xC3\r\n\xA8\xE6\r\n", {{"Дом", "РПГ"}, {"Ёж"}}},
        ReadCase{"TabInsideQuotes", "\"a\tb\",c\r\n", {{"a\tb", "c"}}},
        ReadCase{"SeparatorLineNamesTheSeparator", "sep=;\r\na,1;b\r\n", {{"a,1", "b"}}},
        ReadCase{
            "SeparatorLineAfterTheMarkInAnyCaseAndQuoted", "\xEF\xBB\xBF\"SEP=|\"\na|b,c\n", {{"a", "b,c"}}},
        ReadCase{"SeparatorLineOfTabs", "sep=\t\na\tb;c\n", {{"a", "b;c"}}},
        ReadCase{"SeparatorLineSavedBackWithEmptyCells", "sep=;;;\r\na;b\r\n", {{"a", "b"}}},
        ReadCase{"SeparatorLineAloneIsNoRecord", "sep=,", {}},
        ReadCase{"TextAfterTheSeparatorIsARecord", "sep=;x\r\na;b\r\n", {{"sep=", "x"}, {"a", "b"}}},
        ReadCase{"NoSeparatorNamed", "sep=\r\na;b\r\n", {{"sep="}, {"a;b"}}}, ReadCase{"Empty", "", {}},
        ReadCase{"OnlyAMark", "\xEF\xBB\xBF", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Lists told apart by their titles; the other fields as SampleGames gives them.
GameList listOf(std::initializer_list<const char*> titles)
{
    // Parses the records text into a store and loads it with replaceAll, so positions and fields
    // come from ListFormat::parse.
    GameList list;
    list.replaceAll(ListFormat::parse(records(titles)));
    return list;
}

struct PlanCase {
    const char* name;
    std::vector<Text> listTitles;
    std::string csv;
    std::vector<GameFields> added;
    // Reasons in the order their records appear in the file.
    std::vector<Reason> skipped;
};

class ImportPlan : public ::testing::TestWithParam<PlanCase> {};

TEST_P(ImportPlan, AddsAndSkipsByTheAddDialogsRules)
{
    const PlanCase& c = GetParam();
    GameList list;
    GameStore games;
    for (const Text& title : c.listTitles)
        games.append(games.count() + 1, {title, "RPG", "Normal", "", "1"});
    list.replaceAll(std::move(games));

    const CsvImport::Plan plan = CsvImport::plan(c.csv, list);
    EXPECT_EQ(plan.games, c.added);
    std::vector<Reason> reasons;
    for (const CsvImport::Skipped& skipped : plan.skipped)
        reasons.push_back(skipped.reason);
    EXPECT_EQ(reasons, c.skipped);
}

// Worked traces. With a header, columns are matched by caption in any order and case, and an
// unknown column such as Other is dropped: the row 3;2004;Doom;x becomes title Doom, date 2004 and
// discs 3. "doom" is skipped against "DOOM", but the lowercase Cyrillic title is added beside its
// uppercase form. A leading space makes a new title, and later repeats in the file are skipped.
// Before a formula sign one apostrophe goes: "'=1+1" gives "=1+1" and "''=2" gives "'=2", while
// "'abc", "''" and "''x" stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImportPlan,
    ::testing::Values(
        PlanCase{"HeaderNamesTheColumnsInAnyOrderAndCase",
                 {},
                 "cd; \xD0\x94\xD0\xB0\xD1\x82\xD0\xB0 "
                 ";\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0;Other\r\n3;2004;Doom;x\r\n",
                 {{"Doom", "", "", "2004", "3"}},
                 {}},
        PlanCase{"WithoutHeaderTheColumnsComeInFieldOrder",
                 {},
                 "Doom,FPS,Hard,01.02.1994,1\r\nQuake,FPS\r\n",
                 {{"Doom", "FPS", "Hard", "01.02.1994", "1"}, {"Quake", "FPS", "", "", ""}},
                 {}},
        PlanCase{"TitleInTheListBySameTitle",
                 {"DOOM", cp("ДОМ")},
                 "doom,FPS\r\n\xD0\xB4\xD0\xBE\xD0\xBC,RPG\r\n",
                 {{cp("дом"), "RPG", "", "", ""}},
                 {Reason::TitleInList}},
        PlanCase{"SpacesMakeAnotherTitle", {"Doom"}, "\" Doom\",FPS\r\n", {{" Doom", "FPS", "", "", ""}}, {}},
        PlanCase{"TitleRepeatedInTheFile",
                 {},
                 "Quake,FPS\r\nQUAKE,RPG\r\nQuake,FPS\r\n",
                 {{"Quake", "FPS", "", "", ""}},
                 {Reason::TitleRepeated, Reason::TitleRepeated}},
        PlanCase{"GameWithoutTitle", {}, ",RPG\r\n\"\"\r\n", {}, {Reason::NoTitle, Reason::NoTitle}},
        PlanCase{"LineBreakInsideAField",
                 {},
                 "\"Half\nLife\",FPS\r\nDoom,\"F\r\nPS\"\r\n",
                 {},
                 {Reason::LineBreak, Reason::LineBreak}},
        PlanCase{
            "CharacterThatWindows1251Lacks",
            {},
            "\xE6\x97\xA5\xE6\x9C\xAC,RPG\r\nDoom,\tFPS\r\n\xE2\x84\x96 1 \xC2\xAB\xD0\x81\xC2\xBB,RPG\r\n",
            {{"Doom", "\tFPS", "", "", ""}, {cp("№ 1 «Ё»"), "RPG", "", "", ""}},
            {Reason::Unencodable}},
        PlanCase{"EndMarkInsideAField",
                 {},
                 "A\x1A,RPG\r\nB,RPG\r\n",
                 {{"B", "RPG", "", "", ""}},
                 {Reason::EndMark}},
        PlanCase{
            "ApostropheBeforeAFormulaSignIsTheSpreadsheetsTextMark",
            {},
            "Game,Genre,Difficulty,Date\r\n'=1+1,'-,'+,'@x\r\n''=2\r\n'abc,'',',''x\r\n\"'-\"\"q\"\"\"\r\n",
            {{"=1+1", "-", "+", "@x", ""},
             {"'=2", "", "", "", ""},
             {"'abc", "''", "'", "''x", ""},
             {"-\"q\"", "", "", "", ""}},
            {}},
        PlanCase{"Windows1251File",
                 {},
                 "\xC8\xE3\xF0\xE0;\xC6\xE0\xED\xF0\r\n\xD1\xF2\xE0\xEB\xEA\xE5\xF0;\xD8\xF3\xF2\xE5\xF0\r\n",
                 {{cp("Сталкер"), cp("Шутер"), "", "", ""}},
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The largest list takes the first games that fit; the rest are skipped as past the limit, a title already in
// the list still as such.
TEST(ImportLimit, StopsAtTheLargestList)
{
    GameList list;
    GameStore games;
    // Fills the list to two games short of kMaxGames, so exactly two more fit.
    for (std::size_t i = 0; i < GameList::kMaxGames - 2; ++i)
        games.append(i + 1, {"Game " + std::to_string(i), "RPG", "Normal", "", "1"});
    list.replaceAll(std::move(games));

    // Trace: A takes the next-to-last place. Game 7 is skipped as already listed without using a
    // place. B takes the last place, and C and D are skipped as ListFull.
    const CsvImport::Plan plan = CsvImport::plan("A\r\nGame 7\r\nB\r\nC\r\nD\r\n", list);
    ASSERT_EQ(plan.games.size(), 2u);
    EXPECT_EQ(plan.games[1][0], "B");
    std::vector<Reason> reasons;
    for (const auto& skipped : plan.skipped)
        reasons.push_back(skipped.reason);
    EXPECT_EQ(reasons, (std::vector{Reason::TitleInList, Reason::ListFull, Reason::ListFull}));
}

// Quotes, separators, line ends and Russian texts, in the order of the list; every field quoted only where a
// spreadsheet needs it.
TEST(CsvExport, WritesUtf8WithMarkHeaderAndOneGameARecord)
{
    GameList list;
    GameStore games;
    games.append(1, {cp("Сталкер"), cp("Шутер"), "Hard", "24.12.2026", "3"});
    // This game shows the quoting: fields holding a quote, a comma or a semicolon, or beginning
    // with a space, are quoted with inner quotes doubled. The empty date is written as nothing
    // between two commas.
    games.append(2, {"Say \"hi\", Bob", "A;B", " Normal", "", "0"});
    list.replaceAll(std::move(games));

    EXPECT_EQ(
        CsvWriter::write(list),
        "\xEF\xBB\xBF"
        "\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0,\xD0\x96\xD0\xB0\xD0\xBD\xD1\x80,"
        "\xD0\xA1\xD0\xBB\xD0\xBE\xD0\xB6\xD0\xBD\xD0\xBE\xD1\x81\xD1\x82\xD1\x8C,"
        "\xD0\x94\xD0\xB0\xD1\x82\xD0\xB0,CD\r\n"
        "\xD0\xA1\xD1\x82\xD0\xB0\xD0\xBB\xD0\xBA\xD0\xB5\xD1\x80,\xD0\xA8\xD1\x83\xD1\x82\xD0\xB5\xD1\x80,"
        "Hard,24.12.2026,3\r\n"
        "\"Say \"\"hi\"\", Bob\",\"A;B\",\" Normal\",,0\r\n");
}

struct FormulaCase {
    const char* name;
    Text title;
    // The title's field in the exported record.
    std::string cell;
};

class FormulaLikeTitle : public ::testing::TestWithParam<FormulaCase> {};

// A spreadsheet runs a cell that begins with a formula sign; the export keeps it as text with an apostrophe,
// and the import takes exactly that apostrophe away again, whatever apostrophes the title itself begins with.
TEST_P(FormulaLikeTitle, IsMarkedAsTextAndComesBackAsItWas)
{
    const FormulaCase& c = GetParam();
    GameList list;
    GameStore games;
    games.append(1, {c.title, "RPG", "Normal", "01.02.2003", "1"});
    list.replaceAll(std::move(games));

    const std::string exported = CsvWriter::write(list);
    // The header row holds no line end of its own, so the first CR LF ends it and this offset is
    // where the game's record starts.
    const std::string::size_type secondRecord = exported.find("\r\n") + 2;
    EXPECT_EQ(exported.substr(secondRecord), c.cell + ",RPG,Normal,01.02.2003,1\r\n");

    // Imported into an empty list, so nothing can be skipped as already listed.
    const CsvImport::Plan plan = CsvImport::plan(exported, GameList());
    EXPECT_TRUE(plan.skipped.empty());
    EXPECT_EQ(plan.games, (std::vector<GameFields>{{c.title, "RPG", "Normal", "01.02.2003", "1"}}));
}

// Traced rules: a field that begins with =, +, - or @ gets one apostrophe, and one that begins
// with apostrophes followed by such a sign gets one more, so "'''-x" becomes "''''-x". Apostrophes
// before plain text, signs inside the text and a leading space add nothing. The hyperlink cell is
// also quoted for its inner quotes, which are doubled. The leading-space cell is quoted without
// any apostrophe.
INSTANTIATE_TEST_SUITE_P(Cases, FormulaLikeTitle,
                         ::testing::Values(FormulaCase{"Equals", "=1+1", "'=1+1"},
                                           FormulaCase{"Hyperlink", "=HYPERLINK(\"http://a.b\";\"x\")",
                                                       "\"'=HYPERLINK(\"\"http://a.b\"\";\"\"x\"\")\""},
                                           FormulaCase{"Plus", "+7 Days", "'+7 Days"},
                                           FormulaCase{"Minus", "-273", "'-273"},
                                           FormulaCase{"MinusAlone", "-", "'-"},
                                           FormulaCase{"At", "@home", "'@home"},
                                           FormulaCase{"ApostropheBeforeAFormula", "'=1+1", "''=1+1"},
                                           FormulaCase{"ApostrophesBeforeAFormula", "'''-x", "''''-x"},
                                           FormulaCase{"ApostropheBeforeText", "'98 Racing", "'98 Racing"},
                                           FormulaCase{"ApostrophesAlone", "''", "''"},
                                           FormulaCase{"SignsInside", "A=B-C+D@E", "A=B-C+D@E"},
                                           FormulaCase{"SpaceFirst", " =1", "\" =1\""},
                                           FormulaCase{"Cyrillic", cp("-Ёж"), "'-\xD0\x81\xD0\xB6"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every field is marked, not the title alone, and so is a field that begins with a tab or a CR, which some
// spreadsheets also take for the start of a formula.
TEST(CsvExport, MarksEveryFieldThatBeginsAFormula)
{
    GameList list;
    GameStore games;
    games.append(1, {"@x", "+RPG", "-", "=4", "\tx"});
    games.append(2, {"\rx", "'\t", "a", "b", "c"});
    list.replaceAll(std::move(games));

    const std::string exported = CsvWriter::write(list);
    // The tab-first date and the CR-first title are quoted as well as marked. "'\t" gains a second
    // apostrophe, since an apostrophe before a tab is treated like one before a formula sign.
    EXPECT_EQ(exported.substr(exported.find("\r\n") + 2), "'@x,'+RPG,'-,'=4,\"'\tx\"\r\n"
                                                          "\"'\rx\",\"''\t\",a,b,c\r\n");
}

TEST(CsvExport, EmptyListGivesTheHeaderOnly)
{
    const std::string bytes = CsvWriter::write(GameList());
    // Reading the bytes back yields exactly one record, equal to the column captions, so nothing
    // follows the header.
    EXPECT_EQ(CsvReader::read(bytes), (Records{CsvWriter::columnCaptions()}));
}

class CsvFiles : public ::testing::Test {
protected:
    // Every file of a test lives under folder, which QTemporaryDir removes with the fixture.
    QString path(const char* name) const { return QDir(folder.path()).filePath(QLatin1String(name)); }

    QTemporaryDir folder;
};

// A list that the program can hold, exported and imported into an empty list, gives the same list file byte
// for byte: separators, quotes, spaces, empty fields, formula signs and number-like texts with the
// apostrophes before them, tabs and other control characters, and every Russian letter survive the trip.
TEST_F(CsvFiles, RoundTripGivesTheSameListFile)
{
    // Nine games of five CR LF lines each, which ListFile reads back as nine games below. The
    // explicit length 42 is needed because one piece holds a NUL byte: 5 + 5 + 5 + 7 + 6 + 7 + 7
    // bytes. Building that piece from the literal alone would stop at the NUL.
    const std::string original =
        "Doom\r\nFPS\r\nHard\r\n01.02.1994\r\n1\r\n" + cp("Сталкер: Тень, «Чернобыля»") + "\r\n" +
        cp("Шутер") + "\r\nNormal\r\n" + cp("Давно") + "\r\n3\r\n" +
        " Say \"hi\"; ok \r\n\r\n Hardcore \r\n00.00.0000\r\n0\r\n" + cp("ёЁ№€™") +
        "\r\nRPG\r\nNightmare\r\n  .  .    \r\n50\r\n" + "=1+1\r\n-\r\n+Hard\r\n@01.02.1994\r\n'\r\n" +
        "'=A1\r\n''\r\nNormal\r\n'01.02.1994\r\n1\r\n" + "Half\tLife\r\n\t\r\nHard\r\n16.11.04\r\n2\r\n" +
        std::string("007\r\n1/2\r\n50%\r\n12:30\r\n'007\r\nA\x01\x7F\x98\0\r\n1 000\r\n", 42) +
        "Normal\r\n2004-11-16\r\n(5)\r\n";
    const QString exported = path("list.csv");
    {
        // The source list is loaded and exported in its own scope, so the import below shares
        // nothing with it but the CSV file.
        QDir().mkpath(path("source"));
        writeBytes(path("source/Data.sav"), original);
        GameList list;
        ListFile file(path("source"));
        file.LoadListFile(list);
        ASSERT_EQ(list.count(), 9u);
        ASSERT_TRUE(CsvWriter::ExportCsvFile(list, exported).ok());
    }
    QDir().mkpath(path("target"));
    writeBytes(path("target/Data.sav"), "");
    ListDocument document(path("target"));
    document.reload();
    const GameList& list = document.list();
    // The plan is made against the list the document has just reloaded, so its title checks see
    // what the file holds.
    const CsvImport::Plan plan = CsvImport::plan(readBytes(exported), list);
    EXPECT_TRUE(plan.skipped.empty());
    ASSERT_TRUE(document.import(plan.games).ok());
    // Byte equality covers every field kind above, the NUL and control bytes included.
    EXPECT_EQ(readBytes(path("target/Data.sav")), original);
    EXPECT_EQ(list.count(), 9u);
    // Positions follow the file order from 1, so the ninth game, at index 8, has position 9.
    EXPECT_EQ(list.position(8), 9u);
}

// The import is one append after the games already there, also to a file from elsewhere that lacks its last
// line end or ends with a SUB byte.
TEST_F(CsvFiles, ApplyAppendsAllGamesInOneWriteAfterTheList)
{
    struct Case {
        const char* name;
        std::string before;
        std::string after;
    };
    // records builds list-file text from titles with SampleGames' other fields. The CSV below
    // carries the same fields, so appending A and B must give exactly this text.
    const std::string added = records({"A", "B"});
    const std::vector<Case> cases = {
        {"Empty", "", added},
        {"Complete", records({"X"}), records({"X"}) + added},
        {"NoLastLineEnd", "X\r\nRPG\r\nNormal\r\n01.02.2003\r\n1", records({"X"}) + added},
        {"SubAtTheEnd", records({"X"}) + "\x1A", records({"X"}) + added},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(path("Data.sav"), c.before);
        ListDocument document(folder.path());
        document.reload();
        const GameList& list = document.list();
        const std::size_t before = list.count();
        const auto plan = CsvImport::plan("A,RPG,Normal,01.02.2003,1\r\nB,RPG,Normal,01.02.2003,1\r\n", list);
        ASSERT_TRUE(document.import(plan.games).ok());
        EXPECT_EQ(readBytes(path("Data.sav")), c.after);
        EXPECT_EQ(titles(list).back(), "B");
        // The last added game's position is the old count plus two, so positions continue after
        // the games already there.
        EXPECT_EQ(list.position(list.count() - 1), before + 2);
    }
}

// When the list file cannot take the games, nothing is added to the list either.
TEST_F(CsvFiles, FailedAppendLeavesTheListAsItWas)
{
    writeBytes(path("Data.sav"), records({"X"}));
    ListDocument document(folder.path());
    document.reload();
    const GameList& list = document.list();
    const auto plan = CsvImport::plan("A\r\n", list);
    ASSERT_EQ(plan.games.size(), 1u);
    // Removing the list file after planning makes the append fail.
    QFile::remove(path("Data.sav"));

    const IoResult result = document.import(plan.games);
    EXPECT_FALSE(result.ok());
    // The error text names the list file, and the in-memory list still holds only X.
    EXPECT_TRUE(result.error.contains(QStringLiteral("Data.sav")));
    EXPECT_EQ(titles(list), std::vector<Text>{"X"});
}

TEST(ImportSummary, CountsTheGamesAndNamesTheFirstSkippedOnes)
{
    // Trace against a list holding Z. Y, A, B, C, D, E and F are added: 7 games. The second A, B,
    // C and D, the titleless tenth record ",x" and the second E and F are skipped: 7 records. The
    // summary names the first five skipped ones and only counts the last two, so F is never named.
    const auto plan = CsvImport::plan(
        "Y\r\nA\r\nA\r\nB\r\nB\r\nC\r\nC\r\nD\r\nD\r\n,x\r\nE\r\nE\r\nF\r\nF\r\n", listOf({"Z"}));
    const QString text = CsvImport::summary(plan, QStringLiteral("/tmp/games.csv"));
    EXPECT_TRUE(text.contains(QStringLiteral("будет добавлено игр: 7"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("пропущено: 7"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("«A» — название повторяется в файле"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("запись 10 — нет названия"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("«F»"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("и ещё 2."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("games.csv")));
}

struct DateCase {
    const char* name;
    std::vector<Text> listDates;
    // The games of the file by title and date.
    std::vector<std::pair<const char*, const char*>> file;
    std::vector<Text> listed;
};

class ChangedDates : public ::testing::TestWithParam<DateCase> {};

// A spreadsheet that took a date cell for a date saves it back shortened, turned around or as the number of
// its day. The games that come with such a date are named before the import, whatever the other games hold;
// they are imported all the same.
TEST_P(ChangedDates, AreNamedBeforeTheImport)
{
    const DateCase& c = GetParam();
    GameList list;
    GameStore games;
    for (const Text& date : c.listDates)
        games.append(games.count() + 1,
                     {"In list " + std::to_string(games.count()), "RPG", "Normal", date, "1"});
    list.replaceAll(std::move(games));
    // The header names only the title and date columns, so each game's other fields come out
    // empty.
    std::string csv = "Игра,Дата\r\n";
    for (const auto& [title, date] : c.file)
        csv += std::string(title) + ',' + date + "\r\n";

    const CsvImport::Plan plan = CsvImport::plan(csv, list);
    std::vector<Text> listed;
    for (const std::size_t index : plan.changedDates)
        listed.push_back(plan.games.at(index)[0]);
    EXPECT_EQ(listed, c.listed);
    // Every file game is either planned or skipped. changedDates holds indices into plan.games, so
    // a skipped game can never be listed.
    EXPECT_EQ(plan.games.size() + plan.skipped.size(), c.file.size());

    const QString text = CsvImport::summary(plan, QStringLiteral("games.csv"));
    EXPECT_EQ(text.contains(QStringLiteral("программа электронных таблиц")), !c.listed.empty())
        << text.toStdString();
    for (const Text& title : c.listed)
        EXPECT_TRUE(text.contains(QStringLiteral("«%1» — ").arg(QString::fromStdString(title))))
            << text.toStdString();
}

// Traced rules. The forms dd.mm.yy, m/d/yy, yyyy-mm-dd and dd-mm-yyyy, and whole numbers of four
// or five digits, are named. Three or six digits, one-digit days, surrounding spaces, a
// three-digit year and a negative number are not. "00.00.0000" counts as full, but "00.00.00" is
// named. Short forms are named even where no full date exists in the file or the list. Skipped
// games, like the listed title and the second A, are left out.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedDates,
    ::testing::Values(
        DateCase{"TwoDigitYearAmongFullDates", {}, {{"A", "16.11.04"}, {"B", "01.02.2003"}}, {"A"}},
        DateCase{"DayNumbersOfFourAndFiveDigits",
                 {},
                 {{"A", "40652"}, {"B", "2004"}, {"C", "123"}, {"D", "123456"}, {"E", "01.02.2003"}},
                 {"A", "B"}},
        DateCase{"FullDateOnlyInTheList", {"", "24.12.2026"}, {{"A", "16.11.04"}, {"B", "9999"}}, {"A", "B"}},
        DateCase{"TheUntouchedDateCountsAsFull", {}, {{"A", "00.00.0000"}, {"B", "00.00.00"}}, {"B"}},
        DateCase{
            "NoFullDateAnywhere", {"", "1994"}, {{"A", "16.11.04"}, {"B", "40652"}, {"C", ""}}, {"A", "B"}},
        DateCase{"TurnedAround",
                 {},
                 {{"A", "11/16/04"}, {"B", "1/2/26"}, {"C", "2004-11-16"}, {"D", "16-11-2004"}},
                 {"A", "B", "C", "D"}},
        DateCase{"OtherFormsAreNotNamed",
                 {"01.02.2003"},
                 {{"A", "1.2.2003"},
                  {"B", "16/11/004"},
                  {"C", " 16.11.04"},
                  {"D", "16.11.004"},
                  {"E", "2004 "},
                  {"F", "-4065"},
                  {"G", "\xD0\x94\xD0\xB0\xD0\xB2\xD0\xBD\xD0\xBE"}},
                 {}},
        DateCase{"SkippedGamesAreNotNamed",
                 {"01.02.2003"},
                 {{"In list 0", "16.11.04"}, {"A", "16.11.04"}, {"A", "40652"}},
                 {"A"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A long list of changed dates names the first ten and counts the rest.
TEST(ImportSummary, NamesTheFirstTenChangedDates)
{
    std::string csv = "Z,RPG,Normal,01.02.2003\r\n";
    for (int i = 0; i < 13; ++i)
        csv += "G" + std::to_string(i) + ",RPG,Normal,16.11.04\r\n";
    const auto plan = CsvImport::plan(csv, GameList());
    ASSERT_EQ(plan.changedDates.size(), 13u);
    const QString text = CsvImport::summary(plan, QStringLiteral("games.csv"));
    // The summary names G0 to G9 and counts the last three, with the question about adding right
    // after.
    EXPECT_TRUE(text.contains(QStringLiteral("«G9» — 16.11.04"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("«G10»"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("и ещё 3.\n\nДобавить игры в список?"))) << text.toStdString();
}

} // namespace
