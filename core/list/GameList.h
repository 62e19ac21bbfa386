#pragma once

#include "list/GameRecord.h"
#include "list/GameStore.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameListObserver;

// The one ordered list of games that the main window shows. Positions are kept as given; the numbering rule
// (index + 1) is restored by whoever renumbers. At most one game is selected.
class GameList {
public:
    // The largest list that the add dialog lets grow; longer files still load whole.
    static constexpr std::size_t kMaxGames = 65535;

    std::size_t count() const { return games_.count(); }
    bool isEmpty() const { return games_.isEmpty(); }
    // The bytes of all fields together.
    std::size_t textSize() const { return games_.textSize(); }
    // A copy of one game, fields and position.
    GameRecord game(std::size_t index) const { return games_.game(index); }
    // The text stays valid until the list next changes.
    std::string_view field(std::size_t index, Field f) const { return games_.field(index, f); }
    std::size_t position(std::size_t index) const { return games_.position(index); }
    // Every field of every game in list order, each followed by lineEnd.
    void appendFieldLines(std::string& out, std::string_view lineEnd) const
    {
        games_.appendFieldLines(out, lineEnd);
    }

    void setField(std::size_t index, Field f, std::string_view text);
    void append(std::size_t position, const GameFields& fields);
    // Puts a game at index (the end when index is the count), numbered index + 1 until the next renumbering.
    void insert(std::size_t index, const GameFields& fields);
    // A copy of every game, for putting the whole list back later with replaceAll.
    GameStore copyAll() const { return games_; }
    // Replaces the whole list, as a load does.
    void replaceAll(GameStore games);
    // Removes every game, as clear does, and hands over their storage, so that a load can reuse its room.
    GameStore takeAll();
    // Removes the game at index; a selection of another game stays on that game.
    void remove(std::size_t index);
    void clear();
    void renumber();
    void exchangeFields(std::size_t i, std::size_t j);
    // Game i receives the fields that game order[i] had; positions stay where they are.
    void permuteFields(const std::vector<std::size_t>& order);

    std::optional<std::size_t> selectedIndex() const { return selected_; }
    std::size_t selectedCount() const { return selected_ ? 1 : 0; }
    void select(std::optional<std::size_t> index);

    // The one owner that hears of every change: the list document.
    void setObserver(GameListObserver* observer) { observer_ = observer; }

private:
    void notifyChanged(std::size_t first, std::size_t last);

    GameStore games_;
    std::optional<std::size_t> selected_;
    GameListObserver* observer_ = nullptr;
};
