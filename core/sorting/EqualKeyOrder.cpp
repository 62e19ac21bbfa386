#include "sorting/EqualKeyOrder.h"

#include "sorting/SlotCounter.h"

#include <algorithm>
#include <bit>

namespace {

// A number of turns of a queue of the given length, taken forward (the foremost going behind the others)
// or, where that is shorter, back (the hindmost coming to the front).
struct QueueTurns {
    std::size_t turns;
    std::size_t length;

    // Most steps are short, so seldom a division.
    std::size_t forward() const { return turns < length ? turns : turns % length; }
    std::size_t shorterWay() const { return std::min(forward(), length - forward()); }
};

// A queue kept as it is, in a ring of slots, so that a turn moves games one by one.
class GameQueue {
public:
    explicit GameQueue(std::size_t capacity)
        : slots_(std::bit_ceil(capacity))
        , mask_(slots_.size() - 1)
    {}

    void turn(std::size_t turns)
    {
        if (length_ == 0)
            return;
        const QueueTurns way{turns, length_};
        const std::size_t forward = way.forward();
        if (forward == way.shorterWay()) {
            for (std::size_t i = 0; i < forward; ++i)
                slots_[(front_ + length_ + i) & mask_] = slots_[(front_ + i) & mask_];
            front_ += forward;
        } else {
            const std::size_t back = length_ - forward;
            for (std::size_t i = 1; i <= back; ++i)
                slots_[(front_ - i) & mask_] = slots_[(front_ + length_ - i) & mask_];
            front_ -= back;
        }
    }

    void pushBack(std::size_t game) { slots_[(front_ + length_++) & mask_] = game; }

    void copyTo(std::span<std::size_t> games) const
    {
        for (std::size_t i = 0; i < games.size(); ++i)
            games[i] = slots_[(front_ + i) & mask_];
    }

private:
    std::vector<std::size_t> slots_;
    std::size_t mask_;
    std::size_t front_ = 0;
    std::size_t length_ = 0;
};

// The head of a cycle of the given length after that many turns.
std::size_t turned(std::size_t head, std::size_t turns, std::size_t length)
{
    head += QueueTurns{turns, length}.forward();
    return head >= length ? head - length : head;
}

std::size_t smallerBeforeGame(const EqualKeyGroup& group, std::size_t t)
{
    return group.smallerBefore[group.games[t]];
}

std::size_t movesToPlayOut(const EqualKeyGroup& group)
{
    const std::size_t size = group.games.size();
    std::size_t moves = 0;
    // smallerBefore grows along the group, as its games are in list order.
    for (std::size_t t = 1; t < size; ++t)
        moves += QueueTurns{smallerBeforeGame(group, t) - smallerBeforeGame(group, t - 1), t}.shorterWay();
    return moves + QueueTurns{group.smallerCount - smallerBeforeGame(group, size - 1), size}.shorterWay();
}

} // namespace

void OrderEqualKeys(const EqualKeyGroup& group)
{
    const std::size_t size = group.games.size();
    // Titles are mostly unique: a game alone has no order to work out.
    if (size <= 1)
        return;
    // A step down the slot tree waits for the one before; a game moved round the ring does not.
    constexpr std::size_t kMovesPerTreeStep = 4;
    if (movesToPlayOut(group) <= kMovesPerTreeStep * size * std::bit_width(size))
        PlayOutEqualKeyQueue(group);
    else
        PlaceEqualKeysByInsertions(group);
}

void PlayOutEqualKeyQueue(const EqualKeyGroup& group)
{
    GameQueue queue(group.games.size());
    std::size_t passes = 0;
    for (const std::size_t game : group.games) {
        queue.turn(group.smallerBefore[game] - passes);
        passes = group.smallerBefore[game];
        queue.pushBack(game);
    }
    queue.turn(group.smallerCount - passes);
    queue.copyTo(group.games);
}

// The queue is kept as a cycle with a head, so that a turn is a step of the head and taking in a game is an
// insertion just before the head; the insertion places are resolved at the end, from the last insertion
// back.
void PlaceEqualKeysByInsertions(const EqualKeyGroup& group)
{
    const std::size_t size = group.games.size();
    if (size == 0)
        return;
    std::vector<std::size_t> insertedAt(size);
    std::size_t head = 0;
    std::size_t passes = 0;
    for (std::size_t t = 0; t < size; ++t) {
        const std::size_t reached = smallerBeforeGame(group, t);
        if (t > 0)
            head = turned(head, reached - passes, t);
        passes = reached;
        insertedAt[t] = head;
        head = t > 0 ? head + 1 : 0;
    }
    head = turned(head, group.smallerCount - passes, size);

    SlotCounter freeSlots(size, 1);
    std::vector<std::size_t> cycle(size);
    for (std::size_t t = size; t-- > 0;) {
        const std::size_t slot = freeSlots.takeNth(insertedAt[t]);
        cycle[slot] = group.games[t];
    }
    std::ranges::rotate_copy(cycle, cycle.begin() + static_cast<std::ptrdiff_t>(head), group.games.begin());
}
