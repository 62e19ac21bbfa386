#pragma once

#include "CsvCommands.h"
#include "document/ListDocument.h"
#include "widgets/ReportListView.h"

#include <QMainWindow>

#include <functional>
#include <optional>

class ChildWindow;
class Dialogs;
class FindBar;
class GameListModel;
class ListCommands;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class MoveArrow;
class QPushButton;
class QTableView;
class ShadowLabel;
class TForm6;
class TrayIcon;

// The main window: shows the game list and starts every command. It owns the list document, whose
// announcements its controls follow, and hands each command to ListCommands.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // The windows that the main window opens over itself; any may be missing until it is built.
    struct ChildWindows {
        ChildWindow* about = nullptr;
        ChildWindow* edit = nullptr;
        ChildWindow* statistics = nullptr;
        TForm6* add = nullptr;
        ChildWindow* settings = nullptr;
    };

    // programFolder is the folder of the executable, where Data.sav lives.
    TForm1(Dialogs& dialogs, const QString& programFolder, QWidget* parent = nullptr);
    ~TForm1() override;

    void setChildWindows(const ChildWindows& children) { children_ = children; }
    // Minimising and restoring the program ask this whether "Иконка в TaskBar" is ticked at that moment; it
    // is ticked as designed until this is set.
    void readTaskbarBoxWith(std::function<bool()> taskbarBoxTicked)
    {
        taskbarBoxTicked_ = std::move(taskbarBoxTicked);
    }

    // The list shown with its file and history: every change of the list goes through it.
    ListDocument& document() { return document_; }
    Dialogs& dialogs() { return dialogs_; }
    QTableView* listView() const { return ListView1; }
    // The tray icon with its menu, the taskbar button and the window-state commands (TForm1Tray.cpp).
    TrayIcon& tray() { return *tray_; }

    // Shows the list from its file again, as refresh does; the dialogs ask for it when another program
    // changed the file.
    void reloadList();

    // Exit: closes the window once the last write is on the disk, which ends the program. Also the end on a
    // signal to quit.
    void N2Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The start-up work: loads Data.sav.
    void FormCreate();
    void createControls();
    void chainTabOrder();
    void createListView();
    void createMenus();
    void createListPopupMenu();
    void createTray();
    void installWindowStateHooks();
    void giveMenusTheWindowFont();
    void sizeToDesign();
    void placeControls();
    // The shared column widths follow the list's width.
    void FormCanResize();

    // Commands.
    // "Добавить", Ctrl+N: opens the add dialog.
    void BitBtn2Click();
    // "Изменить", Ctrl+E, a double-click on the list: opens the edit dialog.
    void N13Click();
    // "Удалить", Del: deletes the selected game.
    void BitBtn1Click();
    // "Очистить список (!)": deletes every game, once the user agrees.
    void N7Click();
    // "Обновить", F5: the list from its file again.
    void N31Click();
    // "Статистика", F3: opens the statistics window.
    void N12Click();
    // "Настройки программы", Alt+S: opens the settings window.
    void N10Click();
    // "О программе", F1: opens the about window.
    void N9Click();
    // "Сортировка" and its four items.
    void sortBy(Field key);
    // A click on a column heading: sorts by that column.
    void ListView1ColumnClick(int column);
    // The down arrow: moves the selected game one line down.
    void Image3Click();
    // The up arrow: moves the selected game one line up.
    void Image4Click();
    // "Экспорт списка": the list shown, written to a file the user chooses.
    void N20Click();
    // "Импорт списка": shows a list file the user chooses.
    void N21Click();
    // "Сделать основным": the list shown becomes Data.sav.
    void N22Click();
    // "Основной список": shows Data.sav again.
    void N23Click();
    // "Отменить", Ctrl+Z.
    void N32Click();
    // "Повторить", Ctrl+Y, Ctrl+Shift+Z.
    void N33Click();

    void openChild(ChildWindow* child);
    void applyHistoryStates();
    void applyCommandStates();
    void setSortMark(std::optional<Field> key);
    void followListSelection();
    void showArrowFrames(bool down, bool up);

    Dialogs& dialogs_;
    ListDocument document_;
    ListCommands* commands_ = nullptr;
    ChildWindows children_;
    std::function<bool()> taskbarBoxTicked_;
    CsvCommands csv_;

    GameListModel* model_ = nullptr;
    FindBar* findBar_ = nullptr;
    QWidget* Client = nullptr;
    QLabel* Image1 = nullptr;
    ShadowLabel* RxLabel1 = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* Image2 = nullptr;
    ReportListView* ListView1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    MoveArrow* Image3 = nullptr;
    MoveArrow* Image4 = nullptr;
    QFrame* Bevel2 = nullptr;
    QFrame* Bevel3 = nullptr;
    QPushButton* BitBtn3 = nullptr;

    QAction* N5 = nullptr;
    QAction* N14 = nullptr;
    QAction* N6 = nullptr;
    QAction* N7 = nullptr;
    QAction* N2 = nullptr;
    QAction* N31 = nullptr;
    QAction* N12 = nullptr;
    QAction* N10 = nullptr;
    QAction* N28 = nullptr;
    QAction* N29 = nullptr;
    QAction* N30 = nullptr;
    QAction* CD1 = nullptr;
    QAction* N20 = nullptr;
    QAction* N21 = nullptr;
    QAction* N22 = nullptr;
    QAction* N23 = nullptr;
    QAction* N9 = nullptr;
    QAction* N32 = nullptr;
    QAction* N33 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* N11 = nullptr;
    QAction* N13 = nullptr;
    QAction* N8 = nullptr;
    TrayIcon* tray_ = nullptr;
};
