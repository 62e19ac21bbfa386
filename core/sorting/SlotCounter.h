#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

// Counts per slot with prefix sums and the search for the n-th counted slot, each in O(log size). The tree
// spans a power of two, so the search runs the same steps every time and needs no bounds test.
class SlotCounter {
public:
    SlotCounter(std::size_t size, std::size_t initialCount)
        : tree_(std::bit_ceil(size) + 1, 0)
    {
        const std::size_t span = tree_.size() - 1;
        for (std::size_t i = 1; i <= span; ++i) {
            if (i <= size)
                tree_[i] += initialCount;
            const std::size_t parent = i + lowestBit(i);
            if (parent <= span)
                tree_[parent] += tree_[i];
        }
    }

    void add(std::size_t slot)
    {
        for (std::size_t i = slot + 1; i < tree_.size(); i += lowestBit(i))
            ++tree_[i];
    }

    // The sum of the counts of the slots before slot.
    std::size_t countBefore(std::size_t slot) const
    {
        std::size_t sum = 0;
        for (std::size_t i = slot; i > 0; i -= lowestBit(i))
            sum += tree_[i];
        return sum;
    }

    // Takes away the n-th count (from 0), when every count is 0 or 1 and n is below their sum, and returns
    // its slot. Below the whole tree's sum, the search passes every sum that holds that slot and lowers each
    // as it goes. Written without branches on the counts, which no predictor could guess.
    std::size_t takeNth(std::size_t n)
    {
        --tree_.back();
        std::size_t slot = 0;
        for (std::size_t step = (tree_.size() - 1) / 2; step > 0; step /= 2) {
            std::uint32_t& count = tree_[slot + step];
            const bool within = count <= n;
            n -= within ? count : 0;
            count -= within ? 0 : 1;
            slot += within ? step : 0;
        }
        return slot;
    }

private:
    static std::size_t lowestBit(std::size_t i) { return i & (~i + 1); }

    // Half the room of std::size_t, so that more of the tree stays in the cache.
    std::vector<std::uint32_t> tree_;
};
