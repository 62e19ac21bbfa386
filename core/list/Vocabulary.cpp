/*
 * Builds the dialogs' fixed lists on first use by converting UTF-8 literals to Windows-1251 Text
 * through Cp1251::fromUtf8. Each function returns a reference to its own function-local static, so
 * every caller shares one vector. The simulator names are shared constants, so both genre lists
 * hold the same bytes for them.
 */
#include "list/Vocabulary.h"

#include "text/Cp1251.h"

#include <initializer_list>
#include <string_view>

namespace {

// The result keeps the order of names, which is the order the dialogs offer them; reserving first
// avoids regrowth for these fixed lists.
std::vector<Text> encodeAll(std::initializer_list<std::string_view> names)
{
    std::vector<Text> result;
    result.reserve(names.size());
    for (const auto name : names)
        result.push_back(Cp1251::fromUtf8(name));
    return result;
}

// Four simulator genres are spelt with a Latin c before "имулятор"; lists written over the years hold them
// that way, and the statistics count genres by their exact bytes.
constexpr std::string_view kFlightSim = "Авиа"
                                        "c"
                                        "имулятор";
constexpr std::string_view kRacingSim = "Гоночный симулятор";
constexpr std::string_view kSpaceSim = "Космический "
                                       "c"
                                       "имулятор";
constexpr std::string_view kSportsSim = "Спортивный "
                                        "c"
                                        "имулятор";
constexpr std::string_view kEconomySim = "Экономический "
                                         "c"
                                         "имулятор";

} // namespace

const std::vector<Text>& DifficultyLevels()
{
    // A function-local static is converted on the first call only, with its initialisation guarded
    // by the language, and is reused by every later call.
    static const std::vector<Text> levels =
        encodeAll({"Very Easy", "Easy", "Normal", "Hard", "Very Hard", "Hardcore", "Nightmare"});
    return levels;
}

const std::vector<Text>& AddDialogGenres()
{
    // Both genre lists have twenty entries but differ from index 7 to 13: index 7 is RPG here and
    // FPS in the edit list, so an index into one list does not name the same genre in the other;
    // from 14 on they agree.
    static const std::vector<Text> genres = encodeAll({
        "3D Shooter",  "Action",   "Adventure", "Arcade",    "Arcade Racing",
        "Moto Racing", "Fighting", "RPG",       "RTS",       "Tactics",
        "Quest",       "WarGame",  "Думалка",   "Стратегия", "Пошаговая стратегия",
        kFlightSim,    kRacingSim, kSpaceSim,   kSportsSim,  kEconomySim,
    });
    return genres;
}

const std::vector<Text>& EditDialogGenres()
{
    static const std::vector<Text> genres = encodeAll({
        "3D Shooter",  "Action",   "Adventure", "Arcade",   "Arcade Racing",
        "Moto Racing", "Fighting", "FPS",       "RPG",      "RTS",
        "Tactics",     "Quest",    "WarGame",   "Думалка",  "Пошаговая стратегия",
        kFlightSim,    kRacingSim, kSpaceSim,   kSportsSim, kEconomySim,
    });
    return genres;
}
