#pragma once

#include <span>

// What shows a cursor of the set: a control (or the window itself), or the pie of the statistics chart, whose
// cursor shows only while the pointer is over the pie.
enum class CursorTarget { Control, PieSeries };

// The cursor that one control shows in each set, as a slot of CursorSlots.
struct CursorAssignment {
    const char* window;
    // Empty for the window itself: its cursor shows over its background and over the labels and pictures
    // that have no cursor of their own.
    const char* control;
    CursorTarget target;
    int classicSlot;
    int newSlot;
};

// Not a slot: the system's standard arrow, for a control that keeps it in both sets.
inline constexpr int kStandardArrow = 0;

// Every control that a cursor set reaches, in all six windows.
std::span<const CursorAssignment> cursorAssignments();
