#include "exchange/SpreadsheetText.h"

namespace SpreadsheetText {

namespace {

constexpr QChar kApostrophe = u'\'';

bool startsFormula(QChar c)
{
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

// Whether the text, past any apostrophes in front, begins with a character that starts a formula.
bool formulaAfterApostrophes(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == kApostrophe)
        ++i;
    return i < text.size() && startsFormula(text[i]);
}

} // namespace

QString marked(const QString& field)
{
    return formulaAfterApostrophes(field) ? kApostrophe + field : field;
}

QString unmarked(const QString& field)
{
    return field.startsWith(kApostrophe) && formulaAfterApostrophes(field) ? field.mid(1) : field;
}

} // namespace SpreadsheetText
