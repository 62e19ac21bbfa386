#pragma once

#include "list/GameRecord.h"

#include <cstddef>
#include <optional>
#include <string_view>

class GameList;

// Finding a game by a piece of its title as the user types it. Letters match whatever their case, Latin and
// Cyrillic alike, and Ё with Е; every other byte matches only itself. Texts are the list's Windows-1251
// bytes.
namespace GameSearch {

enum class Direction { Forward, Backward };

// The byte that a letter is compared as: its capital, Е for Ё and ё.
unsigned char foldCase(unsigned char byte);

// Whether text holds needle; an empty needle is in every text.
bool contains(std::string_view text, std::string_view needle);
bool startsWith(std::string_view text, std::string_view needle);

// The first game from start on, in the given direction and round past the end, whose title holds needle;
// when no title anywhere does, the first such game by its genre. Nothing for an empty needle or list, or when
// nothing holds it. A start at or past the end begins at the first game.
std::optional<std::size_t> findGame(const GameList& list, std::string_view needle, std::size_t start,
                                    Direction direction = Direction::Forward);

// The first game from start on, round past the end, whose title begins with prefix: what typing in the list
// jumps to.
std::optional<std::size_t> findTitleStart(const GameList& list, std::string_view prefix, std::size_t start);

} // namespace GameSearch
