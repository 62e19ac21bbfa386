#include "sorting/SortGameList.h"

#include "list/GameList.h"
#include "sorting/EqualKeyOrder.h"
#include "sorting/SlotCounter.h"
#include "text/FoldLatin.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <future>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Eight bytes at once, each Latin small letter a to z turned into its capital and every other byte kept, as
// foldLatin does byte by byte. A byte is a small letter when its high bit is clear and its low seven bits lie
// from 'a' to 'z'; the sums below stay within each byte, so the bytes do not disturb each other.
std::uint64_t foldLatinBytes(std::uint64_t bytes)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHigh = 0x80 * kOnes;
    const std::uint64_t low = bytes & ~kHigh;
    const std::uint64_t fromA = low + (0x80 - 'a') * kOnes;
    const std::uint64_t pastZ = low + (0x80 - 'z' - 1) * kOnes;
    const std::uint64_t small = fromA & ~pastZ & ~bytes & kHigh;
    return bytes - (small >> 2);
}

// The games ordered by their sort keys, and the rank of each key among the different keys. The keys are
// sorted eight bytes at a time, folded as they are read, so that their unsigned bytes order as
// CompareSortKeys does: a range is sorted by the next eight bytes of its keys, read as one number, and only
// the runs that agree there and go on are sorted again by the eight bytes after. Titles of a series share
// long beginnings; each of their bytes is so read once, not in every comparison.
class RankedKeys {
public:
    RankedKeys(const GameList& list, Field key)
        : keys_(list.count())
        , entries_(list.count())
        , rankOf_(list.count())
    {
        for (std::size_t i = 0; i < list.count(); ++i) {
            keys_[i] = list.field(i, key);
            entries_[i] = {0, i};
        }
        sortAndRank();
    }

    // The games in ascending order of their keys; games with equal keys in list order.
    std::vector<std::size_t> order() const
    {
        std::vector<std::size_t> games(entries_.size());
        std::ranges::transform(entries_, games.begin(), &Entry::game);
        return games;
    }

    // For every game, the rank of its key among the different keys: 0 for the smallest.
    const std::vector<std::size_t>& ranks() const { return rankOf_; }
    std::size_t rankCount() const { return rankCount_; }

private:
    static constexpr std::size_t kChunk = sizeof(std::uint64_t);
    static constexpr int kLengthShift = 56;
    static constexpr std::ptrdiff_t kReadAhead = 16;
    // A range this long or longer, with at most kFewChunks different chunks, is sorted by counting them; the
    // table of chunks has room for twice as many, so that a search in it is short.
    static constexpr std::size_t kFewChunksFrom = 256;
    static constexpr std::size_t kFewChunks = 256;
    static constexpr int kChunkSlotBits = 9;
    static constexpr std::size_t kChunkSlots = std::size_t{1} << kChunkSlotBits;

    // Sixteen bytes, so that sorting moves little.
    struct Entry {
        // The key's folded bytes from the depth that its range is sorted at, the first one highest, filled
        // with zero bytes past the end.
        std::uint64_t chunk;
        // How many of those bytes the key has, above the game's index: of two equal chunks, a key that ends
        // sorts before one that goes on, and of two equal keys the earlier game comes first.
        std::uint64_t lengthAndGame;

        std::size_t game() const { return lengthAndGame & ((std::uint64_t{1} << kLengthShift) - 1); }
        std::size_t chunkLength() const { return lengthAndGame >> kLengthShift; }
    };

    // A list this long is sorted by two threads.
    static constexpr std::size_t kTwoThreadsFrom = 2048;

    struct Range {
        std::size_t first;
        std::size_t last;
        std::size_t depth;
    };

    // Room of one thread, kept from range to range.
    struct Scratch {
        std::vector<std::uint16_t> slotOf;
        std::vector<Entry> sorted;
        std::vector<Range> runs;
    };

    void readChunk(Entry& entry, std::size_t depth) const
    {
        const std::size_t game = entry.game();
        const std::string_view key = keys_[game];
        const std::size_t length = key.size() > depth ? std::min(key.size() - depth, kChunk) : 0;
        std::uint64_t value = 0;
        if (length == kChunk) {
            std::memcpy(&value, key.data() + depth, kChunk);
            if constexpr (std::endian::native == std::endian::little)
                value = __builtin_bswap64(value);
        } else if (length > 0) {
            unsigned char ending[kChunk] = {};
            std::memcpy(ending, key.data() + depth, length);
            std::memcpy(&value, ending, kChunk);
            if constexpr (std::endian::native == std::endian::little)
                value = __builtin_bswap64(value);
        }
        entry.chunk = foldLatinBytes(value);
        entry.lengthAndGame = std::uint64_t{length} << kLengthShift | game;
    }

