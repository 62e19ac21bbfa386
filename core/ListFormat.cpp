#include "ListFormat.h"

#include "GameList.h"

#include <cstring>

namespace ListFormat {

namespace {

// A field runs up to the next CR or SUB or the end. LF bytes belong to the field.
std::string_view readField(std::string_view bytes, std::size_t& pos) {
    const std::size_t start = pos;
    const char* begin = bytes.data() + start;
    const std::size_t rest = bytes.size() - start;
    // SUB bytes are rare: look for the CR first, then for a SUB before it.
    const void* cr = std::memchr(begin, kCR, rest);
    const std::size_t lineLength = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - begin) : rest;
    const void* sub = std::memchr(begin, kSUB, lineLength);
    pos = start + (sub ? static_cast<std::size_t>(static_cast<const char*>(sub) - begin) : lineLength);
    const std::string_view field = bytes.substr(start, pos - start);
    // Pass the line end: the CR and one LF right after it. A SUB is not passed, so the rest of the record
    // reads empty and the list ends there.
    if (pos < bytes.size() && bytes[pos] == kCR) {
        ++pos;
        if (pos < bytes.size() && bytes[pos] == kLF)
            ++pos;
    }
    return field;
}

} // namespace

std::vector<GameRecord> parse(std::string_view bytes) {
    std::vector<GameRecord> games;
    // Records of typical lists take about 50 bytes; a close guess spares most reallocations.
    games.reserve(bytes.size() / 48 + 1);
    std::size_t pos = 0;
    // The end test is made only before a record, never between its fields.
    while (pos < bytes.size() && bytes[pos] != kSUB) {
        GameRecord& game = games.emplace_back();
        game.position = games.size();
        for (auto& field : game.fields)
            field = readField(bytes, pos);
    }
    return games;
}

void appendRecord(std::string& out, const GameFields& fields) {
    for (const auto& field : fields) {
        out += field;
        out += kCR;
        out += kLF;
    }
}

std::string serialize(const GameList& list) {
    std::size_t size = 0;
    for (std::size_t i = 0; i < list.count(); ++i) {
        for (const auto& field : list.game(i).fields)
            size += field.size() + 2;
    }
    std::string out;
    out.reserve(size);
    for (std::size_t i = 0; i < list.count(); ++i)
        appendRecord(out, list.game(i).fields);
    return out;
}

} // namespace ListFormat
