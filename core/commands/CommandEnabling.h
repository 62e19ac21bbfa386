#pragma once

#include <array>
#include <cstddef>

class GameList;

// Which of the main window's commands are enabled. Seven game commands need a game; the two list commands
// "Сделать основным" and "Основной список" go together. Whenever a main-menu item changes its enabled state,
// the main-menu change rule sets context "Редактировать игру" and "Очистить список (!)" by whether the list
// holds a game. Nothing else touches them: a load that brings an empty list leaves the commands as they were.
class CommandEnabling {
public:
    enum class Command {
        EditMenu,      // N14
        DeleteMenu,    // N6
        ClearMenu,     // N7
        EditPopup,     // N13
        DeletePopup,   // N8
        DeleteButton,  // BitBtn1
        EditButton,    // BitBtn4
        MakePrimary,   // N22
        BackToPrimary, // N23
    };
    static constexpr std::size_t kCommandCount = 9;

    explicit CommandEnabling(const GameList& list);

    bool isEnabled(Command command) const { return enabled_[index(command)]; }

    // The insertion notification: the first game enables the game commands.
    void ListView1Insert(std::size_t count);
    // A delete that left the list empty, or a clear.
    void disableGameCommands();
    void setListCommandsEnabled(bool enabled);

private:
    static std::size_t index(Command command) { return static_cast<std::size_t>(command); }
    static bool isMainMenuItem(Command command);
    void setGameCommandsEnabled(bool enabled);
    void set(Command command, bool enabled);
    void MainMenu1Change();

    const GameList& list_;
    std::array<bool, kCommandCount> enabled_{};
    bool mainMenuChanged_ = false;
};
