#pragma once

#include <cstdlib>

// A property that every input must keep; a broken one ends the run, and libFuzzer keeps the input.
inline void expect(bool condition)
{
    if (!condition)
        std::abort();
}
