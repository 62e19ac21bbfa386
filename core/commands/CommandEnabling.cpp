/*
 * Tracks the enabled state of nine commands over a list it only reads. Each group setter changes
 * commands through set, which flags a main-menu item whose state really changed, and then runs
 * MainMenu1Change, which sets the context edit item and the clear item by whether the list holds a
 * game.
 */
#include "commands/CommandEnabling.h"

#include "list/GameList.h"

namespace {

constexpr CommandEnabling::Command kGameCommands[] = {
    CommandEnabling::Command::EditMenu,    CommandEnabling::Command::DeleteMenu,
    CommandEnabling::Command::ClearMenu,   CommandEnabling::Command::EditPopup,
    CommandEnabling::Command::DeletePopup, CommandEnabling::Command::DeleteButton,
    CommandEnabling::Command::EditButton,
};

} // namespace

CommandEnabling::CommandEnabling(const GameList& list)
    : list_(list)
{}

bool CommandEnabling::isMainMenuItem(Command command)
{
    switch (command) {
    case Command::EditMenu:
    case Command::DeleteMenu:
    case Command::ClearMenu:
    case Command::MakePrimary:
    case Command::BackToPrimary:
        return true;
    default:
        return false;
    }
}

void CommandEnabling::ListView1Insert(std::size_t count)
{
    // Only a count of exactly one enables; any other count leaves every command as it was.
    if (count == 1)
        setGameCommandsEnabled(true);
}

void CommandEnabling::disableGameCommands()
{
    setGameCommandsEnabled(false);
}

void CommandEnabling::setListCommandsEnabled(bool enabled)
{
    set(Command::MakePrimary, enabled);
    set(Command::BackToPrimary, enabled);
    MainMenu1Change();
}

void CommandEnabling::setGameCommandsEnabled(bool enabled)
{
    for (const Command command : kGameCommands)
        set(command, enabled);
    MainMenu1Change();
}

void CommandEnabling::set(Command command, bool enabled)
{
    // An unchanged state returns before the flag is raised, so the loop in MainMenu1Change always
    // ends.
    if (enabled_[index(command)] == enabled)
        return;
    enabled_[index(command)] = enabled;
    if (isMainMenuItem(command))
        mainMenuChanged_ = true;
}

void CommandEnabling::MainMenu1Change()
{
    // The rule changes a main-menu item itself, which runs it again until nothing changes.
    while (mainMenuChanged_) {
        mainMenuChanged_ = false;
        const bool hasGames = !list_.isEmpty();
        set(Command::EditPopup, hasGames);
        set(Command::ClearMenu, hasGames);
    }
}
