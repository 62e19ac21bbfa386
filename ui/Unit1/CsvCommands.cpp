#include "CsvCommands.h"

#include "exchange/CsvImport.h"
#include "exchange/CsvWriter.h"
#include "history/ImportedGames.h"
#include "history/ListHistory.h"
#include "io/RegularFile.h"
#include "list/GameList.h"
#include "widgets/Dialogs.h"

#include <QDir>

#include <string>

namespace {

const QString kImportCaption = QStringLiteral("Импорт из CSV");

FileDialogOptions csvFileDialog(const QString& title, const QString& lastChosen)
{
    return {title,
            {QStringLiteral("Таблица CSV (*.csv)"), QStringLiteral("Другие файлы (*)")},
            lastChosen.isEmpty() ? QStringLiteral("gamelist.csv") : lastChosen,
            QStringLiteral("csv")};
}

} // namespace

CsvCommands::CsvCommands(QWidget& window, Dialogs& dialogs, GameList& list, ListFile& file,
                         ListHistory& history, std::function<bool()> mayWriteList)
    : window_(window)
    , dialogs_(dialogs)
    , list_(list)
    , file_(file)
    , history_(history)
    , mayWriteList_(std::move(mayWriteList))
{}

void CsvCommands::exportCsv()
{
    const auto path =
        dialogs_.chooseSaveFile(&window_, csvFileDialog(QStringLiteral("Экспорт в CSV"), lastFile_));
    if (!path)
        return;
    lastFile_ = *path;
    const IoResult written = CsvWriter::ExportCsvFile(list_, *path);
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
    const FileReading reading = readRegularFile(*path, bytes);
    if (!reading.ok()) {
        dialogs_.reportError(&window_, QStringLiteral("Файл «%1» не удалось прочитать.\n%2")
                                           .arg(QDir::toNativeSeparators(*path), readFailureReason(reading)));
        return;
    }
    const CsvImport::Plan plan = CsvImport::plan(bytes, list_);
    const QString summary = CsvImport::summary(plan, *path);
    if (plan.games.empty()) {
        dialogs_.tell(&window_, kImportCaption, summary, MessageIcon::Information);
        return;
    }
    if (!dialogs_.askYesNo(&window_, kImportCaption, summary, MessageIcon::Question) || !mayWriteList_())
        return;
    const std::size_t firstIndex = list_.count();
    const IoResult appended = CsvImport::apply(plan, list_, file_);
    if (!appended) {
        dialogs_.reportError(&window_, appended.error);
        return;
    }
    history_.record(std::make_unique<ImportedGames>(firstIndex, plan.games));
}
