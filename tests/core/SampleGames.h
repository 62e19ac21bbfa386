#pragma once

#include "list/GameList.h"

#include <initializer_list>
#include <string>
#include <vector>

// Small lists told apart by their titles alone: every other field is the same.
inline std::string record(const char* title)
{
    return std::string(title) + "\r\nRPG\r\nNormal\r\n01.02.2003\r\n1\r\n";
}

// The list file of games with these titles, in this order.
inline std::string records(std::initializer_list<const char*> titles)
{
    std::string bytes;
    for (const char* title : titles)
        bytes += record(title);
    return bytes;
}

inline std::vector<Text> titles(const GameList& list)
{
    std::vector<Text> result;
    for (std::size_t i = 0; i < list.count(); ++i)
        result.emplace_back(list.field(i, Field::Title));
    return result;
}
