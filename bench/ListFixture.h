#pragma once

#include "list/GameList.h"
#include "list/ListFormat.h"
#include "list/Vocabulary.h"
#include "text/Cp1251.h"

#include <cstdio>
#include <random>
#include <string>
#include <vector>

// The largest list the program keeps, with fields of realistic length: titles of series that share long
// beginnings, in Russian and in English ("Хроники Тёмного Леса 3: часть 00412"), as a long list of one
// person's games has them, so that a comparison of two titles of one series reads some forty bytes before
// they differ; the 20 genres of the add dialog, the 7 difficulty levels, dates and disc counts. About 3.5 MB
// as a list file.
inline constexpr std::size_t kLargestList = 65535;

inline Text realisticTitle(std::mt19937& random, std::size_t index)
{
    static const std::vector<Text> series = [] {
        std::vector<Text> names;
        for (const char* name :
             {"Хроники Тёмного Леса", "Сталкер: Тень Чернобыля", "Космические рейнджеры", "Проклятые земли",
              "Вангеры: Хроники Тёмного Леса", "The Elder Scrolls Chronicles", "Heroes of Might and Magic",
              "Warcraft: Orcs and Humans", "Star Wars: Knights of the Old Republic",
              "Need for Speed: Most Wanted", "Tom Clancy's Splinter Cell"})
            names.push_back(Cp1251::fromUtf8(name));
        return names;
    }();
    static const Text part = Cp1251::fromUtf8(": часть ");
    std::uniform_int_distribution<std::size_t> seriesIndex(0, series.size() - 1);
    std::uniform_int_distribution<int> volume(1, 9);
    char number[8];
    std::snprintf(number, sizeof number, "%05zu", index % 100000);
    return series[seriesIndex(random)] + ' ' + std::to_string(volume(random)) + part + number;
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
