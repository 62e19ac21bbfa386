#include "TestFiles.h"
#include "list/GameList.h"
#include "list/ListFile.h"
#include "list/ListFormat.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

using Games = std::vector<GameFields>;

Games fieldsOf(const GameStore& games)
{
    Games result;
    for (std::size_t i = 0; i < games.count(); ++i)
        result.push_back(games.game(i).fields);
    return result;
}

struct ReadCase {
    const char* name;
    std::string bytes;
    Games games;
};

const std::vector<ReadCase>& readCases()
{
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

class ReadingRules : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadingRules, LoadsAs)
{
    const auto records = ListFormat::parse(GetParam().bytes);
    EXPECT_EQ(fieldsOf(records), GetParam().games);
    for (std::size_t k = 0; k < records.count(); ++k)
        EXPECT_EQ(records.position(k), k + 1);
}

INSTANTIATE_TEST_SUITE_P(ListFormat, ReadingRules, ::testing::ValuesIn(readCases()),
                         [](const auto& info) { return std::string(info.param.name); });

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

class ListFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir folder;
    ListFile listFile{folder.path()};
    GameList list;
};

TEST_F(ListFileTest, MissingDataSavIsCreatedEmpty)
{
    EXPECT_EQ(listFile.primaryListPath(), path("Data.sav"));
    EXPECT_EQ(listFile.LoadListFile(list), ListFile::LoadOutcome::Created);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(readBytes(path("Data.sav")), "");
    EXPECT_EQ(listFile.boundListPath(), path("Data.sav"));
}

TEST_F(ListFileTest, LoadBindsToTheWorkingListAndReplacesTheList)
{
    writeBytes(path("other.lu"), "X\r\nY\r\nZ\r\nD\r\n1\r\n");
    list.append(1, {"old", "", "", "", ""});
    listFile.setWorkingListPath(path("other.lu"));
    EXPECT_EQ(listFile.LoadListFile(list), ListFile::LoadOutcome::Loaded);
    EXPECT_EQ(listFile.boundListPath(), path("other.lu"));
    ASSERT_EQ(list.count(), 1u);
    EXPECT_EQ(list.field(0, Field::Title), "X");
}

TEST_F(ListFileTest, WritersGiveExactBytes)
{
    listFile.LoadListFile(list);
    list.append(1, {"Abc", "RPG", "Normal", "01.02.2003", "2"});
    ASSERT_TRUE(listFile.RewriteListFile(list));
    EXPECT_EQ(readBytes(path("Data.sav")), "Abc\r\nRPG\r\nNormal\r\n01.02.2003\r\n2\r\n");
    EXPECT_EQ(readBytes(path("Data.sav")).size(), 33u);

    ASSERT_TRUE(listFile.AppendListRecord({"B", "", "Hard", "", "0"}));
    EXPECT_EQ(readBytes(path("Data.sav")),
              "Abc\r\nRPG\r\nNormal\r\n01.02.2003\r\n2\r\nB\r\n\r\nHard\r\n\r\n0\r\n");

    ASSERT_TRUE(listFile.WriteListFile(list, path("copy.lu")));
    EXPECT_EQ(readBytes(path("copy.lu")), "Abc\r\nRPG\r\nNormal\r\n01.02.2003\r\n2\r\n");

    ASSERT_TRUE(listFile.ClearListFile());
    EXPECT_EQ(readBytes(path("Data.sav")), "");
    GameList empty;
    ASSERT_TRUE(listFile.WriteListFile(empty, path("copy.lu")));
    EXPECT_EQ(readBytes(path("copy.lu")), "");
}

