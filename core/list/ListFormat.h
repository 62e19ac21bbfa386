#pragma once

#include "list/GameRecord.h"
#include "list/GameStore.h"

#include <string>
#include <string_view>

class GameList;

// The list file: five lines per game (title, genre, difficulty, date, discs), each ended by CR LF, no header.
// A SUB byte ends the list, as in files written by older editors.
namespace ListFormat {

inline constexpr char kCR = '\x0D';
inline constexpr char kLF = '\x0A';
inline constexpr char kSUB = '\x1A';

// The games that these bytes load as; the k-th game read gets the position k. Any bytes load as something.
GameStore parse(std::string_view bytes);

// The same for the bytes that the store's text block already holds, which become the games' texts in place:
// the store must hold no game yet.
void parseTextBlock(GameStore& games);
// The same when the caller has found the first SUB already: end is its offset, or npos when there is none.
void parseTextBlock(GameStore& games, std::size_t end);

// Appends the five lines of one game.
void appendRecord(std::string& out, const GameFields& fields);

// The whole list, in list order.
std::string serialize(const GameList& list);

} // namespace ListFormat
