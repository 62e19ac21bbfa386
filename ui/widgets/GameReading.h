#pragma once

#include <QString>

#include <cstddef>

class GameList;

// A game as a screen reader reads it: the title first, then genre, difficulty, date and discs, the empty ones
// left out, parted by commas, which Orca does not read out as words.
QString gameForReading(const GameList& list, std::size_t index);

// How many games the list holds, in words: "1 игра", "3 игры", "14 игр".
QString gameCount(std::size_t count);