TEST_F(ListFileTest, RewriteRenumbersTheList)
{
    listFile.LoadListFile(list);
    for (const char* title : {"A", "B", "C", "D"})
        list.append(list.count() + 1, {title, "", "", "", ""});
    list.select(1);
    list.removeSelected();
    ASSERT_TRUE(listFile.RewriteListFile(list));
    EXPECT_EQ(list.position(2), 3u);
    EXPECT_EQ(readBytes(path("Data.sav")), "A\r\n\r\n\r\n\r\n\r\nC\r\n\r\n\r\n\r\n\r\nD\r\n\r\n\r\n\r\n\r\n");
}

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
        {"subFarBack", "\x1A" + std::string(200, 'x') + "\r\n",
         "\x1A" + std::string(200, 'x') + "\r\n" + record},
    };
    for (const auto& c : cases) {
        writeBytes(path("Data.sav"), c.before);
        ASSERT_TRUE(listFile.AppendListRecord({"N", "G", "D", "T", "1"})) << c.name;
        EXPECT_EQ(readBytes(path("Data.sav")), c.after) << c.name;
    }
}

TEST_F(ListFileTest, AppendNeedsTheFileToExist)
{
    listFile.LoadListFile(list);
    QFile::remove(path("Data.sav"));
    const IoResult result = listFile.AppendListRecord({"N", "", "", "", ""});
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_FALSE(QFile::exists(path("Data.sav")));
}

// Files may grow to no more than a few bytes: every write fails part-way, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_{};
};

TEST_F(ListFileTest, FailedWriteReportsAndLeavesTheOldFileWhole)
{
    const std::string stored = "Keep\r\n\r\n\r\n\r\n\r\n";
    writeBytes(path("Data.sav"), stored);
    listFile.LoadListFile(list);
    list.append(2, {"A much longer title than the disk can take", "", "", "", ""});
    {
        FullDisk full(8);
        const IoResult rewrite = listFile.RewriteListFile(list);
        EXPECT_FALSE(rewrite);
        EXPECT_TRUE(rewrite.error.contains(QStringLiteral("Data.sav"))) << rewrite.error.toStdString();
        EXPECT_FALSE(listFile.AppendListRecord({"New", "", "", "", ""}));
        EXPECT_FALSE(listFile.WriteListFile(list, path("export.lu")));
    }
    EXPECT_EQ(readBytes(path("Data.sav")), stored);
    EXPECT_FALSE(QFile::exists(path("export.lu")));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Data.sav")})
        << "no temporary file is left behind";
    EXPECT_EQ(list.count(), 2u) << "what changed in memory stays changed";
}

TEST_F(ListFileTest, WriteIntoAMissingFolderFails)
{
    GameList one;
    one.append(1, {"A", "", "", "", ""});
    const IoResult result = listFile.WriteListFile(one, path("missing/list.lu"));
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.error.contains(QStringLiteral("list.lu")));
}

TEST_F(ListFileTest, UnreadableFileIsGuardedUntilItLoads)
{
    // A folder in place of the list cannot be read as a file, whoever runs the test.
    const QString unreadable = path("broken.lu");
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("broken.lu")));
    listFile.setWorkingListPath(unreadable);
    list.append(1, {"old", "", "", "", ""});
    EXPECT_EQ(listFile.LoadListFile(list), ListFile::LoadOutcome::Unreadable);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(listFile.isGuarded(unreadable));

    list.append(1, {"A", "", "", "", ""});
    EXPECT_FALSE(listFile.RewriteListFile(list));
    EXPECT_FALSE(listFile.AppendListRecord({"A", "", "", "", ""}));
    EXPECT_FALSE(listFile.ClearListFile());
    EXPECT_FALSE(listFile.WriteListFile(list, unreadable));
    EXPECT_TRUE(QFileInfo(unreadable).isDir()) << "nothing replaced what was there";

    ASSERT_TRUE(QDir(folder.path()).rmdir(QStringLiteral("broken.lu")));
    writeBytes(unreadable, "B\r\n\r\n\r\n\r\n\r\n");
    EXPECT_EQ(listFile.LoadListFile(list), ListFile::LoadOutcome::Loaded);
    EXPECT_FALSE(listFile.isGuarded(unreadable));
    EXPECT_TRUE(listFile.ClearListFile());
}

TEST_F(ListFileTest, LargeListsLoadWhole)
{
    std::string bytes;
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
