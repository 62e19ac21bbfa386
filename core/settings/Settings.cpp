/*
 * Encodes Settings into the fixed seven-byte record, writing each field at its SettingsByte
 * position in a string first filled with zeros.
 */
#include "settings/Settings.h"

namespace {

char lowByte(int value)
{
    // Masking keeps only the low eight bits: -1 becomes 255 and 258 becomes 2.
    return static_cast<char>(static_cast<unsigned char>(value & 0xFF));
}

} // namespace

std::string encodeSettings(const Settings& settings)
{
    std::string bytes(SettingsByte::kCount, '\0');
    bytes[SettingsByte::kCursorSet] = lowByte(settings.cursorSet);
    bytes[SettingsByte::kGridLines] = settings.gridLines ? 1 : 0;
    bytes[SettingsByte::kTrayIconIndex] = lowByte(settings.trayIconIndex);
    bytes[SettingsByte::kTrayIconShown] = settings.trayIconShown ? 1 : 0;
    bytes[SettingsByte::kWindowMaximised] = settings.windowMaximised ? 1 : 0;
    bytes[SettingsByte::kColourScheme] = lowByte(settings.colourScheme);
    bytes[SettingsByte::kTaskbarButtonShown] = settings.taskbarButtonShown ? 1 : 0;
    return bytes;
}

std::string defaultSettingsBytes()
{
    // A 1 at every position switches each setting on and picks index 1 of each list, which lies
    // within every list's count.
    return std::string(SettingsByte::kCount, '\x01');
}
