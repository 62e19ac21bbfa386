/*
 * Checks the text report made from GameStatistics. FormatStatisticsReport builds it with CR LF
 * line ends, and WriteStatisticsReport stores it in a file, returning an IoResult whose error
 * names the file when the write fails. The golden test runs CalculateStatistics on the same five
 * games as the statistics tests. The line test fills the statistics by hand to reach values that a
 * small list cannot.
 */
#include "TestFiles.h"
#include "list/GameList.h"
#include "statistics/StatisticsReport.h"
#include "text/Cp1251.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

GameList exampleList()
{
    GameList list;
    for (const auto& [genre, difficulty] :
         std::vector<std::pair<const char*, const char*>>{{"RPG", "Hard"},
                                                          {"Action", "Normal"},
                                                          {"RPG", "Very Hard"},
                                                          {"Quest", "Easy"},
                                                          {"Action", "Nightmare"}})
        list.append(list.count() + 1, {"Title", genre, difficulty, "01.01.2001", "1"});
    return list;
}

// The lines of a report, without their CR LF.
std::vector<std::string> linesOf(const std::string& report)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each pass takes the text up to the next CR LF and restarts two bytes after it; text left
    // after the last CR LF is not returned, and the EXPECT reports it.
    for (std::size_t end; (end = report.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(report.substr(start, end - start));
    EXPECT_EQ(start, report.size()) << "every line ends with CR LF";
    return lines;
}

} // namespace

TEST(StatisticsReport, ExampleListGivesTheGoldenFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("GamesLog.txt"));
    // The file is pre-filled with 5,000 bytes, so matching the golden file shows that none of the
    // old contents remain after the write.
    writeBytes(path, std::string(5000, 'x'));

    ASSERT_TRUE(WriteStatisticsReport(path, CalculateStatistics(exampleList())));
    EXPECT_EQ(readBytes(path), readBytes(QStringLiteral(TESTDATA_DIR "/GamesLog.golden.txt")));
}

TEST(StatisticsReport, GenreLinesFollowTheTallyWithTheirShares)
{
    GameStatistics statistics;
    statistics.genreTally = {{"", 1}, {Cp1251::fromUtf8("Думалка"), 31}};
    statistics.gamesCount = 32;
    statistics.genresCount = 2;
    statistics.score = 70000;
    statistics.status = StatusRank(10);
    // Shares divide each count by gamesCount: 1/32 = 3.125 prints 3.13 and 31/32 = 96.875 prints
    // 96.88. The empty genre leaves nothing after the last dash, and a score of 70,000 prints
    // whole.
    const std::vector<std::string> lines = linesOf(FormatStatisticsReport(statistics));
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[5], Cp1251::fromUtf8("|•              Очки: 70000"));
    EXPECT_EQ(lines[6], Cp1251::fromUtf8("|•            Статус: W i z a r d !!!"));
    EXPECT_EQ(lines[10], Cp1251::fromUtf8("|• 3.13% - 1 - "));
    EXPECT_EQ(lines[11], Cp1251::fromUtf8("|• 96.88% - 31 - Думалка"));

    statistics.genreTally = {{"RPG", 32}};
    EXPECT_EQ(linesOf(FormatStatisticsReport(statistics))[10], Cp1251::fromUtf8("|• 100.00% - 32 - RPG"));
}

TEST(StatisticsReport, FailedWriteIsReported)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The folder "missing" is never made, so the write must fail.
    const QString path = QDir(folder.path()).filePath(QStringLiteral("missing/GamesLog.txt"));
    const IoResult result = WriteStatisticsReport(path, CalculateStatistics(exampleList()));
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains(QStringLiteral("GamesLog.txt")));
}
