#include "AddGame.h"

#include "Cp1251.h"
#include "GameList.h"
#include "SameTitle.h"

#include <algorithm>
#include <string>

namespace AddGame {

namespace {

bool listHoldsTitle(const GameList& list, const Text& title)
{
    for (std::size_t i = 0; i < list.count(); ++i) {
        if (SameTitle(list.field(i, Field::Title), title))
            return true;
    }
    return false;
}

// Each alternative counts whatever the check boxes say: a genre is given when either holds text, a date
// unless the field is blanked out and no vague date is chosen.
bool isIncomplete(const Input& input)
{
    return input.title.empty() || (input.genreChoice.empty() && input.freeGenre.empty()) ||
           (input.dateText == kBlankDate && input.vagueDate.empty()) || input.difficulty.empty();
}

GameFields gameFrom(const Input& input)
{
    return {input.title, input.otherGenre ? input.freeGenre : input.genreChoice, input.difficulty,
            input.otherDate ? input.vagueDate : input.dateText,
            std::to_string(std::clamp(input.discs, kMinDiscs, kMaxDiscs))};
}

} // namespace

const std::vector<Text>& vagueDates()
{
    static const std::vector<Text> dates = {
        Cp1251::fromUtf8("Недавно"),  Cp1251::fromUtf8("Давно"),          Cp1251::fromUtf8("Очень давно"),
        Cp1251::fromUtf8("Не помню"), Cp1251::fromUtf8("В прошлом веке"),
    };
    return dates;
}

Decision decide(const Input& input, const GameList& list)
{
    if (list.count() >= GameList::kMaxGames)
        return {Verdict::ListFull, {}};
    if (listHoldsTitle(list, input.title))
        return {Verdict::Duplicate, {}};
    if (isIncomplete(input))
        return {Verdict::Incomplete, {}};
    return {Verdict::Accepted, gameFrom(input)};
}

} // namespace AddGame
