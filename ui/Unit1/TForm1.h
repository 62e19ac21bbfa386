#pragma once

#include "CsvCommands.h"
#include "commands/CommandEnabling.h"
#include "history/ListHistory.h"
#include "io/FileIdentity.h"
#include "list/GameList.h"
#include "list/ListFile.h"
#include "list/WorkingList.h"
#include "widgets/ReportListView.h"

#include <QMainWindow>

#include <optional>

class ChildWindow;
class Dialogs;
class GameListModel;
class QAction;
class QFileSystemWatcher;
class QFrame;
class QLabel;
class QMenu;
class MoveArrow;
class QPushButton;
class QTableView;
class ShadowLabel;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TrayIcon;

// The main window: shows the game list and starts every command. It owns the list, its file and paths.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // The windows that the main window opens over itself; any may be missing until it is built.
    struct ChildWindows {
        TForm3* about = nullptr;
        TForm4* edit = nullptr;
        TForm2* statistics = nullptr;
        TForm6* add = nullptr;
        TForm5* settings = nullptr;
    };

    // programFolder is the folder of the executable, where Data.sav lives.
    TForm1(Dialogs& dialogs, const QString& programFolder, QWidget* parent = nullptr);
    ~TForm1() override;

    void setChildWindows(const ChildWindows& children) { children_ = children; }

    GameList& gameList() { return gameList_; }
    ListFile& listFile() { return listFile_; }
    // The undo history of the list shown, where the add and edit dialogs record their changes.
    ListHistory& history() { return history_; }
    Dialogs& dialogs() { return dialogs_; }
    QTableView* listView() const { return ListView1; }
    // The tray icon with its menu, the taskbar button and the window-state commands (TForm1Tray.cpp).
    TrayIcon& tray() { return *tray_; }

    // Before a command writes the list: when another program changed its file, asks whether to read the file
    // again, write over it or cancel. True when the command may write.
    bool mayWriteList();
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
    void FormCreate();
    void createControls();
    void createListView();
    void createMenus();
    void createListPopupMenu();
    void createTray();
    void installWindowStateHooks();
    void giveMenusTheWindowFont();
    void sizeToDesign();
    void placeControls();
    void FormCanResize();

    // Commands.
    void BitBtn2Click();
    void N13Click();
    void BitBtn1Click();
    void N7Click();
    void N31Click();
    void N12Click();
    void N10Click();
    void N9Click();
    void sortBy(Field key);
    void ListView1ColumnClick(int column);
    void Image3Click();
    void Image4Click();
    void N20Click();
    void N21Click();
    void N22Click();
    void N23Click();
    void N32Click();
    void N33Click();

    void ListView1Insert(std::size_t count);
    void watchBoundFile();
    void tellOfOutsideChange();
    void openChild(ChildWindow* child);
    void reportIfFailed(const IoResult& result);
    void answerLoad(const ListFile::LoadResult& loaded);
    void afterHistoryStep(const IoResult& result);
    void applyHistoryStates();
    void applyCommandStates();
    void setSortMark(std::optional<Field> key);
    void followListSelection();
    void showArrowFrames(bool down, bool up);

    Dialogs& dialogs_;
    GameList gameList_;
    ListFile listFile_;
    WorkingList workingList_;
    CommandEnabling enabling_;
    ListHistory history_;
    ChildWindows children_;
    CsvCommands csv_;
    // Each list file dialog offers the file last chosen in it.
    QString lastExportFile_;
    QString lastImportFile_;
    // The list file and its folder, where a rename puts a new file in its place.
    QFileSystemWatcher* watcher_ = nullptr;
    // The file as the program last read or wrote it when the user was last told of another program's change.
    std::optional<FileIdentity> toldOfChange_;

    GameListModel* model_ = nullptr;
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
