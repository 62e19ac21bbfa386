#pragma once

// Folds only the Latin letters a to z to capitals; every other byte, Cyrillic letters included, keeps its
// value. Titles compare, sort and match CSV rows with it.
constexpr unsigned char foldLatin(unsigned char byte)
{
    return byte >= 'a' && byte <= 'z' ? static_cast<unsigned char>(byte - 0x20) : byte;
}
