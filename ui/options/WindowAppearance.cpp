/*
 * Applies a cursor set or a colour scheme to the controls of all six windows. It walks the tables
 * from CursorSetTable and ColourSchemeTable and finds each named control through control().
 * reachWindows fills five windows; the settings window registers itself while it is built, and a
 * window not yet registered is skipped. LoadCursors must run before ApplyCursorSet.
 */
#include "WindowAppearance.h"

#include "ColourSchemeTable.h"
#include "ControlColours.h"
#include "CursorSetTable.h"
#include "Unit1/TForm1.h"
#include "Unit2/PieChart.h"
#include "Unit2/TForm2.h"
#include "Unit4/TForm4.h"
#include "Unit6/TForm6.h"
#include "options/TForm5.h"
#include "unit3/TForm3.h"

#include <algorithm>
#include <cassert>
#include <string_view>

namespace {

constexpr int kClassicCursorSet = 0;
// The names that the tables give the windows, in the order of windows_.
constexpr std::array<std::string_view, 6> kWindowNames{"Form1", "Form2", "Form3", "Form4", "Form5", "Form6"};

} // namespace

void WindowAppearance::reachWindows(const Windows& windows)
{
    windows_[0] = windows.form1;
    windows_[1] = windows.form2;
    windows_[2] = windows.form3;
    windows_[3] = windows.form4;
    windows_[5] = windows.form6;
}

void WindowAppearance::reachSettingsWindow(TForm5& settings)
{
    windows_[4] = &settings;
}

QWidget* WindowAppearance::control(const char* window, const char* control) const
{
    // The table's name gives the index: "Form3" is found at position 2 and reads windows_[2].
    const auto named = std::find(kWindowNames.begin(), kWindowNames.end(), window);
    assert(named != kWindowNames.end());
    if (named == kWindowNames.end())
        return nullptr;
    QWidget* found = windows_[static_cast<std::size_t>(named - kWindowNames.begin())];
    // An empty control name stands for the window itself.
    if (!found || *control == '\0')
        return found;
    // findChild searches every descendant by object name. A name that is not found gives nullptr,
    // and callers skip it.
    return found->findChild<QWidget*>(QLatin1String(control));
}

void WindowAppearance::LoadCursors()
{
    cursors_.load();
}

void WindowAppearance::ApplyCursorSet(int index)
{
    assert(cursors_.isLoaded());
    for (const CursorAssignment& assignment : cursorAssignments()) {
        QWidget* control = this->control(assignment.window, assignment.control);
        if (!control)
            continue;
        // Index 0 picks the classic slot and any other index the new one; for Form5's BitBtn2 that
        // is slot 4 or 7.
        const int slot = index == kClassicCursorSet ? assignment.classicSlot : assignment.newSlot;
        const QCursor cursor = slot == kStandardArrow ? QCursor(Qt::ArrowCursor) : cursors_.cursor(slot);
        if (assignment.target == CursorTarget::PieSeries) {
            // Only a PieChart takes the cursor, and it goes to the pie, not to the whole chart
            // widget.
            if (auto* chart = qobject_cast<PieChart*>(control))
                chart->setPieCursor(cursor);
        } else {
            control->setCursor(cursor);
        }
    }
}

void WindowAppearance::ApplyColourScheme(int index)
{
    // Any index outside the table, including -1 from a list with nothing chosen, changes nothing.
    if (index < 0 || index >= kColourSchemeCount)
        return;
    // Texts after backgrounds, since a disabled text is drawn from both.
    for (const bool texts : {false, true}) {
        for (const ColourSetting& setting : colourSettings()) {
            if ((setting.property == ColourProperty::Text) != texts)
                continue;
            if (QWidget* control = this->control(setting.window, setting.control))
                setControlColour(control, setting.property,
                                 colourFromBgr(setting.bgr[static_cast<std::size_t>(index)]));
        }
    }
}
