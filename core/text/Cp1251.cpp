/*
 * Converts between Windows-1251 bytes and Qt's UTF-16 text using two tables, filled once from the
 * platform's decoder on the first call to tables(). Decoding maps every byte to exactly one QChar.
 * Encoding accepts only characters that some byte decodes to and that are not control characters,
 * and it refuses the whole text otherwise. Display text is cut to kShownLength bytes.
 */
#include "text/Cp1251.h"

#include <QHash>
#include <QStringDecoder>

#include <array>
#include <cassert>

namespace {

// One table each way, built once from the platform's decoder, so that drawing a cell costs a lookup per byte.
struct Tables {
    std::array<QChar, 256> toUnicode{};
    QHash<char16_t, unsigned char> fromUnicode;

    Tables()
    {
        // The constructor asserts the decoder is valid; every table entry comes from this decoder.
        QStringDecoder decoder("windows-1251");
        assert(decoder.isValid());
        for (int byte = 0; byte < 256; ++byte) {
            const char b = static_cast<char>(byte);
            const QString decoded = decoder.decode(QByteArrayView(&b, 1));
            // A byte that decodes to anything other than one QChar shows as the replacement
            // character.
            const QChar c = decoded.size() == 1 ? decoded.front() : QChar(QChar::ReplacementCharacter);
            toUnicode[static_cast<std::size_t>(byte)] = c;
            // Unmapped bytes and control characters stay decodable but get no reverse entry, so
            // typed text can never produce them.
            if (c != QChar::ReplacementCharacter && c.category() != QChar::Other_Control)
                fromUnicode.insert(c.unicode(), static_cast<unsigned char>(byte));
        }
    }
};

const Tables& tables()
{
    // A function-local static, so the tables are built on first use and only once.
    static const Tables instance;
    return instance;
}

} // namespace

namespace Cp1251 {

QString toUnicode(std::string_view bytes)
{
    const auto& table = tables().toUnicode;
    // One byte gives one QChar, so the size is exact. Uninitialized is enough because the loop
    // writes every slot.
    QString result(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = result.data();
    for (const char b : bytes)
        *out++ = table[static_cast<unsigned char>(b)];
    return result;
}

QString toShown(std::string_view bytes)
{
    if (bytes.size() <= kShownLength)
        return toUnicode(bytes);
    // Bytes and characters count the same here, so 301 bytes show as 300 characters plus "…".
    return toUnicode(bytes.substr(0, kShownLength)) + QChar(0x2026);
}

bool canHold(QChar c)
{
    return tables().fromUnicode.contains(c.unicode());
}

std::optional<Text> fromUnicode(const QString& text)
{
    const auto& table = tables().fromUnicode;
    Text result;
    result.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        const auto found = table.constFind(c.unicode());
        // A single unencodable character refuses the whole text. This includes each half of a
        // surrogate pair, since the table holds no surrogates.
        if (found == table.cend())
            return std::nullopt;
        result.push_back(static_cast<char>(*found));
    }
    return result;
}

Text fromUtf8(std::string_view utf8)
{
    const auto bytes = fromUnicode(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    // Fixed texts must encode, so a failure stops the program instead of yielding an empty or
    // partial text.
    if (!bytes)
        qFatal("A fixed text has a character that Windows-1251 cannot hold");
    return *bytes;
}

} // namespace Cp1251
