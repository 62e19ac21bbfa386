#include "exchange/CsvWriter.h"

#include "exchange/SpreadsheetText.h"
#include "io/AtomicFile.h"
#include "list/GameList.h"
#include "text/Cp1251.h"

namespace CsvWriter {

namespace {

// A field is quoted when it holds a separator of any kind a spreadsheet may guess (comma, semicolon, tab), a
// quote or a line break, or begins or ends with a space, which some spreadsheets would otherwise drop.
bool needsQuotes(const QString& field)
{
    for (const QChar c : field) {
        if (c == u',' || c == u';' || c == u'\t' || c == u'"' || c == u'\r' || c == u'\n')
            return true;
    }
    return !field.isEmpty() && (field.front().isSpace() || field.back().isSpace());
}

void appendField(std::string& out, const QString& text)
{
    const QString field = SpreadsheetText::marked(text);
    if (!needsQuotes(field)) {
        out += field.toUtf8().toStdString();
        return;
    }
    QString quoted = field;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    out += '"';
    out += quoted.toUtf8().toStdString();
    out += '"';
}

void appendRecord(std::string& out, const QStringList& fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ',';
        appendField(out, fields[i]);
    }
    out += "\r\n";
}

} // namespace

const QStringList& columnCaptions()
{
    static const QStringList captions = {QStringLiteral("Игра"), QStringLiteral("Жанр"),
                                         QStringLiteral("Сложность"), QStringLiteral("Дата"),
                                         QStringLiteral("CD")};
    return captions;
}

std::string write(const GameList& list)
{
    std::string out = "\xEF\xBB\xBF";
    appendRecord(out, columnCaptions());
    QStringList fields;
    for (std::size_t i = 0; i < list.count(); ++i) {
        fields.clear();
        for (const Field f : kFields)
            fields.append(Cp1251::toUnicode(list.field(i, f)));
        appendRecord(out, fields);
    }
    return out;
}

IoResult ExportCsvFile(const GameList& list, const QString& path)
{
    return writeFileAtomically(path, write(list));
}

} // namespace CsvWriter
