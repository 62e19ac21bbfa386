#pragma once

#include <string>

// The seven preferences of Config.sav, one byte each, in the file's order. No header, no separator.
namespace SettingsByte {
inline constexpr int kCursorSet = 0;
inline constexpr int kGridLines = 1;
inline constexpr int kTrayIconIndex = 2;
inline constexpr int kTrayIconShown = 3;
inline constexpr int kWindowMaximised = 4;
inline constexpr int kColourScheme = 5;
inline constexpr int kTaskbarButtonShown = 6;
inline constexpr int kCount = 7;
} // namespace SettingsByte

// The lists the settings choose from.
inline constexpr int kCursorSetCount = 2;
inline constexpr int kColourSchemeCount = 4;
inline constexpr int kTrayPictureCount = 7;

// The settings as the settings window's controls hold them. A list with no chosen item has the index -1.
struct Settings {
    int cursorSet = -1;
    bool gridLines = false;
    int trayIconIndex = 0;
    bool trayIconShown = true;
    bool windowMaximised = false;
    int colourScheme = -1;
    bool taskbarButtonShown = true;

    bool operator==(const Settings&) const = default;
};

// The seven bytes that store the settings: switches as 0 or 1, indexes as their low byte (-1 gives 255).
std::string encodeSettings(const Settings& settings);

// What a settings file is created with: seven bytes of value 1.
std::string defaultSettingsBytes();
