#pragma once

#include "text/Text.h"

#include <QString>

#include <optional>
#include <string_view>

// Windows-1251, the code page of every file the program reads and writes. Texts stay in it; they become
// Unicode only where a window shows them or takes them from the user.
namespace Cp1251 {

QString toUnicode(std::string_view bytes);

// The most characters of one text that a list or a field of a window shows. A damaged file may hold a line of
// megabytes; the file keeps every byte, the windows show its beginning.
inline constexpr std::size_t kShownLength = 300;

// A text as a window shows it: at most kShownLength characters, followed by "…" when it was cut.
QString toShown(std::string_view bytes);

// The bytes of a text typed by the user, or nothing when a character has no byte in the code page or is a
// control character (CR, LF and SUB would break the list file's lines).
std::optional<Text> fromUnicode(const QString& text);

// Whether the list file can hold this character.
bool canHold(QChar c);

// The bytes of a fixed text written in the source as UTF-8.
Text fromUtf8(std::string_view utf8);

} // namespace Cp1251
