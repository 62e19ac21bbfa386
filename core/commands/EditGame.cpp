/*
 * Converts between a stored game and the edit dialog's values: load turns the difficulty text into
 * a row and the disc text into a number within the disc range, and fieldsOf turns edited values
 * back into stored fields. gameAt maps a game number counted from 1 to an index.
 */
#include "commands/EditGame.h"

#include "commands/EntryRules.h"
#include "list/GameList.h"
#include "list/Vocabulary.h"

#include <algorithm>
#include <string>

namespace EditGame {

namespace {

std::string_view trimSpaces(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    // For "  ab " the first non-space is at 2 and the last at 3, giving "ab".
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A whole number in decimal digits with an optional sign; spaces around it are allowed, as in the number
// fields. Digits beyond what any disc count needs only keep the number above the range.
std::optional<long long> readWholeNumber(std::string_view text)
{
    text = trimSpaces(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // Capping after each digit keeps any digit count from overflowing: "99999999999" reads as
    // 1000000.
    constexpr long long kSaturated = 1'000'000;
    long long number = 0;
    for (const char digit : text)
        number = std::min(number * 10 + (digit - '0'), kSaturated);
    return negative ? -number : number;
}

std::size_t difficultyRow(std::string_view stored)
{
    const auto& levels = DifficultyLevels();
    const auto found = std::ranges::find(levels, stored);
    // A difficulty not in the list shows at the row kFallbackDifficulty.
    return found == levels.end() ? kFallbackDifficulty : static_cast<std::size_t>(found - levels.begin());
}

} // namespace

std::optional<std::size_t> gameAt(const GameList& list, long long number)
{
    // With 3 games, 3 gives index 2, while 0 or 4 give nothing.
    if (number < 1 || static_cast<unsigned long long>(number) > list.count())
        return std::nullopt;
    return static_cast<std::size_t>(number - 1);
}

int discsShown(std::string_view stored)
{
    // Text that is not a whole number counts as 0 and is then clamped like any number.
    const auto number = readWholeNumber(stored).value_or(0);
    return static_cast<int>(std::clamp<long long>(number, EntryRules::kMinDiscs, EntryRules::kMaxDiscs));
}

Values load(const GameList& list, std::size_t index)
{
    return {Text(list.field(index, Field::Title)), Text(list.field(index, Field::Genre)),
            difficultyRow(list.field(index, Field::Difficulty)), Text(list.field(index, Field::Date)),
            discsShown(list.field(index, Field::Discs))};
}

bool isDuplicate(const GameList& list, std::size_t index, std::string_view title)
{
    return EntryRules::titleTaken(list, title, index);
}

GameFields fieldsOf(const Values& values)
{
    return {values.title, values.genre, Text(DifficultyLevels().at(values.difficulty)), values.date,
            EntryRules::discsText(values.discs)};
}

} // namespace EditGame
