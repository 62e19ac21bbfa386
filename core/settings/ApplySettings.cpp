/*
 * A single loop over the seven positions, with a switch, turns each byte into one SettingsControls
 * call; the loop index also checks the buffer length, so the first missing position ends it.
 */
#include "settings/ApplySettings.h"

#include "settings/SettingsControls.h"

namespace {

// Only the value 1 switches a setting on.
bool isOn(unsigned char byte)
{
    // Any byte other than 1 counts as off, so 2 or 255 switch the setting off too.
    return byte == 1;
}

// A stored index that its list does not have leaves the list with no chosen item.
int listIndex(unsigned char byte, int count)
{
    // The byte is unsigned and never negative: with count 4, byte 3 gives 3, while 4 or 255 gives
    // -1.
    return byte < count ? byte : -1;
}

} // namespace

QString listIndexOutOfBounds(int index)
{
    return QStringLiteral("List index out of bounds (%1)").arg(index);
}

IoResult applySettingsBytes(std::string_view bytes, SettingsControls& controls)
{
    for (int position = 0; position < SettingsByte::kCount; ++position) {
        if (static_cast<std::size_t>(position) >= bytes.size())
            return IoResult::failure(QString::fromLatin1(kReadBeyondEndOfFile));
        const auto byte = static_cast<unsigned char>(bytes[static_cast<std::size_t>(position)]);
        switch (position) {
        case SettingsByte::kCursorSet:
            controls.chooseCursorSet(listIndex(byte, kCursorSetCount));
            break;
        case SettingsByte::kGridLines:
            controls.setGridLines(isOn(byte));
            break;
        case SettingsByte::kTrayIconIndex:
            // The tray picture has no "none" choice, so a bad number ends the sequence instead of
            // clearing: byte 9 reports "List index out of bounds (9)".
            if (byte >= kTrayPictureCount)
                return IoResult::failure(listIndexOutOfBounds(byte));
            controls.setTrayPicture(byte);
            break;
        case SettingsByte::kTrayIconShown:
            controls.setTrayIconShown(isOn(byte));
            break;
        case SettingsByte::kWindowMaximised:
            controls.setWindowMaximised(isOn(byte));
            break;
        case SettingsByte::kColourScheme:
            controls.chooseColourScheme(listIndex(byte, kColourSchemeCount));
            break;
        case SettingsByte::kTaskbarButtonShown:
            controls.setTaskbarButtonShown(isOn(byte));
            break;
        }
    }
    return IoResult::success();
}
