#pragma once

#include <QString>

// Keeps a spreadsheet from taking a field for anything but text. A field is written with a leading
// apostrophe, the mark by which spreadsheets keep a cell as text, when it begins with "=", "+", "-", "@", a
// tab or a CR (a spreadsheet would run it as a formula), or when a spreadsheet would read it as a number,
// a percentage, a fraction, a time, a date or a truth value and save it back changed: "007" as 7, "1/2" as a
// date, "50%" as 50.00%, "12:30" as 12:30:00 PM. Plain whole numbers ("2", "2004") come back as they went
// and stay unmarked, as do dates of the list's own form dd.mm.yyyy, which a spreadsheet shows as dates.
// Reading removes one such apostrophe again. Apostrophes already in front count as part of what is marked,
// so that a title beginning with "'=" or "'007" comes back as it was: reading undoes writing for every text.
namespace SpreadsheetText {

QString marked(const QString& field);
QString unmarked(const QString& field);

} // namespace SpreadsheetText
