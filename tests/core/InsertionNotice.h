#pragma once

#include "list/GameListObserver.h"

#include <functional>

// Hears the rows that a GameList inserts and a whole list put in place, as the list document does, and
// nothing else.
class InsertionNotice final : public GameListObserver {
public:
    explicit InsertionNotice(
        std::function<void(std::size_t first, std::size_t last)> inserted,
        std::function<void()> reset = [] {})
        : inserted_(std::move(inserted))
        , reset_(std::move(reset))
    {}

    void gamesAboutToBeInserted(std::size_t, std::size_t) override {}
    void gamesInserted(std::size_t first, std::size_t last) override { inserted_(first, last); }
    void gamesAboutToBeRemoved(std::size_t, std::size_t) override {}
    void gamesRemoved(std::size_t, std::size_t) override {}
    void listAboutToBeReset() override {}
    void listReset() override { reset_(); }
    void gamesChanged(std::size_t, std::size_t) override {}
    void gamesMoved(std::size_t, std::size_t) override {}
    void selectionChanged() override {}

private:
    std::function<void(std::size_t, std::size_t)> inserted_;
    std::function<void()> reset_;
};
