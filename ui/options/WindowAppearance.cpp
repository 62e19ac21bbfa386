#include "WindowAppearance.h"

#include "ColourSchemeTable.h"
#include "ControlColours.h"
#include "CursorSetTable.h"
#include "Unit2/PieChart.h"

#include <QApplication>
#include <QWidget>

#include <cassert>
#include <map>

namespace {

constexpr int kClassicCursorSet = 0;

// The program's windows by name, looked up once for a whole table.
class NamedWindows {
public:
    NamedWindows()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            const QString name = window->objectName();
            if (name.startsWith(QLatin1String("Form")))
                windows_.emplace(name, window);
        }
    }

    // The window itself for an empty control name.
    QWidget* control(const char* window, const char* control) const
    {
        const auto found = windows_.find(QLatin1String(window));
        if (found == windows_.end())
            return nullptr;
        if (*control == '\0')
            return found->second;
        return found->second->findChild<QWidget*>(QLatin1String(control));
    }

private:
    std::map<QString, QWidget*> windows_;
};

} // namespace

void WindowAppearance::LoadCursors()
{
    cursors_.load();
}

void WindowAppearance::ApplyCursorSet(int index)
{
    assert(cursors_.isLoaded());
    const NamedWindows windows;
    for (const CursorAssignment& assignment : cursorAssignments()) {
        QWidget* control = windows.control(assignment.window, assignment.control);
        if (!control)
            continue;
        const int slot = index == kClassicCursorSet ? assignment.classicSlot : assignment.newSlot;
        const QCursor cursor = slot == kStandardArrow ? QCursor(Qt::ArrowCursor) : cursors_.cursor(slot);
        if (assignment.target == CursorTarget::PieSeries) {
            if (auto* chart = qobject_cast<PieChart*>(control))
                chart->setPieCursor(cursor);
        } else {
            control->setCursor(cursor);
        }
    }
}

void WindowAppearance::ApplyColourScheme(int index)
{
    if (index < 0 || index >= kColourSchemeCount)
        return;
    const NamedWindows windows;
    // Texts after backgrounds, since a disabled text is drawn from both.
    for (const bool texts : {false, true}) {
        for (const ColourSetting& setting : colourSettings()) {
            if ((setting.property == ColourProperty::Text) != texts)
                continue;
            if (QWidget* control = windows.control(setting.window, setting.control))
                setControlColour(control, setting.property,
                                 colourFromBgr(setting.bgr[static_cast<std::size_t>(index)]));
        }
    }
}
