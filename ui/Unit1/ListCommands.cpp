#include "ListCommands.h"

#include "widgets/Announcer.h"
#include "widgets/ChangedListQuestion.h"
#include "widgets/Dialogs.h"
#include "widgets/GameReading.h"

#include <QDir>
#include <QWidget>

namespace {

// Both list file dialogs: the same filter, and "gamelist.lu" until a file has been chosen.
FileDialogOptions listFileDialog(const QString& title, const QString& lastChosen)
{
    return {title,
            {QStringLiteral("Ludarium 2 savefile (*.lu)"), QStringLiteral("Другие файлы (*)")},
            lastChosen.isEmpty() ? QStringLiteral("gamelist.lu") : lastChosen,
            QStringLiteral("lu")};
}

} // namespace

ListCommands::ListCommands(QWidget& window, Dialogs& dialogs, ListDocument& document)
    : QObject(&window)
    , window_(window)
    , dialogs_(dialogs)
    , document_(document)
    , enabling_(document.list())
{
    // A new game, or a list that comes with games, enables the game commands; a load that brings an empty
    // list leaves them as they were. The count is the one once the first new game is in.
    connect(&document_, &ListDocument::gamesInserted, this, [this](std::size_t first, std::size_t last) {
        ListView1Insert(document_.list().count() - (last - first));
    });
    connect(&document_, &ListDocument::listReset, this, [this] {
        if (!document_.list().isEmpty())
            ListView1Insert(1);
    });
    // A write that went on in the background has ended: its change is kept, or taken back and the failure
    // told.
    connect(&document_, &ListDocument::settledInBackground, this, &ListCommands::afterRemoval);
    connect(&document_, &ListDocument::outsideWriteKept, this, [this](const QString& message) {
        dialogs_.tell(&window_, QStringLiteral("Список изменён"), message, MessageIcon::Warning);
    });
    connect(&document_, &ListDocument::outsideChangeSeen, this, &ListCommands::tellOfOutsideChange);
}

bool ListCommands::mayWriteList()
{
    return ChangedListQuestion::ask(&window_, dialogs_, document_, [this] { reloadList(); }) ==
           ChangedListQuestion::Verdict::Write;
}

void ListCommands::ListView1Insert(std::size_t count)
{
    enabling_.ListView1Insert(count);
    if (count == 1)
        emit commandStatesChanged();
}

void ListCommands::reportIfFailed(const IoResult& result)
{
    if (!result)
        dialogs_.reportError(&window_, result.error);
}

// Every load shows another list, with a history of its own. A list file that could not be read whole is told
// once, when it is loaded; one whose end mark hides more games asks whether to go on with the games shown.
void ListCommands::answerLoad(const ListFile::LoadResult& loaded)
{
    if (!loaded.notice.isEmpty())
        dialogs_.tell(&window_, QStringLiteral("Концы строк"), loaded.notice, MessageIcon::Warning);
    if (loaded.outcome == ListFile::LoadOutcome::HiddenAfterEnd) {
        if (dialogs_.askYesNo(&window_, QStringLiteral("Метка конца списка"), loaded.problem,
                              MessageIcon::Warning))
            reportIfFailed(document_.keepFullCopy(loaded));
        return;
    }
    if (!loaded.problem.isEmpty())
        dialogs_.reportError(&window_, loaded.problem);
}

// A change may bind the list to another file, as make primary does; a failed one has put everything back.
// A delete, a clear or a step taken back or made again may have emptied the list.
void ListCommands::afterRemoval(const IoResult& result)
{
    if (document_.list().isEmpty())
        enabling_.disableGameCommands();
    afterListChange(result);
}

void ListCommands::afterListChange(const IoResult& result)
{
    enabling_.setListCommandsEnabled(document_.workingList().primaryCommandsEnabled());
    emit commandStatesChanged();
    reportIfFailed(result);
}

// Told while the program is idle, once for each change.
void ListCommands::tellOfOutsideChange(const QString& path)
{
    dialogs_.tell(
        &window_, QStringLiteral("Список изменён"),
        QStringLiteral("Файл списка «%1» изменила другая программа. Список на экране остался прежним; "
                       "«Обновить» (F5) покажет список из файла. Перед следующей записью списка "
                       "программа спросит, что делать.")
            .arg(QDir::toNativeSeparators(path)),
        MessageIcon::Warning);
}

