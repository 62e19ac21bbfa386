#pragma once

#include <cstddef>

// Told of every change of a GameList, so that a view can follow it without a copy of its own.
class GameListObserver {
public:
    virtual ~GameListObserver() = default;

    virtual void gamesAboutToBeInserted(std::size_t first, std::size_t last) = 0;
    virtual void gamesInserted() = 0;
    virtual void gamesAboutToBeRemoved(std::size_t first, std::size_t last) = 0;
    virtual void gamesRemoved() = 0;
    virtual void listAboutToBeReset() = 0;
    virtual void listReset() = 0;
    // Fields or positions of the games first..last changed.
    virtual void gamesChanged(std::size_t first, std::size_t last) = 0;
    virtual void selectionChanged() = 0;
};
