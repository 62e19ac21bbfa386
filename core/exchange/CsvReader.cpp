/*
 * Turns a CSV file's bytes into records of fields. decode picks the encoding, separatorLineOf
 * reads an Excel "sep=" first line, separatorOf otherwise counts separators in the first record,
 * and parse splits the text in one pass with a quote state. read runs them in that order and
 * starts parsing past the "sep=" line's length.
 */
#include "exchange/CsvReader.h"

#include "text/Cp1251.h"

#include <QStringDecoder>

#include <algorithm>

namespace CsvReader {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr QChar kQuote = u'"';

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

} // namespace

QString decode(std::string_view bytes)
{
    // After a byte order mark the bytes are taken as UTF-8 without checking them.
    if (bytes.starts_with(kUtf8Mark)) {
        bytes.remove_prefix(kUtf8Mark.size());
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    // The stateful decoder reports invalid sequences, and any error sends the whole file to
    // Windows-1251.
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!utf8.hasError())
        return text;
    return Cp1251::toUnicode(bytes);
}

QChar separatorOf(const QString& text)
{
    int commas = 0;
    int semicolons = 0;
    bool quoted = false;
    // Each quote flips the state, so a doubled quote inside a field leaves it quoted. Counting
    // ends at the first line end outside quotes.
    for (const QChar c : text) {
        if (c == kQuote)
            quoted = !quoted;
        else if (!quoted && isLineEnd(c))
            break;
        else if (!quoted && c == u',')
            ++commas;
        else if (!quoted && c == u';')
            ++semicolons;
    }
    // A tie, including a record with neither, gives a comma: "a;b,c" counts one of each and gives
    // ','.
    return semicolons > commas ? u';' : u',';
}

std::optional<SeparatorLine> separatorLineOf(const QString& text)
{
    QStringView line(text);
    const qsizetype end = std::find_if(text.begin(), text.end(), isLineEnd) - text.begin();
    line = line.left(end);
    const bool quoted = line.startsWith(kQuote);
    if (quoted)
        line = line.mid(1);
    const QStringView kName(u"sep=");
    if (!line.startsWith(kName, Qt::CaseInsensitive) || line.size() <= kName.size())
        return std::nullopt;
    const QChar separator = line[kName.size()];
    line = line.mid(kName.size() + 1);
    // For "\"sep=;\"" the closing quote is dropped here, leaving nothing after the separator,
    // which passes.
    if (quoted && line.startsWith(kQuote))
        line = line.mid(1);
    if (separator == kQuote || separator == u' ' ||
        !std::all_of(line.begin(), line.end(), [&](QChar c) { return c == separator || c == u' '; }))
        return std::nullopt;
    // The length also covers one CR, LF or CR LF, so parsing begins at the next record.
    qsizetype length = end;
    if (length < text.size() && text[length] == u'\r')
        ++length;
    if (length < text.size() && text[length] == u'\n')
        ++length;
    return SeparatorLine{separator, length};
}

std::vector<QStringList> parse(const QString& text)
{
    return parse(text, separatorOf(text));
}

std::vector<QStringList> parse(QStringView text, QChar separator)
{
    std::vector<QStringList> records;
    QStringList record;
    QString field;
    bool inQuotes = false;
    // Whether the field began with a quote: a quoted empty field makes a record of an otherwise empty line.
    bool wasQuoted = false;

    const auto endField = [&] {
        record.append(field);
        field.clear();
        wasQuoted = false;
    };
    const auto endRecord = [&] {
        // A line with no text and no quote adds no record, but "" gives a record of one empty
        // field.
        const bool emptyLine = record.isEmpty() && field.isEmpty() && !wasQuoted;
        endField();
        if (!emptyLine)
            records.push_back(record);
        record.clear();
    };

    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            if (c != kQuote)
                field.append(c);
            else if (i + 1 < size && text[i + 1] == kQuote)
                field.append(text[++i]);
            else
                inQuotes = false;
        } else if (c == kQuote && field.isEmpty() && !wasQuoted) {
            inQuotes = true;
            wasQuoted = true;
        } else if (c == separator) {
            endField();
        } else if (isLineEnd(c)) {
            // CR LF counts as one line end.
            if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n')
                ++i;
            endRecord();
        } else {
            field.append(c);
        }
    }
    // Closes a last record that has no line end after it.
    if (!record.isEmpty() || !field.isEmpty() || wasQuoted)
        endRecord();
    return records;
}

std::vector<QStringList> read(std::string_view bytes)
{
    const QString text = decode(bytes);
    if (const auto line = separatorLineOf(text))
        return parse(QStringView(text).mid(line->length), line->separator);
    return parse(text);
}

} // namespace CsvReader