// After a command that changes the whole list shown: how many games it holds, and which is chosen.
void ListCommands::announceListState()
{
    const GameList& list = document_.list();
    QString state = QStringLiteral("В списке ") + gameCount(list.count());
    if (const std::optional<std::size_t> chosen = list.selectedIndex())
        state += QStringLiteral(", выбрана ") + gameForReading(list, *chosen);
    Announcer::say(&window_, state);
}

void ListCommands::reloadList()
{
    answerLoad(document_.reload());
}

void ListCommands::refresh()
{
    reloadList();
    announceListState();
}

void ListCommands::undo()
{
    if (document_.canUndo() && mayWriteList()) {
        afterRemoval(document_.undo());
        announceListState();
    }
}

void ListCommands::redo()
{
    if (document_.canRedo() && mayWriteList()) {
        afterRemoval(document_.redo());
        announceListState();
    }
}

void ListCommands::removeSelected()
{
    if (document_.canRemoveSelected() && mayWriteList())
        afterRemoval(document_.removeSelected());
}

void ListCommands::clear()
{
    if (!dialogs_.askYesNo(&window_, QStringLiteral("Удаление списка"),
                           QStringLiteral("Вы действительно хотите удалить все игры из списка?"),
                           MessageIcon::None)) {
        dialogs_.tell(&window_, QStringLiteral("Умница!"), QStringLiteral("Вот и слава Богу!"),
                      MessageIcon::None);
        return;
    }
    if (!mayWriteList())
        return;
    IoResult result = document_.clear();
    if (result)
        result = document_.settle();
    afterRemoval(result);
}

void ListCommands::sortBy(Field key)
{
    reportIfFailed(document_.sort(key));
    announceListState();
}

void ListCommands::sortByColumn(int column)
{
    if (column == 0 || document_.list().isEmpty())
        return;
    if (column == static_cast<int>(Field::Date)) {
        dialogs_.tell(&window_, QStringLiteral("Сортировка списка игр"),
                      QStringLiteral("К сожалению, сортировка списка по дате невозможна."),
                      MessageIcon::Warning);
        return;
    }
    sortBy(static_cast<Field>(column));
}

// A move that has nowhere to go asks nothing and writes nothing.
void ListCommands::moveSelected(ListDocument::MoveDirection direction)
{
    if (document_.canMoveSelected(direction) && mayWriteList())
        afterListChange(document_.moveSelected(direction));
}

void ListCommands::exportList()
{
    const auto path = dialogs_.chooseSaveFile(
        &window_, listFileDialog(QStringLiteral("Сохранение списка игр"), lastExportFile_));
    if (!path)
        return;
    lastExportFile_ = *path;
    reportIfFailed(document_.workingList().exportList(*path));
}

void ListCommands::importList()
{
    const auto path = dialogs_.chooseOpenFile(
        &window_, listFileDialog(QStringLiteral("Открытие внешнего списка"), lastImportFile_));
    if (!path)
        return;
    lastImportFile_ = *path;
    document_.chooseWorkingList(*path);
    enabling_.setListCommandsEnabled(document_.workingList().primaryCommandsEnabled());
    emit commandStatesChanged();
}

void ListCommands::makePrimary()
{
    const bool confirmed = dialogs_.askYesNo(
        &window_, QStringLiteral("Внимание!"),
        QStringLiteral("Вы действительно хотите сделать этот список основным? Старый список будет удалён."),
        MessageIcon::Question);
    if (!confirmed)
        return;
    IoResult result = document_.makePrimary();
    if (result)
        result = document_.settle();
    afterListChange(result);
}

void ListCommands::backToPrimary()
{
    const ListFile::LoadResult loaded = document_.backToPrimary();
    enabling_.setListCommandsEnabled(document_.workingList().primaryCommandsEnabled());
    emit commandStatesChanged();
    answerLoad(loaded);
}
