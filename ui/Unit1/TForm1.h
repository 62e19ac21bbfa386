#pragma once

#include "GameList.h"
#include "ListFile.h"

#include <QMainWindow>

class Dialogs;
class GameListModel;
class QTableView;

// The main window: shows the game list and starts every command.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // programFolder is the folder of the executable, where Data.sav lives.
    TForm1(Dialogs& dialogs, const QString& programFolder, QWidget* parent = nullptr);
    ~TForm1() override;

    GameList& gameList() { return gameList_; }
    ListFile& listFile() { return listFile_; }
    Dialogs& dialogs() { return dialogs_; }

private:
    void FormCreate();
    void createListView();
    void followListSelection();

    Dialogs& dialogs_;
    GameList gameList_;
    ListFile listFile_;
    GameListModel* model_ = nullptr;
    QTableView* ListView1 = nullptr;
};
