#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>

// Fonts and colours that several windows share in their designed look.
//
// Every window places its controls the same way: createControls() makes them and placeControls() gives each
// its fixed position and size from the window's design with setGeometry, so a control's place is found in one
// function and reads as in the design. The windows are drawn at fixed sizes over pictures, where a layout
// would only move things off their designed pixels. The two sizeable windows, the main and the statistics
// window, call placeControls() again on every resize and move each control by how far its edge follows the
// window's.
namespace DesignLook {

inline const QColor kNavy(0, 0, 128);
// Input fields of the entry dialogs.
inline const QColor kFieldBlue(184, 208, 240);
// The game list and the genre list.
inline const QColor kListBlue(166, 202, 240);

// Gives an enabled control a colour of its design; disabled, it keeps the style's greyed colour, so that it
// looks disabled.
inline void setEnabledColour(QWidget* control, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
    control->setPalette(palette);
}

// Arial; the metric-compatible Liberation Sans stands in where Arial is not installed.
inline QFont arialFont(bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setBold(bold);
    return font;
}

// Arial at a size in pixels.
inline QFont arial(int pixelSize, bool bold = false)
{
    QFont font = arialFont(bold);
    font.setPixelSize(pixelSize);
    return font;
}

// Arial at a size in points.
inline QFont arialPoints(int pointSize, bool bold = false)
{
    QFont font = arialFont(bold);
    font.setPointSize(pointSize);
    return font;
}

// MS Sans Serif, the windows' own font, where the system has it, else a plain sans of similar width.
inline QFont msSansSerif(bool bold = false)
{
    QFont font;
    font.setFamilies(
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setBold(bold);
    return font;
}

} // namespace DesignLook
