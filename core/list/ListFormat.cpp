#include "list/ListFormat.h"

#include "list/GameList.h"

#include <cassert>
#include <cstring>

namespace ListFormat {

namespace {

// A field runs up to the next CR or the end. LF bytes belong to the field.
GameStore::FieldPlace readField(std::string_view bytes, std::size_t& pos)
{
    const std::size_t start = pos;
    const void* cr = std::memchr(bytes.data() + start, kCR, bytes.size() - start);
    pos = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - bytes.data()) : bytes.size();
    const GameStore::FieldPlace field{start, pos - start};
    // Pass the line end: the CR and one LF right after it.
    if (pos < bytes.size()) {
        ++pos;
        if (pos < bytes.size() && bytes[pos] == kLF)
            ++pos;
    }
    return field;
}

constexpr std::string_view kLineEnd = "\r\n";

void appendLine(std::string& out, std::string_view text)
{
    out += text;
    out += kLineEnd;
}

} // namespace

GameStore parse(std::string_view bytes)
{
    GameStore games;
    games.textBlock().assign(bytes);
    parseTextBlock(games);
    return games;
}

void parseTextBlock(GameStore& games)
{
    assert(games.isEmpty());
    std::string& block = games.textBlock();
    // Reading stops at the first SUB: the field it is in ends there, the rest of that record reads empty and
    // the end test ends the list. That is just what the bytes before it give on their own.
    if (const std::size_t sub = block.find(kSUB); sub != std::string::npos)
        block.resize(sub);
    const std::string_view bytes = block;
    std::size_t pos = 0;
    // The end test is made only before a record, never between its fields.
    while (pos < bytes.size()) {
        GameStore::FieldPlaces fields;
        for (auto& field : fields)
            field = readField(bytes, pos);
        games.addPlacedGame(games.count() + 1, fields);
    }
}

void appendRecord(std::string& out, const GameFields& fields)
{
    for (const auto& field : fields)
        appendLine(out, field);
}

std::string serialize(const GameList& list)
{
    // Sized once: grown step by step, the five megabytes of a full list would be copied over and over.
    std::string out;
    const std::size_t size = list.textSize() + list.count() * kFieldCount * kLineEnd.size();
    out.reserve(size);
    list.appendFieldLines(out, kLineEnd);
    assert(out.size() == size);
    return out;
}

} // namespace ListFormat
