#pragma once

#include "statistics/Statistics.h"

#include <vector>

// One slice of the genre pie as it is drawn.
struct PieSlice {
    // Windows-1251: a genre, "Другие" for the small genres together, or "Пусто" for an empty list.
    Text label;
    std::size_t value = 0;
    // The slice's percentage of the whole pie ("40.00"); empty when the pie holds nothing.
    Text share;
    // The largest slice stands out from the pie, unless it is the whole pie.
    bool pulledOut = false;

    friend bool operator==(const PieSlice&, const PieSlice&) = default;
};

// The slices for these genres: largest first, equal values in tally order; every genre below 5 % of all
// games goes into one "Другие" slice at the end; an empty tally gives the single slice "Пусто" of value 0.
std::vector<PieSlice> PieSlices(const GenreTally& tally);
