#pragma once

#include <cstddef>
#include <span>
#include <vector>

// The order that the exchange sort leaves a group of equal keys in. The group is a queue: it starts with the
// games that have no smaller key before them, and for each pass over a smaller key it turns by one (the
// foremost goes behind the others) and then takes in, at its end, the games that have exactly that many
// smaller keys before them.
struct EqualKeyGroup {
    // The group's games in list order, reordered in place.
    std::span<std::size_t> games;
    // For every game of the list, how many games before it have a smaller key.
    const std::vector<std::size_t>& smallerBefore;
    // How many games of the list have a smaller key than the group's.
    std::size_t smallerCount;
};

// Orders the group by whichever of the two ways below costs less for it.
void OrderEqualKeys(const EqualKeyGroup& group);

// Plays the queue out game by game, each turn taken the shorter way round: cheap where the group's games
// have few smaller keys between them, as the few large groups of genres and difficulty levels have.
void PlayOutEqualKeyQueue(const EqualKeyGroup& group);

// O(size log size) however far the queue turns: finds each game's place from where it was taken in.
void PlaceEqualKeysByInsertions(const EqualKeyGroup& group);
