#include "list/GameStore.h"

#include <cassert>
#include <functional>

namespace {

// A small block is never worth compacting.
constexpr std::size_t kCompactionSlack = 64 * 1024;

// Whether the block holds the line end at offset, where the line end ends within the block. A line end is a
// byte or two, so it is compared byte by byte here rather than by a call for every field of the list.
bool holdsAt(std::string_view block, std::size_t offset, std::string_view lineEnd)
{
    for (std::size_t i = 0; i < lineEnd.size(); ++i) {
        if (block[offset + i] != lineEnd[i])
            return false;
    }
    return true;
}

} // namespace

GameRecord GameStore::game(std::size_t index) const
{
    GameRecord record{positions_[index], {}};
    for (const Field f : kFields)
        record.field(f) = Text(field(index, f));
    return record;
}

void GameStore::appendFieldLines(std::string& out, std::string_view lineEnd) const
{
    const std::string_view block = block_;
    // The stretch of the block still to be copied: from its first field's start to its last field's end.
    std::size_t stretchStart = 0;
    std::size_t stretchEnd = 0;
    bool open = false;
    const auto copyStretch = [&] {
        if (open) {
            out += block.substr(stretchStart, stretchEnd - stretchStart);
            out += lineEnd;
        }
    };
    for (const FieldPlaces& places : places_) {
        for (const FieldPlace& place : places) {
            const bool continues =
                open && place.offset == stretchEnd + lineEnd.size() && holdsAt(block, stretchEnd, lineEnd);
            if (!continues) {
                copyStretch();
                stretchStart = place.offset;
                open = true;
            }
            stretchEnd = place.offset + place.length;
        }
    }
    copyStretch();
}

void GameStore::append(std::size_t position, const GameFields& fields)
{
    FieldPlaces places;
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        places[f] = {block_.size(), fields[f].size()};
        block_ += fields[f];
    }
    addPlacedGame(position, places);
}

void GameStore::insert(std::size_t index, std::size_t position, const GameFields& fields)
{
    assert(index <= places_.size());
    // The texts go to the end of the block; only the places take the game's row.
    FieldPlaces places;
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        places[f] = {block_.size(), fields[f].size()};
        block_ += fields[f];
        usedBytes_ += fields[f].size();
    }
    places_.insert(places_.begin() + static_cast<std::ptrdiff_t>(index), places);
    positions_.insert(positions_.begin() + static_cast<std::ptrdiff_t>(index), position);
}

void GameStore::addPlacedGame(std::size_t position, const FieldPlaces& places)
{
    for (const FieldPlace& place : places) {
        assert(place.offset + place.length <= block_.size());
        usedBytes_ += place.length;
    }
    places_.push_back(places);
    positions_.push_back(position);
}

void GameStore::setField(std::size_t index, Field f, std::string_view text)
{
    // An edit stores all five fields; those it left as they were take no new room.
    if (field(index, f) == text)
        return;
    // A text taken from this very block would move away while the block grows.
    const std::less_equal<const char*> notAfter;
    if (notAfter(block_.data(), text.data()) && notAfter(text.data(), block_.data() + block_.size()))
        return setField(index, f, Text(text));
    FieldPlace& place = places_[index][static_cast<std::size_t>(f) - 1];
    usedBytes_ = usedBytes_ - place.length + text.size();
    place = {block_.size(), text.size()};
    block_ += text;
    compactIfSparse();
}

void GameStore::erase(std::size_t index)
{
    for (const FieldPlace& place : places_[index])
        usedBytes_ -= place.length;
    places_.erase(places_.begin() + static_cast<std::ptrdiff_t>(index));
    positions_.erase(positions_.begin() + static_cast<std::ptrdiff_t>(index));
    compactIfSparse();
}

void GameStore::clear()
{
    block_.clear();
    places_.clear();
    positions_.clear();
    usedBytes_ = 0;
}

void GameStore::permuteFields(const std::vector<std::size_t>& order)
{
    assert(order.size() == places_.size());
    // Gathered into a second table: its writes go in order, and each game's places are asked for a few games
    // before they are read.
    constexpr std::size_t kReadAhead = 8;
    std::vector<FieldPlaces>& permuted = gatherRoom_.places;
    permuted.resize(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i + kReadAhead < order.size())
            __builtin_prefetch(&places_[order[i + kReadAhead]]);
        permuted[i] = places_[order[i]];
    }
    places_.swap(permuted);
}

void GameStore::compactIfSparse()
{
    if (block_.size() <= 2 * usedBytes_ + kCompactionSlack)
        return;
    std::string compact;
    compact.reserve(usedBytes_);
    for (FieldPlaces& places : places_) {
        for (FieldPlace& place : places) {
            const std::size_t offset = compact.size();
            compact.append(block_, place.offset, place.length);
            place.offset = offset;
        }
    }
    block_ = std::move(compact);
}
