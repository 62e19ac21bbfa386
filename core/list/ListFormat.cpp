#include "list/ListFormat.h"

#include "list/GameList.h"

#include <cstring>

namespace ListFormat {

namespace {

// A field runs up to the next CR or the end. LF bytes belong to the field.
std::string_view readField(std::string_view bytes, std::size_t& pos)
{
    const std::size_t start = pos;
    const void* cr = std::memchr(bytes.data() + start, kCR, bytes.size() - start);
    pos = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - bytes.data()) : bytes.size();
    const std::string_view field = bytes.substr(start, pos - start);
    // Pass the line end: the CR and one LF right after it.
    if (pos < bytes.size()) {
        ++pos;
        if (pos < bytes.size() && bytes[pos] == kLF)
            ++pos;
    }
    return field;
}

} // namespace

std::vector<GameRecord> parse(std::string_view bytes)
{
    // Reading stops at the first SUB: the field it is in ends there, the rest of that record reads empty and
    // the end test ends the list. That is just what the bytes before it give on their own.
    bytes = bytes.substr(0, bytes.find(kSUB));
    std::vector<GameRecord> games;
    // Records of typical lists take about 50 bytes; a close guess spares most reallocations.
    games.reserve(bytes.size() / 48 + 1);
    std::size_t pos = 0;
    // The end test is made only before a record, never between its fields.
    while (pos < bytes.size()) {
        // The fields are read in order, then each text is built once at its final size.
        std::string_view fields[kFieldCount];
        for (auto& field : fields)
            field = readField(bytes, pos);
        games.push_back(GameRecord{
            games.size() + 1,
            {Text(fields[0]), Text(fields[1]), Text(fields[2]), Text(fields[3]), Text(fields[4])}});
    }
    return games;
}

void appendRecord(std::string& out, const GameFields& fields)
{
    for (const auto& field : fields) {
        out += field;
        out += kCR;
        out += kLF;
    }
}

std::string serialize(const GameList& list)
{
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
