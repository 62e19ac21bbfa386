#include "ListFormat.h"

#include "GameList.h"

namespace ListFormat {

namespace {

// A field runs up to the next CR or SUB or the end. LF bytes belong to the field.
std::string_view readField(std::string_view bytes, std::size_t& pos) {
    const std::size_t start = pos;
    while (pos < bytes.size() && bytes[pos] != kCR && bytes[pos] != kSUB)
        ++pos;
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
    std::size_t pos = 0;
    // The end test is made only before a record, never between its fields.
    while (pos < bytes.size() && bytes[pos] != kSUB) {
        GameRecord game;
        game.position = games.size() + 1;
        for (auto& field : game.fields)
            field = readField(bytes, pos);
        games.push_back(std::move(game));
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
