/*
 * Case folding is a 256-entry table built on first use from Windows-1251 round trips through
 * Unicode upper-casing. contains and startsWith compare through it, and findGame and
 * findTitleStart walk the list circularly with firstFrom, titles before genres.
 */
#include "search/GameSearch.h"

#include "list/GameList.h"
#include "text/Cp1251.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <array>

namespace GameSearch {

namespace {

// Built once from the code page's own letters, so that every Cyrillic letter with a capital in Windows-1251
// (Ukrainian, Belarusian and Serbian ones too) folds with it.
struct FoldTable {
    std::array<unsigned char, 256> folded{};

    FoldTable()
    {
        for (int byte = 0; byte < 256; ++byte) {
            const char b = static_cast<char>(byte);
            folded[static_cast<std::size_t>(byte)] = static_cast<unsigned char>(byte);
            // A byte whose capital does not map back to exactly one Windows-1251 byte keeps its
            // own value, set just above.
            const QString upper = Cp1251::toUnicode(std::string_view(&b, 1)).toUpper();
            if (const auto bytes = Cp1251::fromUnicode(upper); bytes && bytes->size() == 1)
                folded[static_cast<std::size_t>(byte)] = static_cast<unsigned char>(bytes->front());
        }
        // Ё and ё are overwritten after the loop so that both fold to Е rather than to Ё.
        const unsigned char capitalIe = static_cast<unsigned char>(Cp1251::fromUtf8("Е").front());
        folded[static_cast<unsigned char>(Cp1251::fromUtf8("Ё").front())] = capitalIe;
        folded[static_cast<unsigned char>(Cp1251::fromUtf8("ё").front())] = capitalIe;
    }
};

const FoldTable& table()
{
    static const FoldTable instance;
    return instance;
}

bool sameFolded(char a, char b)
{
    const auto& folded = table().folded;
    return folded[static_cast<unsigned char>(a)] == folded[static_cast<unsigned char>(b)];
}

// Visits the indexes from start on in the direction, round past the end, until match holds.
template <typename Match>
std::optional<std::size_t> firstFrom(std::size_t count, std::size_t start, Direction direction, Match match)
{
    if (count == 0)
        return std::nullopt;
    // Example: with count 5 and start 7, Backward begins at 4 and Forward at 0.
    if (start >= count)
        start = direction == Direction::Forward ? 0 : count - 1;
    for (std::size_t step = 0; step < count; ++step) {
        // Backward adds count before subtracting so the unsigned index never goes below zero:
        // count 5, start 1 visits 1, 0, 4, 3, 2.
        const std::size_t index =
            direction == Direction::Forward ? (start + step) % count : (start + count - step) % count;
        if (match(index))
            return index;
    }
    return std::nullopt;
}

} // namespace

unsigned char foldCase(unsigned char byte)
{
    return table().folded[byte];
}

// Each keystroke of the find field searches every title of the largest list, so the first byte is matched
// before the rest is compared.
bool contains(std::string_view text, std::string_view needle)
{
    if (needle.empty())
        return true;
    if (needle.size() > text.size())
        return false;
    const auto& folded = table().folded;
    const unsigned char first = folded[static_cast<unsigned char>(needle.front())];
    // The size check above keeps this from underflowing; a 5-byte text and a 2-byte needle give
    // starts 0 to 3.
    const std::size_t lastStart = text.size() - needle.size();
    for (std::size_t start = 0; start <= lastStart; ++start) {
        if (folded[static_cast<unsigned char>(text[start])] != first)
            continue;
        // Byte 0 already matched, so comparison resumes at k = 1; reaching the needle's size means
        // a full match.
        std::size_t k = 1;
        while (k < needle.size() && sameFolded(text[start + k], needle[k]))
            ++k;
        if (k == needle.size())
            return true;
    }
    return false;
}

bool startsWith(std::string_view text, std::string_view needle)
{
    // An empty needle matches here too, since both compared ranges are then empty.
    return text.size() >= needle.size() &&
           std::ranges::equal(text.substr(0, needle.size()), needle, sameFolded);
}

std::optional<std::size_t> findGame(const GameList& list, std::string_view needle, std::size_t start,
                                    Direction direction)
{
    if (needle.empty())
        return std::nullopt;
    // Every title round the whole list is tried before any genre, so a title match far from start
    // wins over a genre match at start.
    for (const Field field : {Field::Title, Field::Genre}) {
        const auto found = firstFrom(list.count(), start, direction, [&](std::size_t index) {
            return contains(list.field(index, field), needle);
        });
        if (found)
            return found;
    }
    return std::nullopt;
}

std::optional<std::size_t> findTitleStart(const GameList& list, std::string_view prefix, std::size_t start)
{
    if (prefix.empty())
        return std::nullopt;
    return firstFrom(list.count(), start, Direction::Forward,
                     [&](std::size_t index) { return startsWith(list.field(index, Field::Title), prefix); });
}

} // namespace GameSearch
