#pragma once

#include "list/GameRecord.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The games of a list, stored compactly: every text lies in one block of bytes, and a game is its position
// and the places of its five fields in that block. A list file is read straight into the block and only
// marked where each field lies, so loading builds no text of its own. A replaced field takes new room at the
// end of the block; the block is compacted once more of it lies unused than is in use.
class GameStore {
public:
    struct FieldPlace {
        std::size_t offset = 0;
        std::size_t length = 0;
    };
    using FieldPlaces = std::array<FieldPlace, kFieldCount>;

    std::size_t count() const { return places_.size(); }
    // The bytes of all fields together.
    std::size_t textSize() const { return usedBytes_; }
    bool isEmpty() const { return places_.empty(); }
    std::string_view field(std::size_t index, Field f) const
    {
        const FieldPlace& place = places_[index][static_cast<std::size_t>(f) - 1];
        return std::string_view(block_.data() + place.offset, place.length);
    }
    std::size_t position(std::size_t index) const { return positions_[index]; }
    GameRecord game(std::size_t index) const;
    // Every field of every game in order, each followed by lineEnd. Fields that lie one after the other in
    // the block with lineEnd between them, as a list file read into it leaves them, go out as one copy.
    void appendFieldLines(std::string& out, std::string_view lineEnd) const;

    void append(std::size_t position, const GameFields& fields);
    // Puts a game before the one at index (at the end when index is the count).
    void insert(std::size_t index, std::size_t position, const GameFields& fields);
    void setField(std::size_t index, Field f, std::string_view text);
    void setPosition(std::size_t index, std::size_t position) { positions_[index] = position; }
    void erase(std::size_t index);
    // Removes every game; the room of the block and of the places is kept for the next list.
    void clear();
    void exchangeFields(std::size_t i, std::size_t j) { std::swap(places_[i], places_[j]); }
    // Game i receives the fields that game order[i] had; positions stay where they are.
    void permuteFields(const std::vector<std::size_t>& order);

    // Loading without a copy: the reader empties the store, fills textBlock() with the bytes of a list file
    // and then adds each game by the places of its fields within those bytes.
    std::string& textBlock() { return block_; }
    void addPlacedGame(std::size_t position, const FieldPlaces& places);

private:
    // The table that permuteFields gathers into, kept from sort to sort so that its pages stay in place: a
    // new one, like every large block, takes fresh pages, each faulted in on its first write. A copy of the
    // store starts without it.
    struct GatherRoom {
        GatherRoom() = default;
        GatherRoom(const GatherRoom&) {}
        GatherRoom& operator=(const GatherRoom&) { return *this; }
        GatherRoom(GatherRoom&&) = default;
        GatherRoom& operator=(GatherRoom&&) = default;
        ~GatherRoom() = default;

        std::vector<FieldPlaces> places;
    };

    void compactIfSparse();

    std::string block_;
    std::vector<FieldPlaces> places_;
    std::vector<std::size_t> positions_;
    GatherRoom gatherRoom_;
    // The bytes of the block that some field uses.
    std::size_t usedBytes_ = 0;
};
