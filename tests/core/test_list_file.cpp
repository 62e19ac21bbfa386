/*
 * Tests how list files are read, written, appended to and refused. The ReadCase table drives both
 * the parametrised reading test and the round-trip writing test. The ListFileTest fixture gives
 * each test a fresh temporary folder holding a bare ListFile and a ListDocument. settled() waits
 * for the write a document change starts, so each check sees the file as it ends up. Later tests
 * check exact bytes, appends after end marks and unended lines, the LF-only notice, and failures
 * on a full disk or an odd target. They also check guarding against files that are not regular,
 * and loading very large lists.
 */
#include "SampleGames.h"
#include "TestFiles.h"
#include "document/ListDocument.h"
#include "io/SystemError.h"
#include "list/GameList.h"
#include "list/ListFile.h"
#include "list/ListFormat.h"
#include "sorting/SortGameList.h"
#include "text/Cp1251.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Games = std::vector<GameFields>;

// Copies each game's fields in store order, so that a parsed GameStore can be compared with an
// expected vector by ==.
Games fieldsOf(const GameStore& games)
{
    Games result;
    for (std::size_t i = 0; i < games.count(); ++i)
        result.push_back(games.game(i).fields);
    return result;
}

// One reading rule: name becomes the suffix of the generated test's name, bytes is the whole file,
// and games holds the expected five fields of each record in order.
struct ReadCase {
    const char* name;
    std::string bytes;
    Games games;
};

// The cases show how a file is read. Every five lines make one record, and a record that is short
// of lines gets empty fields. CR alone or CR LF ends a line, while an LF alone stays inside the
// field. Example: seven lines give A to E, then F and G with three empty fields. The 0x1A byte
// ends the list and empties the rest of its record. An empty file gives no game, but a lone CR LF
// gives one empty game. High bytes pass through unchanged.
const std::vector<ReadCase>& readCases()
{
    // A function-local static is built once, on the first call. The same vector is then shared by
    // the parametrised suite and by the round-trip test below.
    static const std::vector<ReadCase> cases = {
        {"EmptyFile", "", {}},
        {"OneGame",
         "Abc\r\nRPG\r\nNormal\r\n01.02.2003\r\n2\r\n",
         {{"Abc", "RPG", "Normal", "01.02.2003", "2"}}},
        {"NoLineEndAfterLastLine", "A\r\nB\r\nC\r\nD\r\nE", {{"A", "B", "C", "D", "E"}}},
        {"SevenLinesMakeTwoGames",
         "A\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\n",
         {{"A", "B", "C", "D", "E"}, {"F", "G", "", "", ""}}},
        {"ExtraEmptyLineMakesAnEmptyGame",
         "A\r\nB\r\nC\r\nD\r\nE\r\n\r\n",
         {{"A", "B", "C", "D", "E"}, {"", "", "", "", ""}}},
        {"CrAloneEndsALine", "A\rB\rC\rD\rE\r", {{"A", "B", "C", "D", "E"}}},
        {"LfAloneStaysInTheField", "A\nB\nC\nD\nE\n", {{"A\nB\nC\nD\nE\n", "", "", "", ""}}},
        {"LfRunsOnToTheNextCr", "A\nB\r\nC\r\nD\r\nE\r\nF\r\n", {{"A\nB", "C", "D", "E", "F"}}},
        {"EmptyLineShiftsFields",
         "A\r\n\r\nC\r\nD\r\nE\r\nF\r\n",
         {{"A", "", "C", "D", "E"}, {"F", "", "", "", ""}}},
        {"SubEndsTheList",
         "A\r\nB\r\nC\r\nD\r\nE\r\n\x1A"
         "F\r\n",
         {{"A", "B", "C", "D", "E"}}},
        {"SubInsideARecordEmptiesTheRest",
         "A\r\nB\x1A"
         "C\r\nD\r\n",
         {{"A", "B", "", "", ""}}},
        {"SubAtTheStart",
         "\x1A"
         "A\r\n",
         {}},
        {"OnlyLineEnds", "\r\n", {{"", "", "", "", ""}}},
        {"OneLfAfterCrOnly", "A\r\n\nB\r\nC\r\nD\r\nE\r\n", {{"A", "\nB", "C", "D", "E"}}},
        {"Windows1251BytesKept",
         "\xC4\xEE\xEC \r\n\xD0\xCF\xC3\r\n\r\n\r\n50\r\n",
         {{"\xC4\xEE\xEC ", "\xD0\xCF\xC3", "", "", "50"}}},
    };
    return cases;
}