    // Sorts a range by its chunks in two passes over it, when it is long and holds few different chunks, as
    // genres, difficulty levels, disc counts and the beginnings of titles do; false, with nothing done,
    // otherwise. A range holds its games in list order, and equal chunks keep that order, as the sort by
    // chunk and game gives them.
    bool sortByFewChunks(const Range& range, Scratch& scratch)
    {
        const std::size_t size = range.last - range.first;
        if (size < kFewChunksFrom)
            return false;
        struct Slot {
            std::uint64_t chunk = 0;
            // The chunk's length + 1, 0 for a free slot.
            std::size_t lengthMark = 0;
            std::size_t start = 0;
        };
        std::array<Slot, kChunkSlots> slots{};
        std::vector<Slot*> distinct;
        scratch.slotOf.resize(size);
        for (std::size_t i = 0; i < size; ++i) {
            const Entry& entry = entries_[range.first + i];
            const std::size_t lengthMark = entry.chunkLength() + 1;
            std::size_t at = (entry.chunk * 0x9E3779B97F4A7C15 + lengthMark) >> (64 - kChunkSlotBits);
            while (slots[at].lengthMark != 0 &&
                   (slots[at].chunk != entry.chunk || slots[at].lengthMark != lengthMark))
                at = (at + 1) % kChunkSlots;
            if (slots[at].lengthMark == 0) {
                if (distinct.size() == kFewChunks)
                    return false;
                slots[at] = {entry.chunk, lengthMark, 0};
                distinct.push_back(&slots[at]);
            }
            ++slots[at].start;
            scratch.slotOf[i] = static_cast<std::uint16_t>(at);
        }
        std::ranges::sort(distinct, [](const Slot* a, const Slot* b) {
            return a->chunk != b->chunk ? a->chunk < b->chunk : a->lengthMark < b->lengthMark;
        });
        std::size_t start = 0;
        for (Slot* slot : distinct)
            start += std::exchange(slot->start, start);
        scratch.sorted.resize(size);
        for (std::size_t i = 0; i < size; ++i)
            scratch.sorted[slots[scratch.slotOf[i]].start++] = entries_[range.first + i];
        std::ranges::copy(scratch.sorted, entries_.begin() + static_cast<std::ptrdiff_t>(range.first));
        return true;
    }

    static bool sameChunk(const Entry& a, const Entry& b)
    {
        return a.chunk == b.chunk && a.chunkLength() == b.chunkLength();
    }

