#include "CursorSetTable.h"

#include <array>

namespace {

using enum CursorTarget;

// Windows, lists and check boxes take slot 1 or 5; the buttons that add, confirm or save, the pick lists,
// number fields and the slider 2 or 6; the buttons that close, cancel, delete or change 4 or 7; the about
// window 3 or 7.
constexpr std::array kAssignments = {
    CursorAssignment{"Form1", "", Control, 1, 5},
    CursorAssignment{"Form1", "Image1", Control, 1, 5},
    CursorAssignment{"Form1", "ListView1", Control, 1, 5},
    CursorAssignment{"Form1", "BitBtn2", Control, 2, 6},
    CursorAssignment{"Form1", "BitBtn1", Control, 4, 7},
    CursorAssignment{"Form1", "BitBtn4", Control, 4, 7},
    CursorAssignment{"Form1", "BitBtn3", Control, 4, 7},

    CursorAssignment{"Form2", "", Control, 1, 5},
    CursorAssignment{"Form2", "ListView1", Control, 1, 5},
    CursorAssignment{"Form2", "Chart1", PieSeries, 2, 6},
    CursorAssignment{"Form2", "BitBtn3", Control, 2, 6},
    CursorAssignment{"Form2", "BitBtn1", Control, 4, 7},

    CursorAssignment{"Form3", "", Control, 3, 7},
    CursorAssignment{"Form3", "Button1", Control, 4, 7},

    CursorAssignment{"Form4", "", Control, 1, 5},
    CursorAssignment{"Form4", "SpinEdit1", Control, 2, 6},
    CursorAssignment{"Form4", "ComboBox2", Control, 2, 6},
    CursorAssignment{"Form4", "ListBox1", Control, 2, 6},
    CursorAssignment{"Form4", "BitBtn1", Control, 2, 6},
    CursorAssignment{"Form4", "BitBtn2", Control, 4, 7},

    CursorAssignment{"Form5", "", Control, 1, 5},
    CursorAssignment{"Form5", "CheckBox1", Control, 1, 5},
    CursorAssignment{"Form5", "CheckBox2", Control, 1, 5},
    CursorAssignment{"Form5", "CheckBox3", Control, 1, 5},
    // "Иконка в TaskBar" keeps the standard pointer, which it would otherwise take from its window.
    CursorAssignment{"Form5", "CheckBox4", Control, kStandardArrow, kStandardArrow},
    CursorAssignment{"Form5", "ComboBox1", Control, 2, 6},
    CursorAssignment{"Form5", "ComboBox2", Control, 2, 6},
    CursorAssignment{"Form5", "TrackBar1", Control, 2, 6},
    CursorAssignment{"Form5", "BitBtn1", Control, 2, 6},
    CursorAssignment{"Form5", "BitBtn2", Control, 4, 7},

    CursorAssignment{"Form6", "", Control, 1, 5},
    CursorAssignment{"Form6", "CheckBox1", Control, 1, 5},
    CursorAssignment{"Form6", "CheckBox2", Control, 1, 5},
    CursorAssignment{"Form6", "ComboBox1", Control, 2, 6},
    CursorAssignment{"Form6", "ComboBox2", Control, 2, 6},
    CursorAssignment{"Form6", "ComboBox3", Control, 2, 6},
    CursorAssignment{"Form6", "BitBtn1", Control, 2, 6},
    CursorAssignment{"Form6", "BitBtn2", Control, 4, 7},
};

} // namespace

std::span<const CursorAssignment> cursorAssignments()
{
    return kAssignments;
}
