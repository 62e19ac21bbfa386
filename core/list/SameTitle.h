#pragma once

#include <string_view>

// Folds only the Latin letters a to z to capitals; every other byte, Cyrillic letters included, keeps its
// value.
constexpr unsigned char foldLatin(unsigned char byte)
{
    return byte >= 'a' && byte <= 'z' ? static_cast<unsigned char>(byte - 0x20) : byte;
}

// The duplicate-title test of both entry dialogs: equal byte for byte after Latin-only folding. Spaces count.
bool SameTitle(std::string_view a, std::string_view b);
