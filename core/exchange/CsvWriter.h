#pragma once

#include "io/IoResult.h"

#include <QString>
#include <QStringList>

#include <string>

class GameList;

// The list as a spreadsheet opens it: CSV with commas and CR LF line ends, UTF-8 after a byte order mark (by
// which spreadsheet programs know the encoding of Russian titles), a header of the five column captions, then
// one game a record in list order. A field that a spreadsheet would run as a formula or turn into a number,
// date or time of its own is marked as text.
namespace CsvWriter {

// The captions of the header, in field order, as the import also recognises them.
const QStringList& columnCaptions();

std::string write(const GameList& list);

// Writes the list to path, replacing the file in one step.
IoResult ExportCsvFile(const GameList& list, const QString& path);

} // namespace CsvWriter
