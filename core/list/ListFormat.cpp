#include "list/ListFormat.h"

#include "list/GameList.h"

#include <cassert>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace ListFormat {

namespace {

// The offset of the first CR at or after from, or the size when there is none. A field is a dozen bytes or
// so: sixteen of them are compared at once, inline, rather than by a call for each field.
std::size_t nextCR(std::string_view bytes, std::size_t from)
{
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi8(kCR);
    while (from + 16 <= bytes.size()) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + from));
        const int found = _mm_movemask_epi8(_mm_cmpeq_epi8(chunk, cr));
        if (found != 0)
            return from + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(found)));
        from += 16;
    }
#endif
    const void* found = std::memchr(bytes.data() + from, kCR, bytes.size() - from);
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data()) : bytes.size();
}

// A field runs up to the next CR or the end. LF bytes belong to the field.
GameStore::FieldPlace readField(std::string_view bytes, std::size_t& pos)
{
    const std::size_t start = pos;
    pos = nextCR(bytes, start);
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
    parseTextBlock(games, games.textBlock().find(kSUB));
}

void parseTextBlock(GameStore& games, std::size_t end)
{
    assert(games.isEmpty());
    std::string& block = games.textBlock();
    assert(end == block.find(kSUB));
    // Reading stops at the first SUB: the field it is in ends there, the rest of that record reads empty and
    // the end test ends the list. That is just what the bytes before it give on their own.
    if (end != std::string::npos)
        block.resize(end);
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
