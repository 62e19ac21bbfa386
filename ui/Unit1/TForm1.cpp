#include "TForm1.h"

#include "GameListModel.h"
#include "MoveArrow.h"
#include "Unit6/TForm6.h"
#include "widgets/ChangedListQuestion.h"
#include "widgets/ChildWindow.h"
#include "widgets/Dialogs.h"
#include "widgets/FormActivation.h"
#include "widgets/WindowInput.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>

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

TForm1::TForm1(Dialogs& dialogs, const QString& programFolder, QWidget* parent)
    : QMainWindow(parent)
    , dialogs_(dialogs)
    , document_(programFolder)
    , gameList_(document_.list())
    , listFile_(document_.file())
    , enabling_(gameList_)
    , csv_(*this, dialogs, document_, [this] { return mayWriteList(); })
{
    setObjectName(QStringLiteral("Form1"));
    createControls();
    chainTabOrder();
    createMenus();
    createListPopupMenu();
    createTray();
    giveMenusTheWindowFont();
    sizeToDesign();
    FormActivation::track(this);
    gameList_.setInsertionHandler([this](std::size_t count) { ListView1Insert(count); });
    applyCommandStates();
    document_.setChangeHandler([this] { applyHistoryStates(); });
    applyHistoryStates();
    // The list is written on a thread of its own while the window goes on; each write's result is collected
    // as soon as it is known, and a failure told, and so is what another program wrote to the file while it
    // was being replaced.
    listFile_.writer().onOutsideWrite([this](const OutsideWrite& kept) {
        QMetaObject::invokeMethod(
            this,
            [this, message = kept.message] {
                dialogs_.tell(this, QStringLiteral("Список изменён"), message, MessageIcon::Warning);
            },
            Qt::QueuedConnection);
    });
    listFile_.writer().runInBackground();
    listFile_.writer().setWrittenHandler([this] {
        QMetaObject::invokeMethod(
            this, [this] { settleWrites(); }, Qt::QueuedConnection);
    });
    watcher_ = new QFileSystemWatcher(this);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, [this] { tellOfOutsideChange(); });
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { tellOfOutsideChange(); });
    FormCreate();
}

TForm1::~TForm1()
{
    listFile_.writer().setWrittenHandler({});
    document_.settle();
    gameList_.setInsertionHandler({});
    document_.setChangeHandler({});
}

// The window closes once the last write is on the disk, and after telling how it ended.
void TForm1::closeEvent(QCloseEvent* event)
{
    settleWrites();
    listFile_.writer().waitUntilWritten();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    QMainWindow::closeEvent(event);
}

bool TForm1::mayWriteList()
{
    return ChangedListQuestion::ask(this, dialogs_, document_, [this] { reloadList(); }) ==
           ChangedListQuestion::Verdict::Write;
}

// A write that went on in the background has ended: its change is kept, or taken back and the failure told.
void TForm1::settleWrites()
{
    if (document_.isSettling())
        afterRemoval(document_.settle());
}

void TForm1::watchBoundFile()
{
    if (!watcher_->files().isEmpty())
        watcher_->removePaths(watcher_->files());
    if (!watcher_->directories().isEmpty())
        watcher_->removePaths(watcher_->directories());
    const QString bound = listFile_.boundListPath();
    watcher_->addPath(QFileInfo(bound).absolutePath());
    if (QFileInfo::exists(bound))
        watcher_->addPath(bound);
}

// Another program's change is told while the program is idle, once until the program reads or writes the
// file again: a program that empties the file and then writes it anew makes one change; our own writes are
// no change.
void TForm1::tellOfOutsideChange()
{
    const QString bound = listFile_.boundListPath();
    // A file replaced by a rename is watched anew.
    if (QFileInfo::exists(bound) && !watcher_->files().contains(bound))
        watcher_->addPath(bound);
    if (!listFile_.boundFileChangedOutside())
        return;
    const FileIdentity ours = listFile_.writer().lastKnown(bound);
    if (toldOfChange_ == ours)
        return;
    toldOfChange_ = ours;
    dialogs_.tell(
        this, QStringLiteral("Список изменён"),
        QStringLiteral("Файл списка «%1» изменила другая программа. Список на экране остался прежним; "
                       "«Обновить» (F5) покажет список из файла. Перед следующей записью списка "
                       "программа спросит, что делать.")
            .arg(QDir::toNativeSeparators(bound)),
        MessageIcon::Warning);
}

void TForm1::FormCreate()
{
    installWindowStateHooks();
    listFile_.setWorkingListPath(listFile_.primaryListPath());
    reloadList();
}

void TForm1::ListView1Insert(std::size_t count)
{
    enabling_.ListView1Insert(count);
    if (count == 1)
        applyCommandStates();
}

