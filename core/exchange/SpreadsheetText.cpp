#include "exchange/SpreadsheetText.h"

#include <QStringList>

#include <algorithm>

namespace SpreadsheetText {

namespace {

constexpr QChar kApostrophe = u'\'';

// A whole number with more digits than this loses its last ones in a spreadsheet's double.
constexpr qsizetype kExactDigits = 15;

bool startsFormula(QChar c)
{
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The characters of numbers, dates, times, fractions, percentages and amounts as spreadsheets read them.
bool isNumberSign(QChar c)
{
    static const QString signs = QStringLiteral(" .,/:%-()$€₽");
    return isDigit(c) || signs.contains(c);
}

// The form dd.mm.yyyy, which the list's dates have and a spreadsheet shows as a date.
bool isListDate(QStringView text)
{
    static constexpr char16_t kForm[] = u"99.99.9999";
    if (text.size() != static_cast<qsizetype>(std::size(kForm)) - 1)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (kForm[i] == u'9' ? !isDigit(text[i]) : text[i] != QChar(kForm[i]))
            return false;
    }
    return true;
}

// Digits, a decimal part and an exponent: "1e5", "2.5E-3".
bool isExponentNumber(QStringView text)
{
    const qsizetype e = text.indexOf(u'e', 0, Qt::CaseInsensitive);
    if (e <= 0 || e + 1 >= text.size())
        return false;
    const QStringView mantissa = text.left(e);
    QStringView exponent = text.mid(e + 1);
    if (exponent.front() == u'+' || exponent.front() == u'-')
        exponent = exponent.mid(1);
    const auto digitsOrPoint = [](QChar c) { return isDigit(c) || c == u'.' || c == u','; };
    return isDigit(mantissa.front()) && std::all_of(mantissa.begin(), mantissa.end(), digitsOrPoint) &&
           !exponent.isEmpty() && std::all_of(exponent.begin(), exponent.end(), isDigit);
}

bool isTruthValue(QStringView text)
{
    static const QStringList values = {QStringLiteral("true"), QStringLiteral("false"),
                                       QStringLiteral("истина"), QStringLiteral("ложь")};
    return std::any_of(values.begin(), values.end(),
                       [&](const QString& value) { return text.compare(value, Qt::CaseInsensitive) == 0; });
}

// Whether a spreadsheet would read the text as a value of its own and save it back in another form.
bool changedBySpreadsheet(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return false;
    if (isTruthValue(text) || isExponentNumber(text))
        return true;
    // A time of the twelve-hour clock: "12:30 PM".
    for (const QStringView half : {QStringView(u"am"), QStringView(u"pm")}) {
        if (text.size() > 2 && text.endsWith(half, Qt::CaseInsensitive) && text.contains(u':')) {
            text = text.chopped(2).trimmed();
            break;
        }
    }
    if (!std::any_of(text.begin(), text.end(), isDigit) ||
        !std::all_of(text.begin(), text.end(), isNumberSign))
        return false;
    if (std::all_of(text.begin(), text.end(), isDigit))
        return (text.size() > 1 && text.front() == u'0') || text.size() > kExactDigits;
    return !isListDate(text);
}

// Whether the text, past any apostrophes in front, is one that a spreadsheet would not keep as it is.
bool needsMarkAfterApostrophes(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == kApostrophe)
        ++i;
    if (i == text.size())
        return false;
    return startsFormula(text[i]) || changedBySpreadsheet(QStringView(text).mid(i));
}

} // namespace

QString marked(const QString& field)
{
    return needsMarkAfterApostrophes(field) ? kApostrophe + field : field;
}

QString unmarked(const QString& field)
{
    return field.startsWith(kApostrophe) && needsMarkAfterApostrophes(field) ? field.mid(1) : field;
}

} // namespace SpreadsheetText
