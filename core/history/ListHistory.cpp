/*
 * Recording cuts off undone steps, appends, drops the oldest beyond depth_, and marks every kept
 * step done; startNew empties it.
 */
#include "history/ListHistory.h"

ListHistory::ListHistory(std::size_t depth)
    : depth_(depth)
{}

void ListHistory::record(std::unique_ptr<ListStep> step)
{
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    steps_.push_back(std::move(step));
    if (steps_.size() > depth_)
        steps_.pop_front();
    done_ = steps_.size();
}

void ListHistory::startNew()
{
    steps_.clear();
    done_ = 0;
}
