#pragma once

#include "io/IoResult.h"

#include <chrono>
#include <future>

// A write handed to the list writer: its result, once the file has it or has refused it. A write that is
// known at once (written in the foreground, refused before it was queued, or nothing to write) is ready from
// the start.
class PendingWrite {
public:
    // Nothing was written, and nothing had to be.
    static PendingWrite nothing() { return PendingWrite(IoResult::success(), false); }
    static PendingWrite finished(IoResult result) { return PendingWrite(std::move(result), true); }
    explicit PendingWrite(std::shared_future<IoResult> result)
        : result_(std::move(result))
    {}

    bool isFinished() const { return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    // Waits for the write to end.
    const IoResult& result() const { return result_.get(); }
    // Whether the write goes to a file at all; a step that writes nothing leaves the file as it was.
    bool touchesFile() const { return touchesFile_; }

private:
    PendingWrite(IoResult result, bool touchesFile)
        : touchesFile_(touchesFile)
    {
        std::promise<IoResult> promise;
        promise.set_value(std::move(result));
        result_ = promise.get_future().share();
    }

    std::shared_future<IoResult> result_;
    bool touchesFile_ = true;
};
