#pragma once

#include "history/ListStep.h"

#include <deque>
#include <functional>
#include <memory>

// The undo history of the list shown: the changes made to it since it was loaded, to take back (undo) and
// make again (redo), the oldest dropped beyond the depth. Each undo and redo changes the list and writes its
// file through the list file's writers; when the write fails, the list is put back as it was and the step
// stays where it was, so the history, the list and the file keep together. A sort only reorders the rows that
// the steps name.
class ListHistory {
public:
    static constexpr std::size_t kDepth = 100;

    ListHistory(GameList& list, ListFile& file, std::size_t depth = kDepth);
    ~ListHistory();
    ListHistory(const ListHistory&) = delete;
    ListHistory& operator=(const ListHistory&) = delete;

    // A change that a command has made, to the list and its file; whatever was undone is no longer redone.
    void record(std::unique_ptr<ListStep> step);
    // Another list is shown (a load): its history starts empty.
    void startNew();

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    IoResult undo();
    IoResult redo();

    // Told after every change of what can be undone or redone.
    void setChangeHandler(std::function<void()> handler) { onChanged_ = std::move(handler); }

private:
    void reordered(const std::vector<std::size_t>& order);
    void changed();

    GameList& list_;
    ListFile& file_;
    std::size_t depth_;
    std::deque<std::unique_ptr<ListStep>> steps_;
    // The steps before this index are done; those from it on were undone.
    std::size_t done_ = 0;
    std::function<void()> onChanged_;
};
