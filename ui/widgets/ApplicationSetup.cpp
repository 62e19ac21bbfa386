#include "ApplicationSetup.h"

#include "FieldAccessible.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>
#include <langinfo.h>

namespace {

// Texts that Qt's Russian translations leave in English: the Latin "OK" on buttons (the program's buttons
// read "ОК" in Cyrillic letters, as the rest of its interface) and the kinds of files in the file dialogs.
// Asked before Qt's texts, since it is installed after them.
class MissingRussianTexts final : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        struct Text {
            const char* context;
            const char* source;
            const char* russian;
        };
        static const Text texts[] = {
            {"QPlatformTheme", "OK", "ОК"},
            {"QAbstractFileIconProvider", "Folder", "Папка"},
            {"QAbstractFileIconProvider", "File", "Файл"},
            {"QAbstractFileIconProvider", "Drive", "Диск"},
            {"QAbstractFileIconProvider", "Shortcut", "Ярлык"},
            {"QAbstractFileIconProvider", "Unknown", "Неизвестно"},
        };
        for (const Text& text : texts) {
            if (qstrcmp(context, text.context) == 0 && qstrcmp(sourceText, text.source) == 0)
                return QString::fromUtf8(text.russian);
        }
        return {};
    }
};

// Qt hands every text to the system as UTF-8, whatever the locale; the X library reads the texts it is given,
// among them the window titles that it stores for the window manager, in the character set of the locale
// that the application object has taken from the environment. Under the plain "C" locale of LANG=C or of a
// service, the titles would be stored as UTF-8 bytes read as Latin-1, garbled for every program that reads
// them. So the character type is the locale's UTF-8 variant, or C.UTF-8, whenever it is not UTF-8 already.
void useUtf8CharacterType()
{
    const QByteArray codeset(nl_langinfo(CODESET));
    if (codeset.compare("UTF-8", Qt::CaseInsensitive) == 0 ||
        codeset.compare("utf8", Qt::CaseInsensitive) == 0)
        return;
    QByteArray locale(std::setlocale(LC_CTYPE, nullptr));
    for (const char end : {'.', '@'}) {
        if (const qsizetype at = locale.indexOf(end); at != -1)
            locale.truncate(at);
    }
    if (!std::setlocale(LC_CTYPE, QByteArray(locale + ".UTF-8").constData()))
        std::setlocale(LC_CTYPE, "C.UTF-8");
}

} // namespace

namespace ApplicationSetup {

void apply(QApplication& application)
{
    useUtf8CharacterType();
    // Every text field, also those of Qt's own dialogs, reads its whole text to a screen reader.
    FieldAccessible::describe();
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QLocale::setDefault(russian);
    auto* qtTexts = new QTranslator(&application);
    // Without the translations installed the dialogs keep Qt's English texts; the program works all the same.
    if (qtTexts->load(russian, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
    else
        delete qtTexts;
    QCoreApplication::installTranslator(new MissingRussianTexts(&application));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/emblem.svg")));
}

} // namespace ApplicationSetup
