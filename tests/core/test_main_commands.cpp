/*
 * Checks how command enabling follows the game list, and how the delete and clear commands change
 * both the list shown and its file. EnablingFixture routes the list's insertions to
 * CommandEnabling, and MainCommandsFixture loads a four-game file before each test. Each file test
 * compares the exact bytes on disk with what the command should leave.
 */
#include "TestFiles.h"
#include "commands/CommandEnabling.h"
#include "commands/MainCommands.h"
#include "list/GameList.h"
#include "list/ListFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Command = CommandEnabling::Command;

// Listed in the enum's numeric order, because enabledOf reports enabled commands by ascending
// index and the comparison after the first add holds only in that order.
constexpr Command kGameCommands[] = {Command::EditMenu,  Command::DeleteMenu,  Command::ClearMenu,
                                     Command::EditPopup, Command::DeletePopup, Command::DeleteButton,
                                     Command::EditButton};

// Asks about every index from zero up to kCommandCount, so the result is sorted by enum value and
// is empty when nothing is enabled.
std::vector<Command> enabledOf(const CommandEnabling& enabling)
{
    std::vector<Command> result;
    for (std::size_t i = 0; i < CommandEnabling::kCommandCount; ++i) {
        if (enabling.isEnabled(static_cast<Command>(i)))
            result.push_back(static_cast<Command>(i));
    }
    return result;
}

struct EnablingFixture : ::testing::Test {
    // Declared before enabling, which is built from it, so the list already exists when enabling
    // binds to it.
    GameList list;
    CommandEnabling enabling{list};

    EnablingFixture()
    {
        // Forwards the count of each insertion to the enabling, so the tests see what an insertion
        // does to the commands.
        list.setInsertionHandler([this](std::size_t count) { enabling.ListView1Insert(count); });
    }
    // Numbers the new game one past the current count, so positions run 1, 2, 3 as games are
    // added; only the title is filled.
    void add() { list.append(list.count() + 1, {"T", "", "", "", ""}); }
};

TEST_F(EnablingFixture, EverythingStartsDisabled)
{
    EXPECT_TRUE(enabledOf(enabling).empty());
}

TEST_F(EnablingFixture, TheFirstGameEnablesTheGameCommandsAndALastDeleteDisablesThem)
{
    add();
    EXPECT_EQ(enabledOf(enabling), std::vector<Command>(std::begin(kGameCommands), std::end(kGameCommands)));
    add();
    list.select(0);
    list.removeSelected();
    list.select(0);
    list.removeSelected();
    enabling.disableGameCommands();
    EXPECT_TRUE(enabledOf(enabling).empty());
}

TEST_F(EnablingFixture, ALoadOfAnEmptyListLeavesThemButTheMainMenuRuleRunsOnTheNextChange)
{
    add();
    list.replaceAll(GameStore());
    EXPECT_TRUE(enabling.isEnabled(Command::EditPopup)) << "a load never touches the commands";
    // Going from disabled to enabled counts as a change, so the rule runs. It turns off EditPopup
    // and ClearMenu for the empty list, and leaves the other five game commands and both primary
    // commands on.
    enabling.setListCommandsEnabled(true);
    // The list commands changed, so the main-menu rule runs on the empty list.
    EXPECT_FALSE(enabling.isEnabled(Command::EditPopup));
    EXPECT_FALSE(enabling.isEnabled(Command::ClearMenu));
    for (const Command kept : {Command::EditMenu, Command::DeleteMenu, Command::DeletePopup,
                               Command::DeleteButton, Command::EditButton})
        EXPECT_TRUE(enabling.isEnabled(kept));
    EXPECT_TRUE(enabling.isEnabled(Command::MakePrimary));
    EXPECT_TRUE(enabling.isEnabled(Command::BackToPrimary));
}

TEST_F(EnablingFixture, AnUnchangedMenuRunsNoRule)
{
    add();
    list.replaceAll(GameStore());
    // The list commands start disabled, so passing false changes nothing and EditPopup stays as
    // the add left it.
    enabling.setListCommandsEnabled(false);
    EXPECT_TRUE(enabling.isEnabled(Command::EditPopup)) << "nothing changed, so the rule did not run";
}

