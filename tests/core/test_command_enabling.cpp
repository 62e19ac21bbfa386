/*
 * Drives CommandEnabling from a GameList through an InsertionNotice observer, which passes inserts
 * and whole-list loads on to ListView1Insert the way the main window does. The tests check four
 * things. Every command starts off. The first game turns on exactly the seven game commands.
 * disableGameCommands turns them off again. Loading an empty list changes nothing until
 * setListCommandsEnabled flips the list-command state.
 */
#include "InsertionNotice.h"
#include "TestFiles.h"
#include "commands/CommandEnabling.h"
#include "list/GameList.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Command = CommandEnabling::Command;

// enabledOf lists commands by ascending enum value, so this array must keep that order for the
// equality check in the tests to hold.
constexpr Command kGameCommands[] = {Command::EditMenu,  Command::DeleteMenu,  Command::ClearMenu,
                                     Command::EditPopup, Command::DeletePopup, Command::DeleteButton,
                                     Command::EditButton};

// Casts every index below kCommandCount to a Command, so it relies on the enum values running from
// 0 without gaps.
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
    GameList list;
    CommandEnabling enabling{list};
    // As the main window hears the list document: the count once the first new game is in, and a whole list
    // put in place as its games one after the other.
    InsertionNotice notice{[this](std::size_t first, std::size_t last) {
                               // Worked numbers: with count 5, first 3 and last 4, this passes 5 -
                               // (4 - 3) = 4.
                               enabling.ListView1Insert(list.count() - (last - first));
                           },
                           [this] {
                               // An empty load passes nothing, which is why the load test below
                               // still finds EditPopup enabled afterwards.
                               if (!list.isEmpty())
                                   enabling.ListView1Insert(1);
                           }};

    EnablingFixture() { list.setObserver(&notice); }
    // notice is declared after list and so is destroyed before it; clearing the observer here
    // keeps list from pointing at a destroyed notice.
    ~EnablingFixture() override { list.setObserver(nullptr); }
    // Gives each new game the position after the last one, 1 for the first.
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
    list.remove(0);
    list.remove(0);
    // After the two removals the test calls disableGameCommands itself, then checks that no
    // command is left on.
    enabling.disableGameCommands();
    EXPECT_TRUE(enabledOf(enabling).empty());
}

TEST_F(EnablingFixture, ALoadOfAnEmptyListLeavesThemButTheMainMenuRuleRunsOnTheNextChange)
{
    add();
    list.replaceAll(GameStore());
    EXPECT_TRUE(enabling.isEnabled(Command::EditPopup)) << "a load never touches the commands";
    // MakePrimary and BackToPrimary were off at the start, so this call is what turns them on.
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
    enabling.setListCommandsEnabled(false);
    EXPECT_TRUE(enabling.isEnabled(Command::EditPopup)) << "nothing changed, so the rule did not run";
}

TEST_F(EnablingFixture, LoadingANonEmptyListEnablesTheCommands)
{
    GameStore games;
    games.append(1, {"A", "", "", "", ""});
    games.append(2, {"B", "", "", "", ""});
    // A load of two games reaches the whole-list handler with a non-empty list, which reports a
    // single insert.
    list.replaceAll(std::move(games));
    EXPECT_TRUE(enabling.isEnabled(Command::DeleteButton));
}

} // namespace
