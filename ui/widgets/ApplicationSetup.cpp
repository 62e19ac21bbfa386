#include "ApplicationSetup.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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

} // namespace

namespace ApplicationSetup {

void apply(QApplication& application)
{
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
