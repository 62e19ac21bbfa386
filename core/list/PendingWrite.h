#pragma once

#include "io/IoResult.h"

#include <chrono>
#include <future>

// A write handed to the list writer: its result, once the file has it or has refused it. A write that is
// known at once (written in the foreground, refused before it was queued, or nothing to write) is finished
// from the start.
class PendingWrite {
public:
    // Nothing was written, and nothing had to be.
    static PendingWrite nothing() { return finished(IoResult::success()); }
    static PendingWrite finished(IoResult result)
    {
        std::promise<IoResult> promise;
        promise.set_value(std::move(result));
        return PendingWrite(promise.get_future().share());
    }
    explicit PendingWrite(std::shared_future<IoResult> result)
        : result_(std::move(result))
    {}

    bool isFinished() const { return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    // Waits for the write to end.
    const IoResult& result() const { return result_.get(); }

private:
    std::shared_future<IoResult> result_;
};
