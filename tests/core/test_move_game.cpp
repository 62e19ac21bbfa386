/*
 * Checks that MoveGameUp and MoveGameDown swap the selected game with its neighbour, keep the
 * selection on it, renumber positions and rewrite the bound list file. It also checks that,
 * without a selection or at an edge, they succeed while touching nothing. Each test starts from a
 * file holding C, A, D, B in that order.
 */
#include "SampleGames.h"
#include "TestFiles.h"
#include "list/GameList.h"
#include "list/ListFile.h"
#include "sorting/MoveGame.h"
#include "sorting/SortGameList.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

class MoveGameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        writeBytes(dataSav(), record("C") + record("A") + record("D") + record("B"));
        ASSERT_EQ(listFile.LoadListFile(list).outcome, ListFile::LoadOutcome::Loaded);
    }

    QString dataSav() const { return listFile.primaryListPath(); }

    // Dates the file far back, so that any replacement of it shows in its modification time.
    void ageDataSav()
    {
        QFile file(dataSav());
        // QFile sets file times only on an open file, hence the open before setFileTime.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(oldTime, QFileDevice::FileModificationTime));
    }

    QTemporaryDir folder;
    ListFile listFile{folder.path()};
    GameList list;
    // Given in UTC, so the check after each case can compare it with the modification time
    // converted to UTC.
    const QDateTime oldTime = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), QTimeZone::utc());
};

using Move = IoResult (*)(GameList&, ListFile&);

struct NoMoveCase {
    const char* name;
    std::optional<std::size_t> selected;
    Move move;
};

TEST_F(MoveGameTest, NothingHappensWithoutASelectionOrAtTheEdge)
{
    const std::vector<NoMoveCase> cases = {
        {"NoSelectionDown", std::nullopt, MoveGameDown},
        {"NoSelectionUp", std::nullopt, MoveGameUp},
        {"FirstUp", 0, MoveGameUp},
        {"LastDown", 3, MoveGameDown},
    };
    const std::string before = readBytes(dataSav());
    for (const auto& c : cases) {
        // Aged again before every case, so a rewrite by any case would show as a newer time even
        // if it wrote the same bytes.
        ageDataSav();
        list.select(c.selected);
        EXPECT_TRUE(c.move(list, listFile).ok()) << c.name;
        EXPECT_EQ(titles(list), (std::vector<Text>{"C", "A", "D", "B"})) << c.name;
        EXPECT_EQ(list.selectedIndex(), c.selected) << c.name;
        EXPECT_EQ(readBytes(dataSav()), before) << c.name;
        EXPECT_EQ(QFileInfo(dataSav()).lastModified().toUTC(), oldTime)
            << c.name << ": the file was rewritten";
    }
}

TEST_F(MoveGameTest, MovingDownTwiceMovesTheGameTwoPlacesAndWritesTheList)
{
    // C starts at row 0. The first move gives A, C, D, B with the selection at row 1, and the
    // second gives A, D, C, B with it at row 2.
    list.select(0);
    ASSERT_TRUE(MoveGameDown(list, listFile).ok());
    ASSERT_TRUE(MoveGameDown(list, listFile).ok());
    EXPECT_EQ(titles(list), (std::vector<Text>{"A", "D", "C", "B"}));
    EXPECT_EQ(list.selectedIndex(), std::optional<std::size_t>(2));
    for (std::size_t i = 0; i < list.count(); ++i)
        EXPECT_EQ(list.position(i), i + 1);
    EXPECT_EQ(readBytes(dataSav()), record("A") + record("D") + record("C") + record("B"));
}

TEST_F(MoveGameTest, MovingUpFromTheLastRowWritesTheList)
{
    list.select(3);
    // B leaves the last row and swaps with D, so the selection follows it to row 2.
    ASSERT_TRUE(MoveGameUp(list, listFile).ok());
    EXPECT_EQ(titles(list), (std::vector<Text>{"C", "A", "B", "D"}));
    EXPECT_EQ(list.selectedIndex(), std::optional<std::size_t>(2));
    EXPECT_EQ(readBytes(dataSav()), record("C") + record("A") + record("B") + record("D"));
}

TEST_F(MoveGameTest, AMoveAfterASortWritesTheSortedOrder)
{
    // The list shown becomes A, B, C, D while the file keeps C, A, D, B. Moving B at row 1 up then
    // writes B, A, C, D.
    SortGameList(list, Field::Title);
    EXPECT_EQ(readBytes(dataSav()), record("C") + record("A") + record("D") + record("B"))
        << "sorting writes nothing";
    list.select(1);
    ASSERT_TRUE(MoveGameUp(list, listFile).ok());
    EXPECT_EQ(readBytes(dataSav()), record("B") + record("A") + record("C") + record("D"));
}

TEST_F(MoveGameTest, MovesGoToTheBoundFileOnly)
{
    const QString external = folder.filePath(QStringLiteral("games.lu"));
    writeBytes(external, record("X") + record("Y"));
    listFile.setWorkingListPath(external);
    // After loading from the external file, which holds X then Y, the move writes there, and
    // Data.sav keeps its bytes.
    ASSERT_EQ(listFile.LoadListFile(list).outcome, ListFile::LoadOutcome::Loaded);
    const std::string dataSavBefore = readBytes(dataSav());
    list.select(0);
    ASSERT_TRUE(MoveGameDown(list, listFile).ok());
    EXPECT_EQ(readBytes(external), record("Y") + record("X"));
    EXPECT_EQ(readBytes(dataSav()), dataSavBefore);
}

TEST_F(MoveGameTest, AFailedWriteKeepsTheExchangeAndReportsIt)
{
    // The bound path lies in a folder that does not exist, so the write fails.
    listFile.setBoundListPath(folder.filePath(QStringLiteral("missing/Data.sav")));
    list.select(1);
    const IoResult result = MoveGameDown(list, listFile);
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.error.isEmpty());
    // A still swaps with D in memory and the selection follows it to row 2, while Data.sav keeps
    // the order it was loaded with.
    EXPECT_EQ(titles(list), (std::vector<Text>{"C", "D", "A", "B"}));
    EXPECT_EQ(list.selectedIndex(), std::optional<std::size_t>(2));
    EXPECT_EQ(readBytes(dataSav()), record("C") + record("A") + record("D") + record("B"));
}

} // namespace
