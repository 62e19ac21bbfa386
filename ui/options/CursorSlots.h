#pragma once

#include <QCursor>

#include <array>

// The program's own cursors in numbered slots: 1 to 4 the classic mouse figures, 5 to 7 the new arrows.
class CursorSlots {
public:
    static constexpr int kFirstSlot = 1;
    static constexpr int kLastSlot = 7;

    // Draws the seven cursors from the program's pictures.
    void load();
    bool isLoaded() const { return loaded_; }
    // The cursor in a slot from 1 to 7.
    const QCursor& cursor(int slot) const;

private:
    std::array<QCursor, kLastSlot> cursors_;
    bool loaded_ = false;
};
