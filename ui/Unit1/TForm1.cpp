#include "TForm1.h"

#include "GameListModel.h"
#include "ListCommands.h"
#include "MoveArrow.h"
#include "Unit6/TForm6.h"
#include "widgets/ChildWindow.h"
#include "widgets/FormActivation.h"
#include "widgets/WindowInput.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>

TForm1::TForm1(Dialogs& dialogs, const QString& programFolder, QWidget* parent)
    : QMainWindow(parent)
    , dialogs_(dialogs)
    , document_(programFolder)
    , commands_(new ListCommands(*this, dialogs, document_))
    , csv_(*this, dialogs, document_, [this] { return commands_->mayWriteList(); })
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
    connect(commands_, &ListCommands::commandStatesChanged, this, &TForm1::applyCommandStates);
    applyCommandStates();
    connect(&document_, &ListDocument::stateChanged, this, &TForm1::applyHistoryStates);
    applyHistoryStates();
    // The list is written on a thread of its own while the window goes on, and another program's change of
    // its file is told while the program is idle.
    document_.writeInBackground();
    document_.watchForOutsideChanges();
    FormCreate();
}

TForm1::~TForm1() = default;

// The window closes once the last write is on the disk, and after telling how it ended.
void TForm1::closeEvent(QCloseEvent* event)
{
    document_.waitForWrites();
    QMainWindow::closeEvent(event);
}

void TForm1::FormCreate()
{
    installWindowStateHooks();
    reloadList();
}

void TForm1::reloadList()
{
    commands_->reloadList();
}

void TForm1::applyCommandStates()
{
    using Command = CommandEnabling::Command;
    const CommandEnabling& enabling = commands_->enabling();
    N14->setEnabled(enabling.isEnabled(Command::EditMenu));
    N6->setEnabled(enabling.isEnabled(Command::DeleteMenu));
    N7->setEnabled(enabling.isEnabled(Command::ClearMenu));
    N13->setEnabled(enabling.isEnabled(Command::EditPopup));
    N8->setEnabled(enabling.isEnabled(Command::DeletePopup));
    BitBtn1->setEnabled(enabling.isEnabled(Command::DeleteButton));
    BitBtn4->setEnabled(enabling.isEnabled(Command::EditButton));
    N22->setEnabled(enabling.isEnabled(Command::MakePrimary));
    N23->setEnabled(enabling.isEnabled(Command::BackToPrimary));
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
    commands_->removeSelected();
}

void TForm1::N7Click()
{
    commands_->clear();
}

void TForm1::N31Click()
{
    commands_->refresh();
}

void TForm1::sortBy(Field key)
{
    commands_->sortBy(key);
}

void TForm1::ListView1ColumnClick(int column)
{
    commands_->sortByColumn(column);
}

void TForm1::Image3Click()
{
    commands_->moveSelected(ListDocument::MoveDirection::Down);
}

void TForm1::Image4Click()
{
    commands_->moveSelected(ListDocument::MoveDirection::Up);
}

void TForm1::N20Click()
{
    commands_->exportList();
}

void TForm1::N21Click()
{
    commands_->importList();
}

void TForm1::N22Click()
{
    commands_->makePrimary();
}

void TForm1::N23Click()
{
    commands_->backToPrimary();
}

void TForm1::N32Click()
{
    commands_->undo();
}

void TForm1::N33Click()
{
    commands_->redo();
}

void TForm1::followListSelection()
{
    const auto selected = document_.list().selectedIndex();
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