void TForm1::applyCommandStates()
{
    using Command = CommandEnabling::Command;
    N14->setEnabled(enabling_.isEnabled(Command::EditMenu));
    N6->setEnabled(enabling_.isEnabled(Command::DeleteMenu));
    N7->setEnabled(enabling_.isEnabled(Command::ClearMenu));
    N13->setEnabled(enabling_.isEnabled(Command::EditPopup));
    N8->setEnabled(enabling_.isEnabled(Command::DeletePopup));
    BitBtn1->setEnabled(enabling_.isEnabled(Command::DeleteButton));
    BitBtn4->setEnabled(enabling_.isEnabled(Command::EditButton));
    N22->setEnabled(enabling_.isEnabled(Command::MakePrimary));
    N23->setEnabled(enabling_.isEnabled(Command::BackToPrimary));
}

void TForm1::reportIfFailed(const IoResult& result)
{
    if (!result)
        dialogs_.reportError(this, result.error);
}

// Every load shows another list, with a history of its own. A list file that could not be read whole is told
// once, when it is loaded; one whose end mark hides more games asks whether to go on with the games shown.
void TForm1::answerLoad(const ListFile::LoadResult& loaded)
{
    if (!loaded.notice.isEmpty())
        dialogs_.tell(this, QStringLiteral("Концы строк"), loaded.notice, MessageIcon::Warning);
    if (loaded.outcome == ListFile::LoadOutcome::HiddenAfterEnd) {
        if (dialogs_.askYesNo(this, QStringLiteral("Метка конца списка"), loaded.problem,
                              MessageIcon::Warning))
            reportIfFailed(listFile_.keepFullCopy(listFile_.boundListPath(), loaded.fullCopyPath));
        return;
    }
    if (!loaded.problem.isEmpty())
        dialogs_.reportError(this, loaded.problem);
}

// The items name what they would take back or make again: "Отменить: удаление «Quake»".
void TForm1::applyHistoryStates()
{
    const auto name = [](const QString& command, const QString& step) {
        return step.isEmpty() ? command : QStringLiteral("%1: %2").arg(command, step);
    };
    const QString undo = name(QStringLiteral("Отменить"), document_.undoName());
    const QString redo = name(QStringLiteral("Повторить"), document_.redoName());
    N32->setEnabled(document_.canUndo());
    N33->setEnabled(document_.canRedo());
    N32->setText(undo);
    N33->setText(redo);
    N32->setStatusTip(undo);
    N33->setStatusTip(redo);
    N32->setToolTip(undo);
    N33->setToolTip(redo);
    setSortMark(document_.sortKey());
}

void TForm1::N32Click()
{
    if (document_.canUndo() && mayWriteList()) {
        afterRemoval(document_.undo());
        watchBoundFile();
        announceListState();
    }
}

void TForm1::N33Click()
{
    if (document_.canRedo() && mayWriteList()) {
        afterRemoval(document_.redo());
        watchBoundFile();
        announceListState();
    }
}

// A change may bind the list to another file, as make primary does; a failed one has put everything back.
// A delete, a clear or a step taken back or made again may have emptied the list.
void TForm1::afterRemoval(const IoResult& result)
{
    if (gameList_.isEmpty())
        enabling_.disableGameCommands();
    afterListChange(result);
}

void TForm1::afterListChange(const IoResult& result)
{
    enabling_.setListCommandsEnabled(document_.workingList().primaryCommandsEnabled());
    applyCommandStates();
    reportIfFailed(result);
}

// The main window refuses input while a child window is open; the child gives it back when it closes.
void TForm1::openChild(ChildWindow* child)
{
    if (child)
        child->openOverMainWindow();
}

void TForm1::BitBtn2Click()
{
    openChild(children_.add);
    if (children_.add)
        children_.add->focusTitleField();
}

void TForm1::N13Click()
{
    openChild(children_.edit);
}

void TForm1::N12Click()
{
    openChild(children_.statistics);
}

void TForm1::N10Click()
{
    openChild(children_.settings);
}

void TForm1::N9Click()
{
    openChild(children_.about);
}

// Exit works also while a child window is open, from the tray menu: the main window takes input again so that
// it can close.
void TForm1::N2Click()
{
    WindowInput::restore(this);
    close();
}

void TForm1::BitBtn1Click()
{
    if (document_.canRemoveSelected() && mayWriteList())
        afterRemoval(document_.removeSelected());
}

