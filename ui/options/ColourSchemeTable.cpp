/*
 * Holds every colour that the schemes put on controls as one constant table. Each row names a
 * window and a control by the names the windows create them with (TForm6 names itself Form6 and
 * its title field Edit1), then the property to set and one value per scheme, in scheme order.
 * colourFromBgr turns one value into a QColor: 0x123456 gives red 0x56, green 0x34 and blue 0x12.
 * Rows are grouped by window, and within a window each control's Background row comes before its
 * Text row.
 */
#include "ColourSchemeTable.h"

namespace {

using enum ColourProperty;

// By scheme: 0 "Стандартная", 1 "Чёрно - жёлтая", 2 "Чёрно - зелёная", 3 "Чёрно - белая".
constexpr std::array kSettings = {
    // Main window.
    ColourSetting{"Form1", "ListView1", Background, {0xF0CAA6, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form1", "ListView1", Text, {0x000000, 0x01DEFE, 0x00FF80, 0xFFFFFF}},
    ColourSetting{"Form1", "RxLabel1", Text, {0xFFFFFF, 0x01DEFE, 0x00FF00, 0xFFFFFF}},
    ColourSetting{"Form1", "RxLabel1", Shadow, {0x000000, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form1", "BitBtn1", Text, {0x800000, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form1", "BitBtn2", Text, {0x800000, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form1", "BitBtn3", Text, {0x800000, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form1", "BitBtn4", Text, {0x800000, 0x000000, 0x000000, 0x000000}},

    // Statistics window.
    ColourSetting{"Form2", "ListView1", Background, {0xF0CAA6, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form2", "ListView1", Text, {0x000000, 0x01DEFE, 0x00FF80, 0xFFFFFF}},
    ColourSetting{"Form2", "Gauge1", FilledPart, {0xFF8000, 0x00FFFF, 0x00FF80, 0xFFFFFF}},
    ColourSetting{"Form2", "BitBtn1", Text, {0x800000, 0x000000, 0x000000, 0x000000}},

    // About window.
    ColourSetting{"Form3", "Edit1", Background, {0xF0D0B8, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form3", "Edit1", Text, {0x000000, 0x01DEFE, 0x00FF80, 0xFFFFFF}},
    ColourSetting{"Form3", "RxLabel5", Text, {0x800000, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form3", "RxLabel3", Text, {0x800000, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form3", "Label1", Text, {0xCE2704, 0x000000, 0x000000, 0x000000}},

    // Edit-game dialog.
    ColourSetting{"Form4", "Edit1", Background, {0xF0D0B8, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form4", "Edit3", Background, {0xF0D0B8, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form4", "ComboBox2", Background, {0xF0D0B8, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form4", "SpinEdit1", Background, {0xF0D0B8, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form4", "SpinEdit2", Background, {0xF0D0B8, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form4", "ListBox1", Background, {0xF0D0B8, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form4", "Edit1", Text, {0x800000, 0x01DEFE, 0x00FF80, 0xFFFFFF}},
    ColourSetting{"Form4", "Edit3", Text, {0x800000, 0x01DEFE, 0x00FF80, 0xFFFFFF}},
    ColourSetting{"Form4", "ComboBox2", Text, {0x800000, 0x01DEFE, 0x00FF80, 0xFFFFFF}},
    ColourSetting{"Form4", "SpinEdit1", Text, {0x800000, 0x01DEFE, 0x00FF80, 0xFFFFFF}},
    ColourSetting{"Form4", "SpinEdit2", Text, {0x800000, 0x01DEFE, 0x00FF80, 0xFFFFFF}},
    ColourSetting{"Form4", "ListBox1", Text, {0x000000, 0x01DEFE, 0x00FF80, 0xFFFFFF}},
    ColourSetting{"Form4", "BitBtn1", Text, {0x800000, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form4", "BitBtn2", Text, {0x800000, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form4", "RxLabel1", Text, {0xFFFF00, 0x00FFFF, 0x00FF00, 0xFFFFFF}},
    ColourSetting{"Form4", "RxLabel2", Text, {0xFFFF00, 0x00FFFF, 0x00FF00, 0xFFFFFF}},
    ColourSetting{"Form4", "RxLabel3", Text, {0xFFFF00, 0x00FFFF, 0x00FF00, 0xFFFFFF}},
    ColourSetting{"Form4", "RxLabel4", Text, {0xFFFF00, 0x00FFFF, 0x00FF00, 0xFFFFFF}},
    ColourSetting{"Form4", "RxLabel5", Text, {0xFFFF00, 0x00FFFF, 0x00FF00, 0xFFFFFF}},
    ColourSetting{"Form4", "RxLabel6", Text, {0xFFFF00, 0x00FFFF, 0x00FF00, 0xFFFFFF}},
    ColourSetting{"Form4", "RxLabel1", Shadow, {0x000000, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form4", "RxLabel2", Shadow, {0x000000, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form4", "RxLabel3", Shadow, {0x000000, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form4", "RxLabel4", Shadow, {0x000000, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form4", "RxLabel5", Shadow, {0x000000, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form4", "RxLabel6", Shadow, {0x000000, 0x000000, 0x000000, 0x000000}},

    // Add-game dialog.
    ColourSetting{"Form6", "Edit1", Background, {0xF0D0B8, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form6", "Edit2", Background, {0xF0D0B8, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form6", "ComboBox1", Background, {0xF0D0B8, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form6", "ComboBox2", Background, {0xF0D0B8, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form6", "ComboBox3", Background, {0xF0D0B8, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form6", "Edit3", Background, {0xF0D0B8, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form6", "SpinEdit1", Background, {0xF0D0B8, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form6", "Edit1", Text, {0x800000, 0x01DEFE, 0x00FF80, 0xFFFFFF}},
    ColourSetting{"Form6", "Edit2", Text, {0x800000, 0x01DEFE, 0x00FF80, 0xFFFFFF}},
    ColourSetting{"Form6", "ComboBox1", Text, {0x800000, 0x01DEFE, 0x00FF80, 0xFFFFFF}},
    ColourSetting{"Form6", "ComboBox2", Text, {0x800000, 0x01DEFE, 0x00FF80, 0xFFFFFF}},
    ColourSetting{"Form6", "ComboBox3", Text, {0x800000, 0x01DEFE, 0x00FF80, 0xFFFFFF}},
    ColourSetting{"Form6", "Edit3", Text, {0x800000, 0x01DEFE, 0x00FF80, 0xFFFFFF}},
    ColourSetting{"Form6", "SpinEdit1", Text, {0x800000, 0x01DEFE, 0x00FF80, 0xFFFFFF}},
    ColourSetting{"Form6", "CheckBox1", Text, {0xC53112, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form6", "CheckBox2", Text, {0xC53112, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form6", "BitBtn1", Text, {0x800000, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form6", "BitBtn2", Text, {0x800000, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form6", "Label4", Text, {0xC53112, 0x00FFFF, 0x00FF00, 0xFFFFFF}},
    ColourSetting{"Form6", "RxLabel1", Text, {0xC53112, 0x00FFFF, 0x00FF00, 0xFFFFFF}},
    ColourSetting{"Form6", "RxLabel2", Text, {0xC53112, 0x00FFFF, 0x00FF00, 0xFFFFFF}},
    ColourSetting{"Form6", "RxLabel3", Text, {0xC53112, 0x00FFFF, 0x00FF00, 0xFFFFFF}},
    ColourSetting{"Form6", "RxLabel4", Text, {0xC53112, 0x00FFFF, 0x00FF00, 0xFFFFFF}},
    ColourSetting{"Form6", "RxLabel5", Text, {0xC53112, 0x00FFFF, 0x00FF00, 0xFFFFFF}},
    ColourSetting{"Form6", "RxLabel1", Shadow, {0xFFFFFF, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form6", "RxLabel2", Shadow, {0xFFFFFF, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form6", "RxLabel3", Shadow, {0xFFFFFF, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form6", "RxLabel4", Shadow, {0xFFFFFF, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form6", "RxLabel5", Shadow, {0xFFFFFF, 0x000000, 0x000000, 0x000000}},

    // Settings window.
    ColourSetting{"Form5", "ComboBox1", Background, {0xE7B48D, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form5", "ComboBox2", Background, {0xE7B48D, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form5", "CheckBox1", Background, {0xE7B48D, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form5", "CheckBox2", Background, {0xE7B48D, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form5", "CheckBox3", Background, {0xE7B48D, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form5", "CheckBox4", Background, {0xE7B48D, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form5", "ComboBox1", Text, {0x800000, 0x01DEFE, 0x00FF80, 0xFFFFFF}},
    ColourSetting{"Form5", "ComboBox2", Text, {0x800000, 0x01DEFE, 0x00FF80, 0xFFFFFF}},
    ColourSetting{"Form5", "CheckBox1", Text, {0x800000, 0x01DEFE, 0x00FF80, 0xFFFFFF}},
    ColourSetting{"Form5", "CheckBox2", Text, {0x800000, 0x01DEFE, 0x00FF80, 0xFFFFFF}},
    ColourSetting{"Form5", "CheckBox3", Text, {0x800000, 0x01DEFE, 0x00FF80, 0xFFFFFF}},
    ColourSetting{"Form5", "CheckBox4", Text, {0x800000, 0x01DEFE, 0x00FF80, 0xFFFFFF}},
    ColourSetting{"Form5", "RxLabel1", Text, {0x800000, 0x01DEFE, 0x00FF80, 0xFFFFFF}},
    ColourSetting{"Form5", "RxLabel2", Text, {0x800000, 0x01DEFE, 0x00FF80, 0xFFFFFF}},
    ColourSetting{"Form5", "RxLabel4", Text, {0x800000, 0x01DEFE, 0x00FF80, 0xFFFFFF}},
    ColourSetting{"Form5", "RxLabel5", Text, {0x800000, 0x01DEFE, 0x00FF80, 0xFFFFFF}},
    ColourSetting{"Form5", "RxLabel1", Shadow, {0xFFFFFF, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form5", "RxLabel2", Shadow, {0xFFFFFF, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form5", "RxLabel4", Shadow, {0xFFFFFF, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form5", "RxLabel5", Shadow, {0xFFFFFF, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form5", "BitBtn1", Text, {0x800000, 0x000000, 0x000000, 0x000000}},
    ColourSetting{"Form5", "BitBtn2", Text, {0x800000, 0x000000, 0x000000, 0x000000}},
};
// Checks the row count when compiling, so adding or dropping a row breaks the build until this
// number is changed. The 94 rows are 8 for the main window, 4 for statistics, 5 for about, 26 for
// the edit dialog, 29 for the add dialog and 22 for settings. A row listing more values than
// kColourSchemeCount does not compile either. What the compiler cannot see is whether a row suits
// its control's kind: setControlColour asserts that a shadowed label gets only Text or Shadow,
// that FilledPart goes to a progress bar, and that Background never names a push button or plain
// label.
static_assert(kSettings.size() == 94);

} // namespace

// Returns the table as a read-only span in row order. Row order matters when the rows are applied
// one after another. setControlColour takes a Text colour's disabled shade from the control's
// disabled ground as it stands at that moment. So a control's text blends with the fill that its
// earlier Background row has just given it.
std::span<const ColourSetting> colourSettings()
{
    // kSettings has static storage, so the span points at data that lives for the whole run and
    // never dangles. Converting the std::array to a std::span copies no rows. The names in the
    // rows are string literals, so their pointers stay valid as well.
    return kSettings;
}
