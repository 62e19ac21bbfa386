#pragma once

#include "text/Text.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class GameList;

// One genre of the tally: its exact text as stored and the number of games that have it.
struct GenreCount {
    Text genre;
    std::size_t count = 0;

    friend bool operator==(const GenreCount&, const GenreCount&) = default;
};

// The distinct genres in the order of their first appearance in the list.
using GenreTally = std::vector<GenreCount>;

// The title that a player has earned, rank 0 ("Ламер! :o)") to rank 10 ("W i z a r d !!!").
class StatusRank {
public:
    static constexpr int kLowest = 0;
    static constexpr int kHighest = 10;

    constexpr StatusRank() = default;
    explicit constexpr StatusRank(int rank)
        : rank_(rank)
    {}

    constexpr int rank() const { return rank_; }
    // The title in Windows-1251, as the window shows it and the report writes it.
    const Text& title() const;

    friend bool operator==(StatusRank, StatusRank) = default;

private:
    int rank_ = kLowest;
};

struct GameStatistics {
    GenreTally genreTally;
    std::size_t gamesCount = 0;
    std::size_t genresCount = 0;
    // Wide enough that the sum never wraps, whatever the length of the list.
    std::uint64_t score = 0;
    StatusRank status;
};

// Told how far the computation has got, so that a window can show it.
class StatisticsProgress {
public:
    virtual ~StatisticsProgress() = default;

    virtual void begin(std::size_t steps) = 0;
    virtual void advance() = 0;
};

// The points that one game adds to the score: 1, 2, 4, 8, 10, 12 for the first six levels by exact text, 15
// for every other text, "Nightmare" and an empty field among them.
int DifficultyWeight(std::string_view difficulty);

// The highest rank whose condition holds for this score and number of games.
StatusRank ChooseStatusRank(std::uint64_t score, std::size_t gamesCount);

// The figures of the list in its current order. The receiver, if any, is told the number of games and then
// advanced once per game; an empty list tells it nothing.
GameStatistics CalculateStatistics(const GameList& list, StatisticsProgress* progress = nullptr);

// count as a percentage of a positive total, with two decimals and halves rounded up ("3.13" for 1 of 32).
Text formatShare(std::size_t count, std::size_t total);