// Holds no state; GetParam() hands each instance its ReadCase.
class ReadingRules : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadingRules, LoadsAs)
{
    // Besides the fields, each record must carry a 1-based position: the record at index k has
    // position k + 1.
    const auto records = ListFormat::parse(GetParam().bytes);
    EXPECT_EQ(fieldsOf(records), GetParam().games);
    for (std::size_t k = 0; k < records.count(); ++k)
        EXPECT_EQ(records.position(k), k + 1);
}

// The name generator turns each case's name into its test name, so a failure reads as, for
// example, ReadingRules.LoadsAs/SubAtTheStart.
INSTANTIATE_TEST_SUITE_P(ListFormat, ReadingRules, ::testing::ValuesIn(readCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Reading, writing and reading again must give the fields of the first read. Writing that second
// load must then give the very same bytes. So a written file survives read-then-write unchanged,
// even when the input used lone LFs, lone CRs or an end mark.
TEST(ListFormat, WritingWhatWasReadGivesBackEveryFileTheProgramWrites)
{
    for (const auto& c : readCases()) {
        GameList list;
        list.replaceAll(ListFormat::parse(c.bytes));
        const std::string written = ListFormat::serialize(list);
        EXPECT_EQ(fieldsOf(ListFormat::parse(written)), c.games) << c.name;
        GameList again;
        again.replaceAll(ListFormat::parse(written));
        EXPECT_EQ(ListFormat::serialize(again), written) << c.name;
    }
}

// Written fields are copied straight from where the file was read into, line after line, wherever they still
// lie that way; after any change the bytes must still be each field on a line of its own, ended by CR LF.
TEST(ListFormat, WritesEveryFieldOnALineOfItsOwnAfterAnyChange)
{
    // Builds the expected bytes without calling serialize: each field of kFields for each game, in
    // order, each followed by CR LF.
    const auto linesOf = [](const GameList& list) {
        std::string lines;
        for (std::size_t i = 0; i < list.count(); ++i) {
            for (const Field f : kFields)
                lines.append(list.field(i, f)).append("\r\n");
        }
        return lines;
    };
    // Each change is applied to the list as the previous change left it. The array order therefore
    // matters: the removal, for instance, sees the fields typed just before it.
    struct Change {
        const char* name;
        std::function<void(GameList&)> apply;
    };
    const Change changes[] = {
        {"AsRead", [](GameList&) {}},
        {"Sorted", [](GameList& list) { SortGameList(list, Field::Title); }},
        {"FieldTyped", [](GameList& list) { list.setField(1, Field::Genre, "RPG"); }},
        {"FieldEmptied", [](GameList& list) { list.setField(2, Field::Discs, ""); }},
        // The second text lies between the first game's two, two bytes long like a line end.
        {"FieldsTypedInTurn",
         [](GameList& list) {
             list.setField(0, Field::Title, "ab");
             list.setField(1, Field::Title, "zz");
             list.setField(0, Field::Genre, "x");
         }},
        {"GameRemoved", [](GameList& list) { list.remove(1); }},
        {"GameInserted",
         [](GameList& list) {
             list.insert(0, {"New", "", "Easy", "", "1"});
         }},
        {"GamesExchanged", [](GameList& list) { list.exchangeFields(0, 2); }},
    };
    GameList list;
    // A file that begins with an empty line; line ends of CR LF, of a lone CR, and of CR LF followed by an LF
    // that belongs to the next field.
    list.replaceAll(ListFormat::parse("\r\nQuest\r\n\r\n01.02.2003\r\n1\r\n"
                                      "A\rAction\r\nHard\r\n\r\n2\r\n"
                                      "B\r\n\nStrategy\r\nEasy\r\n04.05.2006\r\n3\r\n"
                                      "D\r\nRPG\r\nNormal\r\n\r\n4\r"));
    // After each change, serialize is checked against linesOf. Copying original bytes for
    // untouched fields would otherwise write the lone CR of game two, or move the LF that the
    // third game's genre starts with.
    for (const Change& change : changes) {
        change.apply(list);
        EXPECT_EQ(ListFormat::serialize(list), linesOf(list)) << change.name;
    }
}

class ListFileTest : public ::testing::Test {
protected:
    // Stops the test at once when the temporary folder could not be made, since every path below
    // lies in it.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // Turns a file name into an absolute path inside the temporary folder.
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    // The result of a change of the document once its write has ended.
    IoResult settled(const IoResult& started) { return started ? document.settle() : started; }

    // The folder must be declared before listFile and document. Members are built in declaration
    // order, so folder.path() is valid when they are constructed.
    QTemporaryDir folder;
    ListFile listFile{folder.path()};
    GameList list;
    // The list as the window changes it, on the same folder.
    ListDocument document{folder.path()};
};

// With no Data.sav present, the load creates it as a zero-byte file, leaves the list empty and
// binds to it.
TEST_F(ListFileTest, MissingDataSavIsCreatedEmpty)
{
    EXPECT_EQ(listFile.primaryListPath(), path("Data.sav"));
    EXPECT_EQ(listFile.LoadListFile(list).outcome, ListFile::LoadOutcome::Created);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(readBytes(path("Data.sav")), "");
    EXPECT_EQ(listFile.boundListPath(), path("Data.sav"));
}

// The old game is gone after the load, so a load replaces the list rather than adding to it. The
// working path set before the load decides which file is read and bound.
TEST_F(ListFileTest, LoadBindsToTheWorkingListAndReplacesTheList)
{
    writeBytes(path("other.lu"), "X\r\nY\r\nZ\r\nD\r\n1\r\n");
    list.append(1, {"old", "", "", "", ""});
    listFile.setWorkingListPath(path("other.lu"));
    EXPECT_EQ(listFile.LoadListFile(list).outcome, ListFile::LoadOutcome::Loaded);
    EXPECT_EQ(listFile.boundListPath(), path("other.lu"));
    ASSERT_EQ(list.count(), 1u);
    EXPECT_EQ(list.field(0, Field::Title), "X");
}

// Each change of the document writes the list's own bytes: an add puts its game at the end, a change in the
// middle writes the whole list, a clear leaves an empty file; an export writes the list shown.
TEST_F(ListFileTest, WritersGiveExactBytes)
{
    // Creates the empty Data.sav that the following adds append to.
    ASSERT_EQ(document.reload().outcome, ListFile::LoadOutcome::Created);
    ASSERT_TRUE(settled(document.add({"Abc", "RPG", "Normal", "01.02.2003", "2"})));
    EXPECT_EQ(readBytes(path("Data.sav")), "Abc\r\nRPG\r\nNormal\r\n01.02.2003\r\n2\r\n");
    // 33 bytes = 3 + 3 + 6 + 10 + 1 characters of text plus five CR LF pairs of 2 bytes each.
    EXPECT_EQ(readBytes(path("Data.sav")).size(), 33u);

    ASSERT_TRUE(settled(document.add({"B", "", "Hard", "", "0"})));
    EXPECT_EQ(readBytes(path("Data.sav")),
              "Abc\r\nRPG\r\nNormal\r\n01.02.2003\r\n2\r\nB\r\n\r\nHard\r\n\r\n0\r\n");
    // An edit of the second game rewrites the file. Its empty fields remain as empty lines, so the
    // record keeps its five lines.
    ASSERT_TRUE(settled(document.edit(1, {"C", "", "", "", "1"})));
    EXPECT_EQ(readBytes(path("Data.sav")),
              "Abc\r\nRPG\r\nNormal\r\n01.02.2003\r\n2\r\nC\r\n\r\n\r\n\r\n1\r\n");

    // Exporting the document's list through a separate ListFile gives the same bytes as the bound
    // file.
    ASSERT_TRUE(listFile.WriteListFile(document.list(), path("copy.lu")));
    EXPECT_EQ(readBytes(path("copy.lu")), readBytes(path("Data.sav")));

    ASSERT_TRUE(settled(document.clear()));
    EXPECT_EQ(readBytes(path("Data.sav")), "");
    GameList empty;
    // An empty list exported gives a zero-byte file, not a file holding a lone line end.
    ASSERT_TRUE(listFile.WriteListFile(empty, path("copy.lu")));
    EXPECT_EQ(readBytes(path("copy.lu")), "");
}

// Ignores the reload result; the adds below only need Data.sav created and bound.
TEST_F(ListFileTest, RewriteRenumbersTheList)
{
    (void)document.reload();
    for (const char* title : {"A", "B", "C", "D"})
        ASSERT_TRUE(settled(document.add({title, "", "", "", ""})));
    document.select(1);
    // Removing B at index 1 leaves A, C, D renumbered to 1, 2, 3. D, now at index 2, has position
    // 3, and the file holds the three games.
    ASSERT_TRUE(settled(document.removeSelected()));
    EXPECT_EQ(document.list().position(2), 3u);
    EXPECT_EQ(readBytes(path("Data.sav")), "A\r\n\r\n\r\n\r\n\r\nC\r\n\r\n\r\n\r\n\r\nD\r\n\r\n\r\n\r\n\r\n");
}

// An append goes after the last record a reader sees. A trailing 0x1A, and anything after it, is
// cut first. A last line without an end gets CR LF first. Lone-CR endings are left as they are. A
// file that starts with the end mark ends up holding only the new record.
TEST_F(ListFileTest, AppendFollowsTheLastRecordThatAReaderSees)
{
    struct Case {
        const char* name;
        std::string before;
        std::string after;
    };
    const std::string record = "N\r\nG\r\nD\r\nT\r\n1\r\n";
    const Case cases[] = {
        {"empty", "", record},
        {"subAtEnd", "A\r\nB\r\nC\r\nD\r\nE\r\n\x1A", "A\r\nB\r\nC\r\nD\r\nE\r\n" + record},
        {"subThenJunk", "A\r\nB\r\nC\r\nD\r\nE\r\n\x1A junk \x1A", "A\r\nB\r\nC\r\nD\r\nE\r\n" + record},
        {"noFinalLineEnd", "A\r\nB\r\nC\r\nD\r\nE", "A\r\nB\r\nC\r\nD\r\nE\r\n" + record},
        {"crAlone", "A\rB\rC\rD\rE\r", "A\rB\rC\rD\rE\r" + record},
        {"subFarBack", "\x1A" + std::string(200, 'x') + "\r\n", record},
    };
    for (const auto& c : cases) {
        writeBytes(path("Data.sav"), c.before);
        // Each file is put there as another program would, and read again; what follows an end mark is kept
        // in a full copy beside it first, as the user may choose.
        const ListFile::LoadResult loaded = document.reload();
        // The full copy is kept only when the load reports HiddenAfterEnd; the other cases go
        // straight to the add.
        if (loaded.outcome == ListFile::LoadOutcome::HiddenAfterEnd) {
            ASSERT_TRUE(document.keepFullCopy(loaded)) << c.name;
        }
        ASSERT_TRUE(settled(document.add({"N", "G", "D", "T", "1"}))) << c.name;
        EXPECT_EQ(readBytes(path("Data.sav")), c.after) << c.name;
    }
}

// A file of several lines that end with LF alone loads as the reading rules say, but the user is told why
// it shows as one game; a file with any CR, or of one line, is the list's own.
TEST_F(ListFileTest, LinesEndedByLineFeedsAloneAreToldOf)
{
    struct Case {
        const char* name;
        std::string bytes;
        bool told;
    };
    // A notice is expected only for more than one line that all end in a lone LF. A single LF
    // line, any CR in the file, or an empty file gives none.
    const Case cases[] = {
        {"lineFeedsAlone", "Doom\nFPS\nHard\n10.12.1993\n1\n", true},
        {"lineFeedsAloneNoLastEnd", "Doom\nFPS", true},
        {"lineFeedsThenEndMark", "Doom\nFPS\n\x1A\x1A", true},
        {"oneLine", "Doom\n", false},
        {"crLf", "Doom\r\nFPS\r\nHard\r\n10.12.1993\r\n1\r\n", false},
        {"oneCrAmongLineFeeds", "Doom\nFPS\r\nHard\n", false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        writeBytes(path("Data.sav"), c.bytes);
        const ListFile::LoadResult loaded = listFile.LoadListFile(list);
        EXPECT_EQ(!loaded.notice.isEmpty(), c.told) << c.name;
        // Every non-empty case reads as one game. For example, in oneCrAmongLineFeeds the CR ends
        // the title "Doom\nFPS", and "Hard\n" fills the genre.
        EXPECT_EQ(list.count(), c.bytes.empty() ? 0u : 1u) << c.name << ": reading stays as it is";
        if (c.told) {
            EXPECT_EQ(loaded.outcome, ListFile::LoadOutcome::Loaded) << c.name;
            // The notice names the file with native separators and mentions CR LF, so the user can
            // find the file and see what is wrong with it.
            EXPECT_TRUE(loaded.notice.contains(QDir::toNativeSeparators(path("Data.sav")))) << c.name;
            EXPECT_TRUE(loaded.notice.contains(QStringLiteral("CR LF"))) << c.name;
        }
        EXPECT_EQ(readBytes(path("Data.sav")), c.bytes) << c.name << ": nothing written by the load";
    }
}

// Data.sav is removed after the load has bound it.
TEST_F(ListFileTest, AppendNeedsTheFileToExist)
{
    (void)document.reload();
    QFile::remove(path("Data.sav"));
    // The add must fail with a message and must not recreate the file. The list shown stays empty,
    // so a game appears only once its write has succeeded.
    const IoResult result = settled(document.add({"N", "", "", "", ""}));
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_FALSE(QFile::exists(path("Data.sav")));
    EXPECT_TRUE(document.list().isEmpty());
}

// Files may grow to no more than a few bytes: every write fails part-way, as on a full disk.
class FullDisk {
public:
    // Lowers the soft RLIMIT_FSIZE of the process to the given size. SIGXFSZ is ignored so that a
    // write past the limit fails with an error instead of ending the test process.
    explicit FullDisk(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit saved in the constructor, so the checks after the block can read and
    // write normally.
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    // The limit in force before the constructor, filled by getrlimit.
    rlimit saved_{};
};

TEST_F(ListFileTest, FailedWriteReportsAndLeavesTheOldFileWhole)
{
    // Stored file: "Keep" plus five CR LF, 14 bytes.
    const std::string stored = "Keep\r\n\r\n\r\n\r\n\r\n";
    writeBytes(path("Data.sav"), stored);
    ASSERT_EQ(document.reload().outcome, ListFile::LoadOutcome::Loaded);
    {
        // With an 8-byte limit, the rewrite of the long title, the append to the 14-byte file and
        // the export all fail part-way.
        FullDisk full(8);
        const IoResult rewrite =
            settled(document.edit(0, {"A much longer title than the disk can take", "", "", "", ""}));
        EXPECT_FALSE(rewrite);
        EXPECT_TRUE(rewrite.error.contains(QStringLiteral("Data.sav"))) << rewrite.error.toStdString();
        // The full-disk wording from SystemError must appear in each of the three messages, not a
        // generic failure.
        EXPECT_TRUE(rewrite.error.contains(SystemError::diskFull())) << rewrite.error.toStdString();
        EXPECT_TRUE(rewrite.error.contains(QStringLiteral("остались прежними")))
            << "the list shown is put back as the file holds it";
        const IoResult append = settled(document.add({"New", "", "", "", ""}));
        EXPECT_TRUE(append.error.contains(SystemError::diskFull())) << append.error.toStdString();
        const IoResult exported = listFile.WriteListFile(document.list(), path("export.lu"));
        EXPECT_TRUE(exported.error.contains(SystemError::diskFull())) << exported.error.toStdString();
    }
    // Checked after the limit is lifted: Data.sav still holds its old bytes, and the failed export
    // left no file.
    EXPECT_EQ(readBytes(path("Data.sav")), stored);
    EXPECT_FALSE(QFile::exists(path("export.lu")));
    // The folder holds only Data.sav, so any partial file a failed write made has been removed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Data.sav")})
        << "no temporary file is left behind";
    EXPECT_EQ(titles(document.list()), std::vector<Text>{"Keep"})
        << "nothing changed that is not on the disk";
}

// The reason follows the path on a line of its own, in Russian: no Latin letter of a system's English text
// outside the paths in «».
bool reasonIsRussian(const QString& message)
{
    // Everything after the first newline is the reason; the first line holds the path.
    QString reason = message.section(QLatin1Char('\n'), 1);
    // Paths in «» are removed because they may contain Latin letters legitimately.
    reason.remove(QRegularExpression(QStringLiteral("«[^»]*»")));
    // A message with no second line, or one whose reason is only quoted paths, counts as not
    // Russian.
    return !reason.isEmpty() && !reason.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
}

TEST_F(ListFileTest, WriteFailuresTellTheirReasonInRussian)
{
    struct Case {
        const char* name;
        const char* file;
        void (*prepare)(const QString& folder);
        QString reason;
    };
    // The cases share one folder, one after another, each under its own name. Each prepare makes
    // the state whose reason must appear: a missing folder, a folder where the file should be, a
    // file where a folder should be, or a FIFO.
    const Case cases[] = {
        {"missing folder", "missing/list.lu", [](const QString&) {}, QStringLiteral("не найдена")},
        {"folder in place of the file", "taken.lu",
         [](const QString& folder) { QDir(folder).mkdir(QStringLiteral("taken.lu")); },
         QStringLiteral("На месте файла находится папка")},
        {"file in place of the folder", "plain/list.lu",
         [](const QString& folder) { writeBytes(folder + QStringLiteral("/plain"), "x"); },
         QStringLiteral("не является папкой")},
        {"named pipe", "pipe.lu",
         [](const QString& folder) {
             ::mkfifo(QFile::encodeName(folder + QStringLiteral("/pipe.lu")).constData(), 0600);
         },
         QStringLiteral("не обычный файл")},
    };
    GameList one;
    one.append(1, {"A", "", "", "", ""});
    for (const Case& c : cases) {
        c.prepare(folder.path());
        const QString target = path(c.file);
        // Taken before the write and compared after it. Whatever existed at the target keeps its
        // kind: the folder stays a folder and the pipe is not replaced.
        const QFileInfo before(target);
        const IoResult result = listFile.WriteListFile(one, target);
        EXPECT_FALSE(result) << c.name;
        EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(target))) << c.name;
        EXPECT_TRUE(result.error.contains(c.reason)) << c.name << ": " << result.error.toStdString();
        EXPECT_TRUE(reasonIsRussian(result.error)) << c.name << ": " << result.error.toStdString();
        const QFileInfo after(target);
        EXPECT_EQ(after.exists(), before.exists()) << c.name;
        EXPECT_EQ(after.isFile(), before.isFile()) << c.name << ": nothing replaced what was there";
    }
}

// Only a regular file is read; opening a named pipe does not wait for a writer, a link to an endless device
// is not followed into it. The list stays empty and guarded, and the load says why, once.
TEST_F(ListFileTest, WhatIsNoRegularFileIsRefused)
{
    struct Case {
        const char* file;
        void (*make)(const QByteArray& path);
    };
    // Each maker gets the path already encoded for the file system: a folder, a FIFO, and a
    // symlink to an endless device.
    const Case cases[] = {
        {"folder.lu", [](const QByteArray& path) { ::mkdir(path.constData(), 0700); }},
        {"pipe.lu", [](const QByteArray& path) { ::mkfifo(path.constData(), 0600); }},
        {"zero.lu", [](const QByteArray& path) { ::symlink("/dev/zero", path.constData()); }},
    };
    writeBytes(path("Data.sav"), records({"old"}));
    for (const Case& c : cases) {
        const QString refused = path(c.file);
        c.make(QFile::encodeName(refused));
        // Each round starts from Data.sav loaded with "old". The refused reload must therefore
        // actively empty a list that held a game.
        ASSERT_EQ(document.reload().outcome, ListFile::LoadOutcome::Loaded);
        document.chooseWorkingList(refused);
        const ListFile::LoadResult loaded = document.reload();
        EXPECT_EQ(loaded.outcome, ListFile::LoadOutcome::Unreadable) << c.file;
        EXPECT_TRUE(document.list().isEmpty()) << c.file;
        EXPECT_TRUE(loaded.problem.contains(QDir::toNativeSeparators(refused))) << c.file;
        EXPECT_TRUE(loaded.problem.contains(QStringLiteral("не обычный файл")))
            << loaded.problem.toStdString();
        // The refused path is guarded, so clear and add fail instead of writing to it.
        EXPECT_TRUE(document.file().isGuarded(refused)) << c.file;
        EXPECT_FALSE(settled(document.clear())) << c.file;
        EXPECT_FALSE(settled(document.add({"A", "", "", "", ""}))) << c.file;
        // Switches back to Data.sav so the next case starts from a readable list.
        document.chooseWorkingList(path("Data.sav"));
    }
    // The symlink is still a symlink: the refusal neither followed it nor replaced it.
    EXPECT_TRUE(QFileInfo(path("zero.lu")).isSymLink()) << "the link stays";
}

TEST_F(ListFileTest, UnreadableFileIsGuardedUntilItLoads)
{
    // A folder in place of the list cannot be read as a file, whoever runs the test.
    const QString unreadable = path("broken.lu");
    // A folder named like a list file makes the load fail without relying on file permissions.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("broken.lu")));
    writeBytes(path("Data.sav"), records({"old"}));
    ASSERT_EQ(document.reload().outcome, ListFile::LoadOutcome::Loaded);
    document.chooseWorkingList(unreadable);
    EXPECT_EQ(document.reload().outcome, ListFile::LoadOutcome::Unreadable);
    EXPECT_TRUE(document.list().isEmpty());
    EXPECT_TRUE(document.file().isGuarded(unreadable));

    EXPECT_FALSE(settled(document.add({"A", "", "", "", ""})));
    EXPECT_FALSE(settled(document.import({{"A", "", "", "", ""}})));
    EXPECT_FALSE(settled(document.clear()));
    EXPECT_TRUE(document.list().isEmpty());
    // A direct export to the guarded path is refused too, and the folder there stays as it is.
    EXPECT_FALSE(listFile.WriteListFile(document.list(), unreadable));
    EXPECT_TRUE(QFileInfo(unreadable).isDir()) << "nothing replaced what was there";

    // Once a readable file takes the folder's place, the reload succeeds and lifts the guard, and
    // a clear then empties the file.
    ASSERT_TRUE(QDir(folder.path()).rmdir(QStringLiteral("broken.lu")));
    writeBytes(unreadable, "B\r\n\r\n\r\n\r\n\r\n");
    EXPECT_EQ(document.reload().outcome, ListFile::LoadOutcome::Loaded);
    EXPECT_FALSE(document.file().isGuarded(unreadable));
    EXPECT_TRUE(settled(document.clear()));
    EXPECT_EQ(readBytes(unreadable), "");
}

// A crashed file system may leave a list of megabytes of zero bytes: one game whose title a window shows only
// the beginning of, while the file keeps every byte.
TEST_F(ListFileTest, AHugeLineLoadsWholeAndShowsItsBeginning)
{
    // 3,300,000 zero bytes contain no CR, so they all form the title line of one game whose other
    // four fields are empty.
    const std::string zeros(3'300'000, '\0');
    writeBytes(path("Data.sav"), zeros);
    ASSERT_EQ(document.reload().outcome, ListFile::LoadOutcome::Loaded);
    const GameList& list = document.list();
    ASSERT_EQ(list.count(), 1u);
    EXPECT_EQ(list.field(0, Field::Title).size(), zeros.size());
    const QString shown = Cp1251::toShown(list.field(0, Field::Title));
    // The shown text is cut to kShownLength characters, plus one closing character, U+2026.
    EXPECT_EQ(shown.size(), static_cast<qsizetype>(Cp1251::kShownLength) + 1);
    EXPECT_EQ(shown.back(), QChar(0x2026));
    EXPECT_EQ(Cp1251::toShown("Doom"), QStringLiteral("Doom")) << "a short text shows whole";
    // An edit that keeps every field still writes the whole list.
    ASSERT_TRUE(settled(document.edit(0, list.game(0).fields)));
    // The whole title is written back, followed by its own CR LF and the four empty fields' CR LF
    // each.
    EXPECT_EQ(readBytes(path("Data.sav")), zeros + "\r\n\r\n\r\n\r\n\r\n");
}

TEST_F(ListFileTest, LargeListsLoadWhole)
{
    std::string bytes;
    // 70000 records built with appendRecord. The last one must come back with position 70000 and
    // title "69999", showing that nothing was dropped.
    const std::size_t games = 70000;
    for (std::size_t i = 0; i < games; ++i)
        ListFormat::appendRecord(bytes, {std::to_string(i), "", "", "", ""});
    writeBytes(path("Data.sav"), bytes);
    listFile.LoadListFile(list);
    ASSERT_EQ(list.count(), games);
    EXPECT_EQ(list.position(games - 1), games);
    EXPECT_EQ(list.field(games - 1, Field::Title), std::to_string(games - 1));
}

} // namespace
