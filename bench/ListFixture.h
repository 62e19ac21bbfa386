#pragma once

#include "list/GameList.h"
#include "list/ListFormat.h"
#include "list/Vocabulary.h"

#include <random>
#include <string>

// The largest list the program keeps, with fields of realistic length: titles of series that share long
// prefixes ("Need for Speed: ", "Star Wars: Knights of the ..."), as a long list of one person's games has
// them, the 20 genres of the add dialog, the 7 difficulty levels, dates and disc counts. About 3.5 MB as a
// list file.
inline constexpr std::size_t kLargestList = 65535;

inline Text realisticTitle(std::mt19937& random, std::size_t index)
{
    static const char* const series[] = {
        "Need for Speed: ",
        "Need for Speed: Most Wanted ",
        "Star Wars: Knights of the Old Republic ",
        "Star Wars: Jedi Knight ",
        "The Elder Scrolls ",
        "The Elder Scrolls IV: ",
        "Heroes of Might and Magic ",
        "Might and Magic ",
        "Command & Conquer: Red Alert ",
        "Command & Conquer: ",
        "Tom Clancy's Splinter Cell ",
        "Tom Clancy's Rainbow Six ",
        "Grand Theft Auto ",
        "Prince of Persia: ",
        "\xC2\xEE\xE9\xED\xE0 \xE8 \xEC\xE8\xF0: ",
        "",
    };
    static const char letters[] =
        "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ\xC0\xC1\xC2\xE0\xE1\xE2";
    std::uniform_int_distribution<std::size_t> seriesIndex(0, std::size(series) - 1);
    std::uniform_int_distribution<std::size_t> subtitleLength(3, 20);
    std::uniform_int_distribution<std::size_t> letter(0, sizeof(letters) - 2);
    Text title = series[seriesIndex(random)];
    const std::size_t length = subtitleLength(random);
    for (std::size_t i = 0; i < length; ++i)
        title.push_back(letters[letter(random)]);
    return title + ' ' + std::to_string(index);
}

inline GameFields realisticGame(std::mt19937& random, std::size_t index)
{
    Text title = realisticTitle(random, index);
    const auto& genres = AddDialogGenres();
    const auto& levels = DifficultyLevels();
    std::uniform_int_distribution<int> day(1, 28), month(1, 12), year(1990, 2026), discs(0, 5);
    char date[16];
    std::snprintf(date, sizeof date, "%02d.%02d.%04d", day(random), month(random), year(random));
    return {std::move(title), genres[random() % genres.size()], levels[random() % levels.size()], date,
            std::to_string(discs(random))};
}

inline void fillRealisticList(GameList& list, std::size_t count = kLargestList, unsigned seed = 2026)
{
    std::mt19937 random(seed);
    GameStore games;
    for (std::size_t i = 0; i < count; ++i)
        games.append(i + 1, realisticGame(random, i));
    list.replaceAll(std::move(games));
}

inline std::string realisticListBytes(std::size_t count = kLargestList)
{
    GameList list;
    fillRealisticList(list, count);
    return ListFormat::serialize(list);
}
