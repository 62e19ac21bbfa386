#pragma once

#include "text/Text.h"

#include <array>
#include <cstddef>

// The five fields of a game, numbered as in the list file, the columns and the sort keys.
enum class Field { Title = 1, Genre = 2, Difficulty = 3, Date = 4, Discs = 5 };

inline constexpr int kFieldCount = 5;
inline constexpr Field kFields[kFieldCount] = {Field::Title, Field::Genre, Field::Difficulty, Field::Date,
                                               Field::Discs};

using GameFields = std::array<Text, kFieldCount>;

struct GameRecord {
    // 1-based place shown in the "№" column; it is never stored in a file.
    std::size_t position = 0;
    GameFields fields;

    const Text& field(Field f) const { return fields[static_cast<std::size_t>(f) - 1]; }
    Text& field(Field f) { return fields[static_cast<std::size_t>(f) - 1]; }

    friend bool operator==(const GameRecord&, const GameRecord&) = default;
};
