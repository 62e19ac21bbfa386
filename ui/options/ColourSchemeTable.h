#pragma once

#include "settings/Settings.h"

#include <QColor>

#include <array>
#include <cstdint>
#include <span>

// The colours of a control that a scheme sets.
enum class ColourProperty {
    // The fill of an edit box, list, list view, combo box or check box.
    Background,
    // The colour of the control's font.
    Text,
    // The drop shadow of a shadowed label.
    Shadow,
    // The filled portion of a gauge.
    FilledPart,
};

// One colour of one control in each of the four schemes, as 0xBBGGRR numbers (blue in the high byte), the
// form in which the schemes were drawn up.
struct ColourSetting {
    const char* window;
    const char* control;
    ColourProperty property;
    std::array<std::uint32_t, kColourSchemeCount> bgr;
};

// Every colour that the schemes set, in all six windows; each scheme sets all of them.
std::span<const ColourSetting> colourSettings();

inline QColor colourFromBgr(std::uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}
