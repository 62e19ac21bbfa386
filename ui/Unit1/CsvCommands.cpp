/*
 * Runs the CSV export and import commands over the main window's document. Both commands first ask
 * for a file with the same dialog options and remember the chosen path in lastFile_, which each
 * dialog then proposes. Export writes the whole list in one call. Import reads the whole file,
 * plans the games against the current list, shows the plan's summary and appends the games only
 * after a Yes and after mayWriteList_ allows it. Every failure goes to reportError, and the list
 * is not written.
 */
#include "CsvCommands.h"

#include "document/ListDocument.h"
#include "exchange/CsvImport.h"
#include "exchange/CsvWriter.h"
#include "io/RegularFile.h"
#include "widgets/Dialogs.h"

#include <QDir>

#include <string>

namespace {

const QString kImportCaption = QStringLiteral("Импорт из CSV");

// The dialog proposes gamelist.csv until a file has been chosen in either dialog, and after that
// the file chosen last.
FileDialogOptions csvFileDialog(const QString& title, const QString& lastChosen)
{
    return {title,
            {QStringLiteral("Таблица CSV (*.csv)"), QStringLiteral("Другие файлы (*)")},
            lastChosen.isEmpty() ? QStringLiteral("gamelist.csv") : lastChosen,
            QStringLiteral("csv")};
}

} // namespace

CsvCommands::CsvCommands(QWidget& window, Dialogs& dialogs, ListDocument& document,
                         std::function<bool()> mayWriteList)
    : window_(window)
    , dialogs_(dialogs)
    , document_(document)
    , mayWriteList_(std::move(mayWriteList))
{}

void CsvCommands::exportCsv()
{
    const auto path =
        dialogs_.chooseSaveFile(&window_, csvFileDialog(QStringLiteral("Экспорт в CSV"), lastFile_));
    // A cancelled dialog returns no path: nothing is written, and the file remembered before is
    // kept.
    if (!path)
        return;
    // Remembered before writing, so a file whose export fails is still offered next time.
    lastFile_ = *path;
    const IoResult written = CsvWriter::ExportCsvFile(document_.list(), *path);
    if (!written)
        dialogs_.reportError(&window_, written.error);
}

void CsvCommands::importCsv()
{
    const auto path = dialogs_.chooseOpenFile(&window_, csvFileDialog(kImportCaption, lastFile_));
    if (!path)
        return;
    lastFile_ = *path;
    std::string bytes;
    // A file that cannot be read is reported with its native-separator path and the reason, and
    // the list stays untouched.
    const FileReading reading = readRegularFile(*path, bytes);
    if (!reading.ok()) {
        dialogs_.reportError(&window_, QStringLiteral("Файл «%1» не удалось прочитать.\n%2")
                                           .arg(QDir::toNativeSeparators(*path), readFailureReason(reading)));
        return;
    }
    const CsvImport::Plan plan = CsvImport::plan(bytes, document_.list());
    const QString summary = CsvImport::summary(plan, *path);
    // With no games to append, the summary is only shown for information, and no question is
    // asked.
    if (plan.games.empty()) {
        dialogs_.tell(&window_, kImportCaption, summary, MessageIcon::Information);
        return;
    }
    // A column that the file lacks, or a field stored otherwise than the file has it, asks for the user's
    // attention before the Yes.
    const bool fieldsChange = !plan.missingColumns.empty() || !plan.unshown.empty();
    const MessageIcon icon = fieldsChange ? MessageIcon::Warning : MessageIcon::Question;
    // mayWriteList_ is asked only after a Yes, and a false answer from it stops the import before
    // anything is written.
    if (!dialogs_.askYesNo(&window_, kImportCaption, summary, icon) || !mayWriteList_())
        return;
    // settle runs only when the import succeeded, so the error reported is that of the first step
    // that failed.
    IoResult appended = document_.import(plan.games);
    if (appended)
        appended = document_.settle();
    if (!appended)
        dialogs_.reportError(&window_, appended.error);
}
