#pragma once

#include <QString>

// Keeps a spreadsheet from running a field as a formula. A field that begins with "=", "+", "-", "@", a tab
// or a CR is written with a leading apostrophe, the mark by which spreadsheets keep a cell as text; reading
// removes one such apostrophe again. Apostrophes already in front of those characters count as part of what
// is marked, so that a title beginning with "'=" comes back as it was: reading undoes writing for every text.
namespace SpreadsheetText {

QString marked(const QString& field);
QString unmarked(const QString& field);

} // namespace SpreadsheetText
