#pragma once

#include "io/IoResult.h"

#include <string_view>

class SettingsControls;

// Applies the bytes read from Config.sav in the file's order, each setting right after its byte. Bytes after
// the seventh are not looked at. The first missing byte, or a tray picture number without a picture, ends the
// sequence with its error report; the settings before it stay applied and those after it are not touched.
IoResult applySettingsBytes(std::string_view bytes, SettingsControls& controls);

// The run-time's reports that end the sequence.
inline constexpr char kReadBeyondEndOfFile[] = "Read beyond end of file";
QString listIndexOutOfBounds(int index);