TEST_F(EnablingFixture, LoadingANonEmptyListEnablesTheCommands)
{
    GameStore games;
    games.append(1, {"A", "", "", "", ""});
    games.append(2, {"B", "", "", "", ""});
    list.replaceAll(std::move(games));
    EXPECT_TRUE(enabling.isEnabled(Command::DeleteButton));
}

struct MainCommandsFixture : ::testing::Test {
    QTemporaryDir folder;
    ListFile listFile{folder.path()};
    GameList list;

    void SetUp() override
    {
        // Four records, each a title followed by four empty lines, with every line ended by CRLF.
        // This gives A, B, C, D at positions 1 to 4.
        writeBytes(listFile.primaryListPath(),
                   "A\r\n\r\n\r\n\r\n\r\nB\r\n\r\n\r\n\r\n\r\nC\r\n\r\n\r\n\r\n\r\nD\r\n\r\n\r\n\r\n\r\n");
        listFile.LoadListFile(list);
    }
};

TEST_F(MainCommandsFixture, DeletingTheSecondOfFourRenumbersAndRewrites)
{
    list.select(1);
    ASSERT_TRUE(DeleteSelectedGame(list, listFile));
    ASSERT_EQ(list.count(), 3u);
    // D was at position 4. After B goes, the third row is renumbered to 3.
    EXPECT_EQ(list.position(2), 3u);
    EXPECT_EQ(readBytes(listFile.primaryListPath()),
              "A\r\n\r\n\r\n\r\n\r\nC\r\n\r\n\r\n\r\n\r\nD\r\n\r\n\r\n\r\n\r\n");
}

// The game is gone from the list shown but not from the file; the next write that succeeds would store that,
// so the message says that the two differ and how to see the file again.
TEST_F(MainCommandsFixture, AFailedDeleteTellsThatTheListShownAndTheFileDiffer)
{
    const std::string before = readBytes(listFile.primaryListPath());
    const QString aside = folder.filePath(QStringLiteral("aside.sav"));
    // Moving the file aside and making a directory under its name makes the rewrite fail, while
    // the original bytes are kept to compare.
    ASSERT_TRUE(QFile::rename(listFile.primaryListPath(), aside));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Data.sav")));
    list.select(1);
    const IoResult result = DeleteSelectedGame(list, listFile);
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.error.contains(QStringLiteral("Список на экране и файл теперь различаются")))
        << result.error.toStdString();
    EXPECT_TRUE(result.error.contains(QStringLiteral("«Обновить» (F5)")));
    EXPECT_EQ(list.count(), 3u);
    EXPECT_TRUE(QFileInfo(listFile.primaryListPath()).isDir());
    EXPECT_EQ(readBytes(aside), before);
}

TEST_F(MainCommandsFixture, DeleteWithoutSelectionDoesNothing)
{
    const std::string before = readBytes(listFile.primaryListPath());
    ASSERT_TRUE(DeleteSelectedGame(list, listFile));
    EXPECT_EQ(list.count(), 4u);
    EXPECT_EQ(readBytes(listFile.primaryListPath()), before);
}

TEST_F(MainCommandsFixture, ClearEmptiesFileAndListButNotWhenTheFileCannotBeEmptied)
{
    ASSERT_TRUE(ClearGameList(list, listFile));
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(readBytes(listFile.primaryListPath()), "");

    // Reloads the now empty file, then adds one game in memory only, so the list and the file
    // differ before the clear.
    listFile.LoadListFile(list);
    list.append(1, {"kept", "", "", "", ""});
    // Both paths point into a folder that does not exist, so the file cannot be emptied.
    listFile.setWorkingListPath(folder.filePath(QStringLiteral("missing/list.lu")));
    listFile.setBoundListPath(listFile.workingListPath());
    EXPECT_FALSE(ClearGameList(list, listFile));
    EXPECT_EQ(list.count(), 1u) << "the list stays as it was";
}

} // namespace
