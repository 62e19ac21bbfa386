/*
 * Titles match when equal in length and each byte pair folds alike under foldLatin.
 */
#include "list/SameTitle.h"
#include "text/FoldLatin.h"

#include <algorithm>

bool SameTitle(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return foldLatin(static_cast<unsigned char>(x)) == foldLatin(static_cast<unsigned char>(y));
    });
}
