#pragma once

#include "history/ListStep.h"

#include <deque>
#include <memory>

// The steps made on the list shown since it was loaded, to take back (undo) and make again (redo), the oldest
// dropped beyond the depth. It only keeps them; the list document runs them.
class ListHistory {
public:
    static constexpr std::size_t kDepth = 100;

    explicit ListHistory(std::size_t depth = kDepth);

    // A step that is done; whatever was undone is no longer redone.
    void record(std::unique_ptr<ListStep> step);
    // Another list is shown (a load): its history starts empty.
    void startNew();

    std::size_t size() const { return steps_.size(); }
    // The steps before this index are done; those from it on were undone.
    std::size_t doneCount() const { return done_; }
    ListStep& step(std::size_t index) const { return *steps_[index]; }

    // The step at doneCount() - 1 was taken back, or the one at doneCount() made again.
    void undone() { --done_; }
    void redone() { ++done_; }

private:
    std::size_t depth_;
    std::deque<std::unique_ptr<ListStep>> steps_;
    std::size_t done_ = 0;
};
