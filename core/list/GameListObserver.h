#pragma once

#include <cstddef>

// How a GameList tells its owner, the list document, of every change; the document announces each to the
// views. Rows first..last are inclusive.
class GameListObserver {
public:
    virtual ~GameListObserver() = default;

    virtual void gamesAboutToBeInserted(std::size_t first, std::size_t last) = 0;
    virtual void gamesInserted(std::size_t first, std::size_t last) = 0;
    virtual void gamesAboutToBeRemoved(std::size_t first, std::size_t last) = 0;
    virtual void gamesRemoved(std::size_t first, std::size_t last) = 0;
    virtual void listAboutToBeReset() = 0;
    virtual void listReset() = 0;
    // Fields or positions of the games first..last changed in place.
    virtual void gamesChanged(std::size_t first, std::size_t last) = 0;
    // The games first..last changed places among themselves, as a move or a sort does.
    virtual void gamesMoved(std::size_t first, std::size_t last) = 0;
    virtual void selectionChanged() = 0;
};
