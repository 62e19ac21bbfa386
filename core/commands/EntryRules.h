#pragma once

#include "text/Text.h"

#include <cstddef>
#include <optional>
#include <string_view>

class GameList;

// What the add and the edit dialog ask of a game alike.
namespace EntryRules {

// The disc counts that the entry dialogs take.
inline constexpr int kMinDiscs = 0;
inline constexpr int kMaxDiscs = 50;

// A disc count as the list stores it: brought into range, decimal digits, no sign, no leading zeros.
Text discsText(int discs);

// Whether a game of the list, other than the one at except, already has this title by SameTitle.
bool titleTaken(const GameList& list, std::string_view title,
                std::optional<std::size_t> except = std::nullopt);

} // namespace EntryRules