    // Sorts the whole list. The first level splits it into runs of keys that agree on their first bytes;
    // on a long list, two threads then take the runs of either half. Each run of equal keys is marked where
    // it begins, and the ranks are counted from the marks at the end. Ties are broken by the game's index,
    // which makes the order that of a stable sort.
    void sortAndRank()
    {
        const std::size_t count = entries_.size();
        if (count == 0)
            return;
        equalRunStarts_.assign(count, 0);
        Scratch scratch;
        std::vector<Range> pending;
        sortRange({0, count, 0}, pending, scratch);
        while (pending.size() == 1)
            sortNext(pending, scratch);
        std::future<void> rightSorted;
        if (count >= kTwoThreadsFrom && pending.size() > 1) {
            // The stack holds the leftmost run on top: the runs from its bottom make the right half.
            std::size_t rightHalf = 0;
            std::size_t rightEntries = 0;
            while (rightHalf + 1 < pending.size() && 2 * rightEntries < count) {
                rightEntries += pending[rightHalf].last - pending[rightHalf].first;
                ++rightHalf;
            }
            std::vector<Range> right(pending.begin(),
                                     pending.begin() + static_cast<std::ptrdiff_t>(rightHalf));
            pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(rightHalf));
            rightSorted = std::async(std::launch::async, [this, right = std::move(right)]() mutable {
                Scratch ownScratch;
                sortAll(right, ownScratch);
            });
        }
        sortAll(pending, scratch);
        if (rightSorted.valid())
            rightSorted.get();
        for (std::size_t i = 0; i < count; ++i) {
            rankCount_ += equalRunStarts_[i];
            rankOf_[entries_[i].game()] = rankCount_ - 1;
        }
    }

    void sortNext(std::vector<Range>& pending, Scratch& scratch)
    {
        const Range range = pending.back();
        pending.pop_back();
        sortRange(range, pending, scratch);
    }

    void sortAll(std::vector<Range>& pending, Scratch& scratch)
    {
        while (!pending.empty())
            sortNext(pending, scratch);
    }

    // Sorts a range by the chunks at its depth and puts its runs that need the next bytes on the stack, the
    // leftmost on top.
    void sortRange(const Range& range, std::vector<Range>& pending, Scratch& scratch)
    {
        const auto first = entries_.begin() + static_cast<std::ptrdiff_t>(range.first);
        const auto last = entries_.begin() + static_cast<std::ptrdiff_t>(range.last);
        // After a sort the keys lie scattered in memory: each is asked for a few entries before it is read.
        for (auto entry = first; entry != last; ++entry) {
            if (last - entry > kReadAhead)
                __builtin_prefetch(keys_[(entry + kReadAhead)->game()].data() + range.depth);
            readChunk(*entry, range.depth);
        }
        const auto before = [](const Entry& a, const Entry& b) {
            return a.chunk != b.chunk ? a.chunk < b.chunk : a.lengthAndGame < b.lengthAndGame;
        };
        // Keys that agree on many more bytes, as equal long keys do, leave a run in order level after level.
        if (!std::is_sorted(first, last, before) && !sortByFewChunks(range, scratch))
            std::sort(first, last, before);
        scratch.runs.clear();
        for (std::size_t begin = range.first; begin < range.last;) {
            std::size_t end = begin + 1;
            while (end < range.last && sameChunk(entries_[begin], entries_[end]))
                ++end;
            // A run whose keys all go on is told apart by the next bytes; any other holds equal keys.
            if (end - begin > 1 && entries_[begin].chunkLength() == kChunk)
                scratch.runs.push_back({begin, end, range.depth + kChunk});
            else
                equalRunStarts_[begin] = 1;
            begin = end;
        }
        pending.insert(pending.end(), scratch.runs.rbegin(), scratch.runs.rend());
    }

    std::vector<std::string_view> keys_;
    std::vector<Entry> entries_;
    // 1 where a run of equal keys begins in entries_.
    std::vector<std::uint8_t> equalRunStarts_;
    std::vector<std::size_t> rankOf_;
    std::size_t rankCount_ = 0;
};

} // namespace

int CompareSortKeys(std::string_view a, std::string_view b)
{
    const std::size_t shorter = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < shorter; ++i) {
        const int difference =
            foldLatin(static_cast<unsigned char>(a[i])) - foldLatin(static_cast<unsigned char>(b[i]));
        if (difference != 0)
            return difference;
    }
    const auto difference = static_cast<std::ptrdiff_t>(a.size()) - static_cast<std::ptrdiff_t>(b.size());
    return static_cast<int>(std::clamp<std::ptrdiff_t>(difference, INT_MIN, INT_MAX));
}

std::vector<std::size_t> SortGameList(GameList& list, Field key)
{
    const std::size_t count = list.count();
    const RankedKeys keys(list, key);

    // Ascending by key; each group of equal keys in list order for now.
    std::vector<std::size_t> order = keys.order();
    const std::size_t groupCount = keys.rankCount();
    const std::vector<std::size_t>& groupOf = keys.ranks();

    // Keys all different, as titles mostly are, give the order at once.
    if (groupCount == count) {
        list.permuteFields(order);
        return order;
    }

    // For every game, how many games before it in the list have a smaller key.
    std::vector<std::size_t> smallerBefore(count);
    SlotCounter seen(groupCount, 0);
    for (std::size_t i = 0; i < count; ++i) {
        smallerBefore[i] = seen.countBefore(groupOf[i]);
        seen.add(groupOf[i]);
    }

    for (std::size_t first = 0; first < count;) {
        std::size_t end = first + 1;
        while (end < count && groupOf[order[end]] == groupOf[order[first]])
            ++end;
        OrderEqualKeys({std::span(order).subspan(first, end - first), smallerBefore, first});
        first = end;
    }
    list.permuteFields(order);
    return order;
}
