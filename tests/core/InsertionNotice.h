#pragma once

#include "list/GameListObserver.h"

#include <functional>

// Hears the rows that a GameList inserts, as the list document does, and nothing else.
class InsertionNotice final : public GameListObserver {
public:
    explicit InsertionNotice(std::function<void(std::size_t first, std::size_t last)> inserted)
        : inserted_(std::move(inserted))
    {}

    void gamesAboutToBeInserted(std::size_t, std::size_t) override {}
    void gamesInserted(std::size_t first, std::size_t last) override { inserted_(first, last); }
    void gamesAboutToBeRemoved(std::size_t, std::size_t) override {}
    void gamesRemoved(std::size_t, std::size_t) override {}
    void listAboutToBeReset() override {}
    void listReset() override {}
    void gamesChanged(std::size_t, std::size_t) override {}
    void gamesMoved(std::size_t, std::size_t) override {}
    void selectionChanged() override {}

private:
    std::function<void(std::size_t, std::size_t)> inserted_;
};
