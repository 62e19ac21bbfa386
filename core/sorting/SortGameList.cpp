#include "sorting/SortGameList.h"

#include "list/GameList.h"
#include "list/SameTitle.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <numeric>
#include <span>
#include <vector>

namespace {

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

    void remove(std::size_t slot)
    {
        for (std::size_t i = slot + 1; i < tree_.size(); i += lowestBit(i))
            --tree_[i];
    }

    // The sum of the counts of the slots before slot.
    std::size_t countBefore(std::size_t slot) const
    {
        std::size_t sum = 0;
        for (std::size_t i = slot; i > 0; i -= lowestBit(i))
            sum += tree_[i];
        return sum;
    }

    // The slot that holds the n-th count (from 0), when every count is 0 or 1 and n is below their sum.
    // Written without branches on the counts, which no predictor could guess.
    std::size_t findNth(std::size_t n) const
    {
        std::size_t slot = 0;
        for (std::size_t step = (tree_.size() - 1) / 2; step > 0; step /= 2) {
            const std::size_t count = tree_[slot + step];
            const bool within = count <= n;
            slot += within ? step : 0;
            n -= within ? count : 0;
        }
        return slot;
    }

private:
    static std::size_t lowestBit(std::size_t i) { return i & (~i + 1); }

    std::vector<std::size_t> tree_;
};

// The head of a cycle of the given length after that many turns; most steps are short, so seldom a division.
std::size_t turned(std::size_t head, std::size_t turns, std::size_t length)
{
    if (turns >= length)
        turns %= length;
    head += turns;
    return head >= length ? head - length : head;
}

// Puts one group of equal keys, given in list order, into the order that the exchange sort leaves it in.
// That sort places the smaller keys first, one row per pass; seen through the group alone, each such pass
// turns the group's games met so far by one (the foremost goes behind the others), and a game is met after
// the passes for the smaller keys that stand before it in the list. So the group is a queue: it starts with
// the games that have no smaller key before them, and for each of the smallerCount passes it turns by one and
// then takes in, at its end, the games that have exactly that many smaller keys before them. The queue is
// kept as a cycle with a head, so a turn is a step of the head and taking in a game is an insertion just
// before the head; the insertion places are resolved at the end, from the last insertion back. The rule was
// worked out from the exchange sort, and the tests hold the two together on many lists full of ties.
void orderGroup(std::span<std::size_t> group, const std::vector<std::size_t>& smallerBefore,
                std::size_t smallerCount)
{
    const std::size_t size = group.size();
    // Titles are mostly unique: a game alone has no order to work out.
    if (size == 1)
        return;
    std::vector<std::size_t> insertedAt(size);
    std::size_t head = 0;
    std::size_t passes = 0;
    for (std::size_t t = 0; t < size; ++t) {
        // smallerBefore grows along the group, as its games are in list order.
        const std::size_t reached = smallerBefore[group[t]];
        if (t > 0)
            head = turned(head, reached - passes, t);
        passes = reached;
        insertedAt[t] = head;
        head = t > 0 ? head + 1 : 0;
    }
    head = turned(head, smallerCount - passes, size);

    SlotCounter freeSlots(size, 1);
    std::vector<std::size_t> cycle(size);
    for (std::size_t t = size; t-- > 0;) {
        const std::size_t slot = freeSlots.findNth(insertedAt[t]);
        freeSlots.remove(slot);
        cycle[slot] = group[t];
    }
    std::ranges::rotate_copy(cycle, cycle.begin() + static_cast<std::ptrdiff_t>(head), group.begin());
}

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

void SortGameList(GameList& list, Field key)
{
    const std::size_t count = list.count();
    std::vector<std::string_view> keys(count);
    for (std::size_t i = 0; i < count; ++i)
        keys[i] = list.field(i, key);

    // Ascending by key; each group of equal keys in list order for now.
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(
        order, [&keys](std::size_t a, std::size_t b) { return CompareSortKeys(keys[a], keys[b]) < 0; });
    std::vector<std::size_t> groupOf(count);
    std::size_t groupCount = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && CompareSortKeys(keys[order[i - 1]], keys[order[i]]) != 0)
            ++groupCount;
        groupOf[order[i]] = groupCount;
    }

    // For every game, how many games before it in the list have a smaller key.
    std::vector<std::size_t> smallerBefore(count);
    SlotCounter seen(groupCount + 1, 0);
    for (std::size_t i = 0; i < count; ++i) {
        smallerBefore[i] = seen.countBefore(groupOf[i]);
        seen.add(groupOf[i]);
    }

    for (std::size_t first = 0; first < count;) {
        std::size_t end = first + 1;
        while (end < count && groupOf[order[end]] == groupOf[order[first]])
            ++end;
        orderGroup(std::span(order).subspan(first, end - first), smallerBefore, first);
        first = end;
    }
    list.permuteFields(order);
}