void TForm1::N7Click()
{
    if (!dialogs_.askYesNo(this, QStringLiteral("Удаление списка"),
                           QStringLiteral("Вы действительно хотите удалить все игры из списка?"),
                           MessageIcon::None)) {
        dialogs_.tell(this, QStringLiteral("Умница!"), QStringLiteral("Вот и слава Богу!"),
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

void TForm1::N31Click()
{
    reloadList();
    announceListState();
}

// The list from its file again, as it is now: the sort mark goes, and a new history starts.
void TForm1::reloadList()
{
    reportIfFailed(document_.settle());
    answerLoad(document_.reload());
    watchBoundFile();
}

// Each sort item carries its key; the item of the latest sort is the one checked. The others are no check
// items at all, so that they show no empty box.
void TForm1::setSortMark(std::optional<Field> key)
{
    for (QAction* item : {N28, N29, N30, CD1}) {
        const bool chosen = key && item->data().toInt() == static_cast<int>(*key);
        item->setCheckable(chosen);
        item->setChecked(chosen);
    }
}

void TForm1::sortBy(Field key)
{
    reportIfFailed(document_.sort(key));
    announceListState();
}

void TForm1::ListView1ColumnClick(int column)
{
    if (column == 0 || gameList_.isEmpty())
        return;
    if (column == static_cast<int>(Field::Date)) {
        dialogs_.tell(this, QStringLiteral("Сортировка списка игр"),
                      QStringLiteral("К сожалению, сортировка списка по дате невозможна."),
                      MessageIcon::Warning);
        return;
    }
    sortBy(static_cast<Field>(column));
}

void TForm1::Image3Click()
{
    moveSelected(ListDocument::MoveDirection::Down);
}

void TForm1::Image4Click()
{
    moveSelected(ListDocument::MoveDirection::Up);
}

// A move that has nowhere to go asks nothing and writes nothing.
void TForm1::moveSelected(ListDocument::MoveDirection direction)
{
    if (document_.canMoveSelected(direction) && mayWriteList())
        afterListChange(document_.moveSelected(direction));
}

void TForm1::N20Click()
{
    const auto path = dialogs_.chooseSaveFile(
        this, listFileDialog(QStringLiteral("Сохранение списка игр"), lastExportFile_));
    if (!path)
        return;
    lastExportFile_ = *path;
    reportIfFailed(document_.workingList().exportList(*path));
}

void TForm1::N21Click()
{
    const auto path = dialogs_.chooseOpenFile(
        this, listFileDialog(QStringLiteral("Открытие внешнего списка"), lastImportFile_));
    if (!path)
        return;
    lastImportFile_ = *path;
    document_.chooseWorkingList(*path);
    enabling_.setListCommandsEnabled(document_.workingList().primaryCommandsEnabled());
    applyCommandStates();
}

void TForm1::N22Click()
{
    const bool confirmed = dialogs_.askYesNo(
        this, QStringLiteral("Внимание!"),
        QStringLiteral("Вы действительно хотите сделать этот список основным? Старый список будет удалён."),
        MessageIcon::Question);
    if (!confirmed)
        return;
    IoResult result = document_.makePrimary();
    if (result)
        result = document_.settle();
    afterListChange(result);
    watchBoundFile();
}

void TForm1::N23Click()
{
    reportIfFailed(document_.settle());
    const ListFile::LoadResult loaded = document_.backToPrimary();
    enabling_.setListCommandsEnabled(document_.workingList().primaryCommandsEnabled());
    applyCommandStates();
    watchBoundFile();
    answerLoad(loaded);
}

void TForm1::followListSelection()
{
    const auto selected = gameList_.selectedIndex();
    QItemSelectionModel* selection = ListView1->selectionModel();
    if (!selected) {
        selection->clearSelection();
        return;
    }
    const QModelIndex index = model_->index(static_cast<int>(*selected), 0);
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ListView1->scrollTo(index);
}

void TForm1::showArrowFrames(bool down, bool up)
{
    Bevel2->setVisible(down);
    Bevel3->setVisible(up);
}

// The arrows' feedback: a frame shows around the arrow under the mouse and sinks while a button is pressed on
// it. Moving over the background, the list or "Удалить" hides both frames.
bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    const bool onDown = watched == Image3;
    const bool onUp = watched == Image4;
    switch (event->type()) {
    case QEvent::MouseMove:
        if (onDown || onUp)
            showArrowFrames(onDown, onUp);
        else if (watched == Image1 || watched == ListView1->viewport() || watched == BitBtn1)
            showArrowFrames(false, false);
        break;
    case QEvent::MouseButtonPress:
        if (onDown || onUp)
            (onDown ? Bevel2 : Bevel3)->setFrameShadow(QFrame::Sunken);
        break;
    case QEvent::MouseButtonRelease:
        if (onDown || onUp) {
            (onDown ? Bevel2 : Bevel3)->setFrameShadow(QFrame::Raised);
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton &&
                static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint()))
                onDown ? Image3Click() : Image4Click();
        }
        break;
    case QEvent::Resize:
        if (watched == ListView1->viewport())
            FormCanResize();
        break;
    case QEvent::MouseButtonDblClick:
        // A double-click anywhere in the list edits, also on an empty list.
        if (watched == ListView1->viewport()) {
            N13Click();
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}
