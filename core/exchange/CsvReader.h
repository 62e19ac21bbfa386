#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>
#include <vector>

// Reads a spreadsheet saved as CSV: fields parted by commas or by semicolons, quoted with double quotes (a
// doubled quote inside stands for one), records ended by CR LF, LF or CR, a line break inside quotes kept in
// the field. A first line "sep=X", which Excel writes and honours, names the separator and is no record. Any
// bytes read as some table; what is not well formed is taken as it stands.
namespace CsvReader {

// The text of the file: UTF-8 after a byte order mark or when the bytes are valid UTF-8, Windows-1251
// otherwise, as older spreadsheets in Russian save it.
QString decode(std::string_view bytes);

// The separator of the first record, outside quotes: a semicolon when it holds more of them than commas.
QChar separatorOf(const QString& text);

// The separator that a first line "sep=X" names (any case, quoted or not, followed by nothing but more of the
// separator or spaces), with the length of that line and its line end; nothing when the text has no such
// line.
struct SeparatorLine {
    QChar separator;
    qsizetype length = 0;
};
std::optional<SeparatorLine> separatorLineOf(const QString& text);

// The records of the text, each a list of its fields. Empty lines are no records.
std::vector<QStringList> parse(const QString& text);
std::vector<QStringList> parse(QStringView text, QChar separator);

// Both steps at once.
std::vector<QStringList> read(std::string_view bytes);

} // namespace CsvReader
