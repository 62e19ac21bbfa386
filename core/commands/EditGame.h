#pragma once

#include "list/GameRecord.h"
#include "text/Text.h"

#include <cstddef>
#include <optional>
#include <string_view>

class GameList;

// The edit dialog's rules: which game its number names, what its fields show for that game, when a new title
// is refused, and how the fields go back into the game. The dialog only shows and collects.
namespace EditGame {

// The difficulty row shown for a game whose difficulty is none of the seven levels.
inline constexpr std::size_t kFallbackDifficulty = 5; // "Hardcore"

// One game as the dialog shows and edits it. The difficulty is a row of DifficultyLevels().
struct Values {
    Text title;
    Text genre;
    std::size_t difficulty = kFallbackDifficulty;
    Text date;
    int discs = 0;

    friend bool operator==(const Values&, const Values&) = default;
};

// The index of the game at position number (1..n), or nothing: 0, a negative number and a number above n name
// no game.
std::optional<std::size_t> gameAt(const GameList& list, long long number);

// A stored disc count as the dialog shows it: read as a whole number and brought into 0..50. A text that is
// not a whole number, an empty one included, shows as 0, so what the field shows is what a save stores.
int discsShown(std::string_view stored);

// What the fields show for the game at index.
Values load(const GameList& list, std::size_t index);

// Whether another game than the one at index already has this title, by SameTitle. The game's own title is
// no duplicate, so keeping it or changing the case of its Latin letters is allowed.
bool isDuplicate(const GameList& list, std::size_t index, std::string_view title);

// The five fields that the values give the game, in field order; the discs as plain decimal digits.
GameFields fieldsOf(const Values& values);

} // namespace EditGame
