#include "commands/AddGame.h"

#include "commands/EntryRules.h"
#include "list/GameList.h"
#include "text/Cp1251.h"

namespace AddGame {

namespace {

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
            input.otherDate ? input.vagueDate : input.dateText, EntryRules::discsText(input.discs)};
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
    if (EntryRules::titleTaken(list, input.title))
        return {Verdict::Duplicate, {}};
    if (isIncomplete(input))
        return {Verdict::Incomplete, {}};
    return {Verdict::Accepted, gameFrom(input)};
}

QString listFullMessage(const GameList& list)
{
    return QStringLiteral("Список заполнен: в нём уже %1 игр.").arg(list.count());
}

} // namespace AddGame
