#pragma once

#include "statistics/Statistics.h"
#include "widgets/ChildWindow.h"

class Dialogs;
class GameList;
class ListDocument;
class GenreTallyModel;
class PieChart;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class ShadowLabel;

// The statistics window: the genre pie, the genre list and the report block with status, score, number of
// games and number of genres, all computed afresh from the game list each time the window becomes active, and
// again when the list changes under the open window, as a write that failed in the background puts it back.
class TForm2 : public ChildWindow {
    Q_OBJECT

public:
    TForm2(QWidget* mainWindow, const ListDocument& document, Dialogs& dialogs);
    ~TForm2() override;

    // Fills the window from the game list.
    void FormActivate() override;
    // The genre list, whose grid lines follow the settings as the game list's do.
    QTableView* genreList() const { return ListView1; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createControls();
    void createReport();
    void placeControls();
    void chainTabOrder();
    void FormCanResize();
    void BitBtn1Click();
    void BitBtn3Click();

    const GameList& gameList_;
    Dialogs& dialogs_;
    // The figures shown, which the report writes.
    GameStatistics statistics_;
    // The save dialog offers the name chosen last.
    QString reportName_;

    GenreTallyModel* model_ = nullptr;
    QLabel* Image1 = nullptr;
    PieChart* Chart1 = nullptr;
    QProgressBar* Gauge1 = nullptr;
    QTableView* ListView1 = nullptr;
    ShadowLabel* RxLabel1 = nullptr;
    QFrame* Bevel1 = nullptr;
    ShadowLabel* RxLabel2 = nullptr;
    ShadowLabel* RxLabel3 = nullptr;
    ShadowLabel* RxLabel4 = nullptr;
    ShadowLabel* RxLabel5 = nullptr;
    ShadowLabel* LbStatus = nullptr;
    ShadowLabel* lbscore = nullptr;
    ShadowLabel* lbgames = nullptr;
    ShadowLabel* lbgenre = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn1 = nullptr;
};
