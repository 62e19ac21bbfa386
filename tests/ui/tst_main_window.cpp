/*
 * Exercises the main window, TForm1, end to end. It covers how the window shows the list of games
 * and which commands it enables. It covers how deletes, clears, moves, sorts, imports and undo
 * change both the view and the file on disk, how the window lays out and paints, and how it reacts
 * when another program changes the file. Each test calls start() to write Data.sav in a fresh
 * temporary folder and open a window over it. Dialogs are answered from ScriptedDialogs and
 * recorded there, so tests check both what was asked and what the answers did. writtenBytes() and
 * settle() read files only once the window's own writes have finished, and ListDocumentProbe edits
 * the document directly to test how the view follows.
 */
#include "FileBytes.h"
#include "FindControl.h"
#include "ListDocumentProbe.h"
#include "ListWrites.h"
#include "ProgramIdentity.h"
#include "ScriptedDialogs.h"
#include "Unit1/TForm1.h"
#include "Unit1/TrayIcon.h"
#include "Unit2/TForm2.h"
#include "Unit6/TForm6.h"
#include "text/Cp1251.h"
#include "widgets/WindowInput.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// One game in the file's layout, five CRLF-ended lines. Genre and disc count may vary; difficulty
// and date stay fixed.
QByteArray record(const char* title, const char* genre = "RPG", const char* discs = "1")
{
    return QByteArray(title) + "\r\n" + genre + "\r\nNormal\r\n01.01.2000\r\n" + discs + "\r\n";
}

// Games titled 0, 1, 2 and so on.
QByteArray numberedGames(int count)
{
    QByteArray games;
    for (int i = 0; i < count; ++i)
        games += record(QByteArray::number(i).constData());
    return games;
}

// The region that a widget has painted since it was last cleared.
class PaintedRegion final : public QObject {
public:
    // Watches the widget through an event filter. Qt removes the filter when this object is
    // destroyed.
    explicit PaintedRegion(QWidget* widget) { widget->installEventFilter(this); }

    // Callers reset it to empty just before the step they measure.
    QRegion region;

protected:
    // Adds each paint event's region to the record and returns false, so the widget still paints
    // as usual.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showsTheListInSixColumns();
    void startsWithTheGameCommandsDisabledOnAnEmptyList();
    void deleteRemovesTheSelectedGameAndRewritesTheFile();
    void deletingTheOnlyGameDisablesTheGameCommands();
    void deleteWithoutSelectionDoesNothing();
    void clearAsksTwice();
    void clearAnsweredYesEmptiesListAndFile();
    void refreshAfterSortBringsBackTheFileOrder();
    void theMainMenuRuleAfterAnEmptyRefresh();
    void headerClicks();
    void arrowsMoveTheSelectedGame();
    void childWindowsMakeTheMainWindowRefuseInputUntilTheyClose();
    void exitEndsTheProgramWhileAChildWindowIsOpen();
    void disabledButtonsLookDisabled();
    void tabFollowsTheTabOrderAndKeepsTheSelection();
    void keysMoveFromGameToGame();
    void theFocusFrameMarksTheWholeRow();
    void exportImportAndBackToPrimary();
    void makePrimaryWritesDataSav();
    void failedWriteIsReportedAndTheFileKept();
    void anotherProgramsChangeIsAskedAboutBeforeAWrite_data();
    void anotherProgramsChangeIsAskedAboutBeforeAWrite();
    void anotherProgramsChangeIsToldWhileIdle();
    void anUnreadableListIsToldOnceEachTimeItIsLoaded();
    void columnsShareTheWidthOnResize();
    void columnsFillTheVisibleWidthAsTheScrollBarComesAndGoes();
    void theClientAreaBelowTheMenuBarHasItsDesignedSize();
    void menusShareTheMenuBarsFontAndShowNoEmptyChecks();
    void anAddedGameComesIntoView();
    void aClickedRowThatIsPartlyHiddenComesIntoViewAtOnce();
    void theListRedrawsOnlyWhatChangesWhenItsWindowLosesTheActivation();
    void theViewIsToldOfEachCommandInOneStep();
    void undoAndRedoFollowTheSortMenu();
    void undoAndRedoFollowEveryCommand_data();
    void undoAndRedoFollowEveryCommand();
    void aRefreshOrAnotherListStartsANewHistory();
    void aFailedUndoIsReportedAndCanBeTriedAgain();
    void hiddenGamesAfterAnEndMarkAreAskedAbout_data();
    void hiddenGamesAfterAnEndMarkAreAskedAbout();
    void anotherProgramsTruncateAndRewriteIsToldOnce();
    void aListWithLineFeedsAloneIsToldOfAtStart();

private:
    void start(const QByteArray& dataSav);
    QString dataSav() const { return folder->filePath(QStringLiteral("Data.sav")); }
    template <typename T> T* find(const char* name) { return findControl<T>(window.get(), name); }
    QStringList titles();
    void select(int row);
    // Once the writes given so far are on the disk and what they told has been shown.
    void settle();
    QByteArray writtenBytes(const QString& path);

    // Made fresh in init() for every test; Data.sav and any other list file live here.
    std::unique_ptr<QTemporaryDir> folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> window;
};

// The windows show the program's name and version as the program gives them.
void MainWindowTest::initTestCase()
{
    describeProgram();
}

// Only the folder and the dialogs are made here. Each test starts its own window with the list it
// needs, through start().
void MainWindowTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    dialogs = ScriptedDialogs();
}

void MainWindowTest::cleanup()
{
    // The window goes first, before the folder that holds its files.
    window.reset();
    folder.reset();
}

// Writes the list first, because the window reads Data.sav from the folder when it is built. It
// then shows the window and waits until it is exposed, so that clicks and keys reach it.
void MainWindowTest::start(const QByteArray& bytes)
{
    QVERIFY(writeFileBytes(dataSav(), bytes));
    window = std::make_unique<TForm1>(dialogs, folder->path());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

// Joins each row's number column and title column with a space, for example "1 Half-Life", so one
// comparison checks both the order and the renumbering.
QStringList MainWindowTest::titles()
{
    QStringList result;
    const QAbstractItemModel* model = window->listView()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        result << model->index(row, 0).data().toString() + QLatin1Char(' ') +
                      model->index(row, 1).data().toString();
    return result;
}

void MainWindowTest::select(int row)
{
    window->listView()->selectRow(row);
}

void MainWindowTest::settle()
{
    settleListWrites(*window);
}

QByteArray MainWindowTest::writtenBytes(const QString& path)
{
    return writtenListBytes(*window, path);
}

// Checks the header captions, the fixed widths of the number, date and disc columns, and the
// numbering from 1. QAbstractItemModelTester also checks, for as long as it lives, that the model
// keeps Qt's model rules.
void MainWindowTest::showsTheListInSixColumns()
{
    // The second title is given as raw Windows-1251 bytes; titles() below reads it back as Unicode
    // text.
    start(record("Half-Life") + record("\xC4\xEE\xEC", "Quest", "2"));
    QTableView* view = find<QTableView>("ListView1");
    QVERIFY(view);
    QAbstractItemModelTester tester(view->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The title caption carries trailing spaces and the disc caption leading ones, and they are
    // compared exactly as written.
    const QStringList captions = {QStringLiteral("№"),    QStringLiteral("Игра                    "),
                                  QStringLiteral("Жанр"), QStringLiteral("Сложность"),
                                  QStringLiteral("Дата"), QStringLiteral("  CD")};
    for (int column = 0; column < 6; ++column)
        QCOMPARE(view->model()->headerData(column, Qt::Horizontal).toString(), captions[column]);
    QCOMPARE(view->columnWidth(0), 40);
    QCOMPARE(view->columnWidth(4), 120);
    QCOMPARE(view->columnWidth(5), 48);
    QCOMPARE(titles(), (QStringList{QStringLiteral("1 Half-Life"), QStringLiteral("2 Дом")}));
    QCOMPARE(view->model()->index(1, 2).data().toString(), QStringLiteral("Quest"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Ludarium v 2.41"));
}

// On an empty list, the listed actions and BitBtn1 and BitBtn4 are off, while N5 and BitBtn2 stay
// on. Appending a game straight into the document, with no command run, must turn the first five
// actions and BitBtn1 back on.
void MainWindowTest::startsWithTheGameCommandsDisabledOnAnEmptyList()
{
    start({});
    for (const char* name : {"N14", "N6", "N7", "N13", "N8", "N22", "N23"})
        QVERIFY2(!find<QAction>(name)->isEnabled(), name);
    QVERIFY(!find<QPushButton>("BitBtn1")->isEnabled());
    QVERIFY(!find<QPushButton>("BitBtn4")->isEnabled());
    QVERIFY(find<QAction>("N5")->isEnabled());
    QVERIFY(find<QPushButton>("BitBtn2")->isEnabled());

    ListDocumentProbe::list(window->document()).append(1, {"First", "", "", "", ""});
    for (const char* name : {"N14", "N6", "N7", "N13", "N8"})
        QVERIFY2(find<QAction>(name)->isEnabled(), name);
    QVERIFY(find<QPushButton>("BitBtn1")->isEnabled());
}

// Deleting row 1 (B) through BitBtn1 renumbers the rest from 1, rewrites Data.sav without B, and
// leaves nothing selected.
void MainWindowTest::deleteRemovesTheSelectedGameAndRewritesTheFile()
{
    start(record("A") + record("B") + record("C") + record("D"));
    select(1);
    QTest::mouseClick(find<QPushButton>("BitBtn1"), Qt::LeftButton);
    QCOMPARE(titles(), (QStringList{QStringLiteral("1 A"), QStringLiteral("2 C"), QStringLiteral("3 D")}));
    QCOMPARE(writtenBytes(dataSav()), record("A") + record("C") + record("D"));
    QCOMPARE(window->document().list().selectedCount(), 0u);
}

// Deleting the last game writes an empty file and turns off BitBtn1 and N13. A game appended
// afterwards must turn BitBtn1 on again, so the enabling follows the list in both directions.
void MainWindowTest::deletingTheOnlyGameDisablesTheGameCommands()
{
    start(record("Only"));
    select(0);
    find<QAction>("N6")->trigger();
    QVERIFY(window->document().list().isEmpty());
    QCOMPARE(writtenBytes(dataSav()), QByteArray());
    QVERIFY(!find<QPushButton>("BitBtn1")->isEnabled());
    QVERIFY(!find<QAction>("N13")->isEnabled());
    ListDocumentProbe::list(window->document()).append(1, {"Next", "", "", "", ""});
    QVERIFY(find<QPushButton>("BitBtn1")->isEnabled());
}

// With nothing selected, neither Delete on the list nor BitBtn1 may change the list or the file.
void MainWindowTest::deleteWithoutSelectionDoesNothing()
{
    start(record("A") + record("B"));
    window->listView()->setFocus();
    QTest::keyClick(window->listView(), Qt::Key_Delete);
    find<QPushButton>("BitBtn1")->click();
    QCOMPARE(window->document().list().count(), 2u);
    QCOMPARE(writtenBytes(dataSav()), record("A") + record("B"));
}

// Answering No to the clear question brings a second, Tell-kind message, two dialogs in all, and
// keeps both the list and the file.
void MainWindowTest::clearAsksTwice()
{
    start(record("A"));
    dialogs.yesNoAnswers = {false};
    find<QAction>("N7")->trigger();
    QCOMPARE(dialogs.shown.size(), size_t(2));
    QCOMPARE(dialogs.shown[0].caption, QStringLiteral("Удаление списка"));
    QCOMPARE(dialogs.shown[0].text, QStringLiteral("Вы действительно хотите удалить все игры из списка?"));
    QCOMPARE(dialogs.shown[0].icon, MessageIcon::None);
    QCOMPARE(dialogs.shown[1].kind, ScriptedDialogs::Kind::Tell);
    QCOMPARE(dialogs.shown[1].caption, QStringLiteral("Умница!"));
    QCOMPARE(dialogs.shown[1].text, QStringLiteral("Вот и слава Богу!"));
    QCOMPARE(window->document().list().count(), 1u);
    QCOMPARE(writtenBytes(dataSav()), record("A"));
}

// A Yes clears at the first question, so only one dialog appears. The file is emptied, and N7 and
// BitBtn4 turn off.
void MainWindowTest::clearAnsweredYesEmptiesListAndFile()
{
    start(record("A") + record("B"));
    dialogs.yesNoAnswers = {true};
    find<QAction>("N7")->trigger();
    QCOMPARE(dialogs.shown.size(), size_t(1));
    QVERIFY(window->document().list().isEmpty());
    QCOMPARE(writtenBytes(dataSav()), QByteArray());
    QVERIFY(!find<QAction>("N7")->isEnabled());
    QVERIFY(!find<QPushButton>("BitBtn4")->isEnabled());
}

// N29 orders the rows a, c, b, following the genres Action, Quest, RPG. N31 reloads the file's
// order and unmarks every sort item. After an N28 sort the rows are a, b, c, so deleting row 2
// removes c and the file gets a then b.
void MainWindowTest::refreshAfterSortBringsBackTheFileOrder()
{
    start(record("b", "RPG") + record("a", "Action") + record("c", "Quest"));
    find<QAction>("N29")->trigger();
    QCOMPARE(titles(), (QStringList{QStringLiteral("1 a"), QStringLiteral("2 c"), QStringLiteral("3 b")}));
    QVERIFY(find<QAction>("N29")->isChecked());
    // Sorting writes nothing.
    QCOMPARE(writtenBytes(dataSav()), record("b", "RPG") + record("a", "Action") + record("c", "Quest"));
    find<QAction>("N31")->trigger();
    QCOMPARE(titles(), (QStringList{QStringLiteral("1 b"), QStringLiteral("2 a"), QStringLiteral("3 c")}));
    for (const char* mark : {"N28", "N29", "N30", "CD1"})
        QVERIFY2(!find<QAction>(mark)->isChecked(), mark);

    // Deleting after a sort writes the sorted order.
    find<QAction>("N28")->trigger();
    select(2);
    find<QPushButton>("BitBtn1")->click();
    QCOMPARE(writtenBytes(dataSav()), record("a", "Action") + record("b", "RPG"));
    QVERIFY(find<QAction>("N28")->isChecked());
}

// An empty refresh leaves N13 and N7 as they were. Only a change in the two list commands
// reapplies the rule that turns N13 and N7 off on an empty list. N14, N6, N8 and both buttons stay
// on.
void MainWindowTest::theMainMenuRuleAfterAnEmptyRefresh()
{
    start(record("A"));
    QVERIFY(writeFileBytes(dataSav(), {}));
    find<QAction>("N31")->trigger();
    QVERIFY(window->document().list().isEmpty());
    QVERIFY2(find<QAction>("N13")->isEnabled(), "a load never touches the game commands");
    QVERIFY(find<QAction>("N7")->isEnabled());

    // Import, then make primary: the two list commands change, which runs the main-menu rule.
    dialogs.fileAnswers = {dataSav()};
    find<QAction>("N21")->trigger();
    dialogs.yesNoAnswers = {true};
    find<QAction>("N22")->trigger();
    QVERIFY(!find<QAction>("N13")->isEnabled());
    QVERIFY(!find<QAction>("N7")->isEnabled());
    for (const char* kept : {"N14", "N6", "N8"})
        QVERIFY2(find<QAction>(kept)->isEnabled(), kept);
    QVERIFY(find<QPushButton>("BitBtn1")->isEnabled());
    QVERIFY(find<QPushButton>("BitBtn4")->isEnabled());
}

// A header click sorts by that column. Column 0 keeps the file order and shows no message. The
// date column 4 refuses with a warning and changes nothing. The disc column 5 sorts as text. At
// the end N7 is forced on so the list can be cleared, and a date click on the empty list must then
// show nothing.
void MainWindowTest::headerClicks()
{
    start(record("b", "RPG", "2") + record("a", "Action", "10"));
    QHeaderView* header = window->listView()->horizontalHeader();
    auto clickHeader = [&](int column) {
        // Clicks 5 pixels into the section at half the header's height, in the header viewport's
        // coordinates.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    };
    clickHeader(0);
    QCOMPARE(titles(), (QStringList{QStringLiteral("1 b"), QStringLiteral("2 a")}));
    QVERIFY(dialogs.shown.empty());

    clickHeader(4);
    QCOMPARE(dialogs.count(ScriptedDialogs::Kind::Tell), 1);
    QCOMPARE(dialogs.shown.back().caption, QStringLiteral("Сортировка списка игр"));
    QCOMPARE(dialogs.shown.back().text, QStringLiteral("К сожалению, сортировка списка по дате невозможна."));
    QCOMPARE(dialogs.shown.back().icon, MessageIcon::Warning);
    QCOMPARE(titles(), (QStringList{QStringLiteral("1 b"), QStringLiteral("2 a")}));

    clickHeader(5);
    // Disc counts sort as texts: 10 before 2.
    QCOMPARE(titles(), (QStringList{QStringLiteral("1 a"), QStringLiteral("2 b")}));
    QVERIFY(find<QAction>("CD1")->isChecked());

    find<QAction>("N7")->setEnabled(true);
    dialogs.yesNoAnswers = {true};
    find<QAction>("N7")->trigger();
    dialogs.shown.clear();
    clickHeader(4);
    QVERIFY2(dialogs.shown.empty(), "a header click on an empty list does nothing");
}

// Image3 and Image4 move the selected game down and up, and each move rewrites the file; a click
// with nothing selected changes nothing. Two downs from A go A,B,C to B,A,C to B,C,A, and the
// selection follows the moved game to row 2 in both the document and the view.
void MainWindowTest::arrowsMoveTheSelectedGame()
{
    start(record("A") + record("B") + record("C"));
    auto* down = find<QLabel>("Image3");
    auto* up = find<QLabel>("Image4");
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(writtenBytes(dataSav()), record("A") + record("B") + record("C")); // nothing selected

    select(0);
    QTest::mouseClick(down, Qt::LeftButton);
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(titles(), (QStringList{QStringLiteral("1 B"), QStringLiteral("2 C"), QStringLiteral("3 A")}));
    QCOMPARE(window->document().list().selectedIndex(), std::optional<std::size_t>(2));
    QCOMPARE(window->listView()->selectionModel()->selectedRows().value(0).row(), 2);
    QCOMPARE(writtenBytes(dataSav()), record("B") + record("C") + record("A"));

    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(writtenBytes(dataSav()), record("B") + record("A") + record("C"));

    // The frames follow the mouse.
    auto* frameDown = find<QFrame>("Bevel2");
    auto* frameUp = find<QFrame>("Bevel3");
    QTest::mouseMove(down);
    // Hover arrives through queued events, so the check retries until the frame appears.
    QTRY_VERIFY(frameDown->isVisible());
    QVERIFY(!frameUp->isVisible());
    QTest::mousePress(down, Qt::LeftButton);
    QCOMPARE(frameDown->frameShadow(), QFrame::Sunken);
    QTest::mouseRelease(down, Qt::LeftButton);
    QCOMPARE(frameDown->frameShadow(), QFrame::Raised);
}

// While a child window is open, the main window must refuse every input but keep its look. Two
// child windows are built here and handed over through setChildWindows, in its third and fourth
// places, with the rest null. Grabs of the pictures, buttons and menu bar taken before and after
// must match, so nothing greys out.
void MainWindowTest::childWindowsMakeTheMainWindowRefuseInputUntilTheyClose()
{
    start(record("A") + record("B"));
    TForm2 statistics(window.get(), window->document(), dialogs);
    TForm6 add(window.get(), window->document(), dialogs);
    auto* title = findControl<QLineEdit>(&add, "Edit1");
    // The add command puts the focus into the title field, whichever field had it when the dialog closed.
    findControl<QWidget>(&add, "ComboBox1")->setFocus();
    window->setChildWindows({nullptr, nullptr, &statistics, &add, nullptr});
    select(0);
    // Pictures, buttons and menus that do not depend on the focus.
    const QList<QWidget*> look = {find<QLabel>("Image2"), find<QLabel>("Image3"),
                                  find<QPushButton>("BitBtn2"), find<QPushButton>("BitBtn1"),
                                  window->menuBar()};
    QList<QImage> before;
    for (QWidget* control : look)
        before << control->grab().toImage();

    find<QAction>("N12")->trigger();
    QVERIFY(WindowInput::isRefused(window.get()));
    QVERIFY(statistics.isVisible());
    // Each control must grab to exactly the image taken before the child window opened.
    for (qsizetype i = 0; i < look.size(); ++i)
        QVERIFY2(look[i]->grab().toImage() == before[i], qPrintable(look[i]->objectName()));

    // No click, key or shortcut reaches the main window, and its title bar cannot close it.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::mouseClick(find<QPushButton>("BitBtn1"), Qt::LeftButton);
    QTest::keyClick(window->listView(), Qt::Key_Delete);
    QTest::keyClick(window->listView(), Qt::Key_Down);
    QTest::keyClick(window.get(), Qt::Key_F10);
    QTest::mouseDClick(window->listView()->viewport(), Qt::LeftButton);
    // close() on the window handle returns false when the close is refused, and the window stays
    // visible.
    QVERIFY(!window->windowHandle()->close());
    QVERIFY(window->isVisible());
    // None of the clicks and keys deleted or moved anything: there are still two games and row 0
    // is selected.
    QCOMPARE(window->document().list().count(), 2u);
    QCOMPARE(window->document().list().selectedIndex(), std::optional<std::size_t>(0));

    statistics.close();
    QVERIFY(!WindowInput::isRefused(window.get()));
    // Once statistics closes, BitBtn2 opens the add window. Input is refused again and the focus
    // goes to Edit1, even though ComboBox1 had it.
    find<QPushButton>("BitBtn2")->click();
    QVERIFY(WindowInput::isRefused(window.get()));
    QVERIFY(add.isVisible());
    // The focus moves through events, so the check waits for it.
    QTRY_COMPARE(QApplication::focusWidget(), title);
    add.close();
    QVERIFY(!WindowInput::isRefused(window.get()));
}

// The exit command of the tray menu ends the program also while a child window is open.
void MainWindowTest::exitEndsTheProgramWhileAChildWindowIsOpen()
{
    start(record("A"));
    TForm2 statistics(window.get(), window->document(), dialogs);
    window->setChildWindows({nullptr, nullptr, &statistics, nullptr, nullptr});
    // With statistics opened through N12, triggering N2 must still hide the main window.
    find<QAction>("N12")->trigger();
    find<QAction>("N2")->trigger();
    QVERIFY(!window->isVisible());
}

// Commands that need a game look disabled on an empty list, their captions included.
void MainWindowTest::disabledButtonsLookDisabled()
{
    start({});
    // Navy is the buttons' active caption colour. The disabled caption must differ from it, or a
    // disabled button would look enabled.
    const QColor navy(0, 0, 128);
    for (const char* name : {"BitBtn4", "BitBtn1"}) {
        auto* button = find<QPushButton>(name);
        QVERIFY2(!button->isEnabled(), name);
        QVERIFY2(button->palette().color(QPalette::Disabled, QPalette::ButtonText) != navy, name);
        QCOMPARE(button->palette().color(QPalette::Active, QPalette::ButtonText), navy);
    }
}

// The list has the focus at start. Tab must go BitBtn3, BitBtn2, BitBtn4, BitBtn1 and back to the
// list, Backtab must retrace that path, and the selection of row 1 must survive every move.
void MainWindowTest::tabFollowsTheTabOrderAndKeepsTheSelection()
{
    start(record("A") + record("B") + record("C"));
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTableView* list = window->listView();
    QCOMPARE(QApplication::focusWidget(), list);
    select(1);
    const QList<QWidget*> forward = {find<QPushButton>("BitBtn3"), find<QPushButton>("BitBtn2"),
                                     find<QPushButton>("BitBtn4"), find<QPushButton>("BitBtn1"), list};
    for (QWidget* next : forward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // Starts one before the end, so the first Backtab from the list lands on BitBtn1 and the last
    // on BitBtn3.
    for (auto previous = forward.rbegin() + 1; previous != forward.rend(); ++previous) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), *previous);
    }
    QCOMPARE(window->document().list().selectedIndex(), std::optional<std::size_t>(1));
}

void MainWindowTest::keysMoveFromGameToGame()
{
    start(numberedGames(60));
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTableView* list = window->listView();
    // 999 stands for no selection, so a missing one fails the comparisons with a visible number.
    const auto selected = [&] { return window->document().list().selectedIndex().value_or(999); };
    const auto press = [&](Qt::Key key) { QTest::keyClick(list, key); };

    // The first Down on a list without a selection selects the first game, which the focus frame marks.
    QVERIFY(!window->document().list().selectedIndex());
    press(Qt::Key_Down);
    QCOMPARE(selected(), 0u);
    press(Qt::Key_Down);
    QCOMPARE(selected(), 1u);
    press(Qt::Key_Up);
    QCOMPARE(selected(), 0u);
    press(Qt::Key_End);
    QCOMPARE(selected(), 59u);
    press(Qt::Key_Home);
    QCOMPARE(selected(), 0u);
    // Rows per viewport height. PageDown may land on page - 1 or on page, depending on how the
    // last row is cut, so a range is checked. For example, a 400-pixel viewport with 20-pixel rows
    // gives 20, and 19 or 20 is accepted.
    const auto page = static_cast<std::size_t>(list->viewport()->height() / list->rowHeight(0));
    press(Qt::Key_PageDown);
    QVERIFY2(selected() + 1 >= page && selected() <= page, qPrintable(QString::number(selected())));
    press(Qt::Key_PageUp);
    QCOMPARE(selected(), 0u);

    // Without a selection (the game was deleted), Down selects the game that took its row.
    press(Qt::Key_Down);
    press(Qt::Key_Delete);
    QCOMPARE(window->document().list().count(), 59u);
    QVERIFY(!window->document().list().selectedIndex());
    press(Qt::Key_Down);
    // The game titled 1 was deleted from row 1, so Down selects row 1 again, now holding the game
    // titled 2, instead of moving past it.
    QCOMPARE(selected(), 1u);
    QCOMPARE(list->model()->index(1, 1).data().toString(), QStringLiteral("2"));
}

// The focus frame surrounds the whole row, from the first column to the last.
void MainWindowTest::theFocusFrameMarksTheWholeRow()
{
    start(record("A") + record("B"));
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTableView* list = window->listView();
    QTest::keyClick(list, Qt::Key_Down);
    const QImage shown = list->viewport()->grab().toImage();
    // The vertical middle of the first row; the frame colour is searched for within two pixels
    // above and below.
    const int row = list->rowViewportPosition(0) + list->rowHeight(0) / 2;
    // The frame is expected in the list's HighlightedText colour.
    const QColor frame = list->palette().color(QPalette::HighlightedText);
    const auto framedAt = [&](int x) {
        for (int y = row - 2; y <= row + 2; ++y) {
            if (shown.pixelColor(x, y) == frame)
                return true;
        }
        return false;
    };
    // Finding it at both the viewport's first and last pixel columns shows that the frame spans
    // every column.
    QVERIFY(framedAt(0));
    QVERIFY(framedAt(shown.width() - 1));
}

// Export writes the view's sorted order to a new file without touching Data.sav. Importing that
// file and refreshing makes it the list shown, so a delete then writes there instead. N23 returns
// to Data.sav. The next export then proposes the last exported path, and N22 and N23 turn off.
void MainWindowTest::exportImportAndBackToPrimary()
{
    start(record("b") + record("a"));
    const QString exported = folder->filePath(QStringLiteral("sorted.lu"));
    find<QAction>("N28")->trigger();
    dialogs.fileAnswers = {exported};
    find<QAction>("N20")->trigger();
    const auto* save = dialogs.last(ScriptedDialogs::Kind::SaveFile);
    QVERIFY(save);
    QCOMPARE(save->file.title, QStringLiteral("Сохранение списка игр"));
    QCOMPARE(save->file.proposedName, QStringLiteral("gamelist.lu"));
    QCOMPARE(save->file.defaultSuffix, QStringLiteral("lu"));
    QCOMPARE(writtenBytes(exported), record("a") + record("b"));
    QCOMPARE(writtenBytes(dataSav()), record("b") + record("a"));

    dialogs.fileAnswers = {exported};
    find<QAction>("N21")->trigger();
    QCOMPARE(dialogs.last(ScriptedDialogs::Kind::OpenFile)->file.title,
             QStringLiteral("Открытие внешнего списка"));
    QCOMPARE(dialogs.last(ScriptedDialogs::Kind::OpenFile)->file.proposedName, QStringLiteral("gamelist.lu"));
    QVERIFY(find<QAction>("N22")->isEnabled());
    QVERIFY(find<QAction>("N23")->isEnabled());
    // The import alone only binds the file; the refresh loads it into the view.
    find<QAction>("N31")->trigger();
    select(0);
    find<QPushButton>("BitBtn1")->click();
    QCOMPARE(writtenBytes(exported), record("b"));
    QCOMPARE(writtenBytes(dataSav()), record("b") + record("a"));

    find<QAction>("N23")->trigger();
    QCOMPARE(titles(), (QStringList{QStringLiteral("1 b"), QStringLiteral("2 a")}));
    // An empty answer cancels the dialog; only the proposed name is checked.
    dialogs.fileAnswers = {QString()};
    find<QAction>("N20")->trigger();
    QCOMPARE(dialogs.last(ScriptedDialogs::Kind::SaveFile)->file.proposedName, exported);
    QVERIFY(!find<QAction>("N22")->isEnabled());
    QVERIFY(!find<QAction>("N23")->isEnabled());
}

// Making an external list primary asks first. No keeps Data.sav. Yes copies the external games
// into Data.sav, leaves the external file as it was, and turns N22 off.
void MainWindowTest::makePrimaryWritesDataSav()
{
    start(record("primary"));
    const QString external = folder->filePath(QStringLiteral("other.lu"));
    QVERIFY(writeFileBytes(external, record("x") + record("y")));
    dialogs.fileAnswers = {external};
    find<QAction>("N21")->trigger();
    find<QAction>("N31")->trigger();

    dialogs.yesNoAnswers = {false};
    find<QAction>("N22")->trigger();
    const auto* question = dialogs.last(ScriptedDialogs::Kind::YesNo);
    QCOMPARE(question->caption, QStringLiteral("Внимание!"));
    QCOMPARE(
        question->text,
        QStringLiteral("Вы действительно хотите сделать этот список основным? Старый список будет удалён."));
    QCOMPARE(question->icon, MessageIcon::Question);
    QCOMPARE(writtenBytes(dataSav()), record("primary"));

    dialogs.yesNoAnswers = {true};
    find<QAction>("N22")->trigger();
    QCOMPARE(writtenBytes(dataSav()), record("x") + record("y"));
    QCOMPARE(writtenBytes(external), record("x") + record("y"));
    QVERIFY(!find<QAction>("N22")->isEnabled());
}

// A write that cannot reach its folder shows one error naming the file and puts the deleted game
// back in the view. The file standing where the folder was is left untouched.
void MainWindowTest::failedWriteIsReportedAndTheFileKept()
{
    start(record("A") + record("B"));
    // The list file's folder is replaced by a file: no write can succeed there.
    const QString external = folder->filePath(QStringLiteral("gone/list.lu"));
    QDir(folder->path()).mkdir(QStringLiteral("gone"));
    QVERIFY(writeFileBytes(external, record("A") + record("B")));
    dialogs.fileAnswers = {external};
    find<QAction>("N21")->trigger();
    find<QAction>("N31")->trigger();
    // Once the folder is swapped for a plain file named gone, no path under it can be created.
    QFile::remove(external);
    QDir(folder->path()).rmdir(QStringLiteral("gone"));
    QVERIFY(writeFileBytes(folder->filePath(QStringLiteral("gone")), "not a folder"));

    select(0);
    // The file's folder is gone: another program's doing, which the user chooses to write over.
    dialogs.changedFileAnswers = {ChangedFileAnswer::WriteOver};
    find<QPushButton>("BitBtn1")->click();
    settle();
    QCOMPARE(dialogs.count(ScriptedDialogs::Kind::Error), 1);
    QVERIFY(dialogs.last(ScriptedDialogs::Kind::Error)->text.contains(QStringLiteral("list.lu")));
    QCOMPARE(window->document().list().count(), 2u); // the game is back in the list shown
    QCOMPARE(writtenBytes(folder->filePath(QStringLiteral("gone"))), QByteArray("not a folder"));
}

// For each answer to the changed-file question: the titles shown afterwards and the bytes left in
// Data.sav. Reload shows the outside program's three games and drops the delete. Write over
// deletes A from the window's own two games, leaving B. Cancel keeps both the view and the changed
// file.
void MainWindowTest::anotherProgramsChangeIsAskedAboutBeforeAWrite_data()
{
    QTest::addColumn<ChangedFileAnswer>("answer");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QByteArray>("file");
    const QByteArray other = record("A") + record("B") + record("Other");
    QTest::newRow("reload") << ChangedFileAnswer::Reload
                            << QStringList{QStringLiteral("1 A"), QStringLiteral("2 B"),
                                           QStringLiteral("3 Other")}
                            << other;
    QTest::newRow("write over") << ChangedFileAnswer::WriteOver << QStringList{QStringLiteral("1 B")}
                                << record("B");
    QTest::newRow("cancel") << ChangedFileAnswer::Cancel
                            << QStringList{QStringLiteral("1 A"), QStringLiteral("2 B")} << other;
}

// Another program appends a game while the program runs; the delete that follows asks first.
void MainWindowTest::anotherProgramsChangeIsAskedAboutBeforeAWrite()
{
    QFETCH(ChangedFileAnswer, answer);
    QFETCH(QStringList, shown);
    QFETCH(QByteArray, file);
    start(record("A") + record("B"));
    // Appending a game from outside makes the file differ from what the window read.
    QFile appended(dataSav());
    QVERIFY(appended.open(QIODevice::Append));
    appended.write(record("Other"));
    appended.close();

    dialogs.changedFileAnswers = {answer};
    select(0);
    find<QAction>("N6")->trigger();
    QCOMPARE(dialogs.count(ScriptedDialogs::Kind::ChangedFile), 1);
    // The question names the file with native separators.
    QVERIFY(
        dialogs.last(ScriptedDialogs::Kind::ChangedFile)->text.contains(QDir::toNativeSeparators(dataSav())));
    QCOMPARE(titles(), shown);
    QCOMPARE(writtenBytes(dataSav()), file);
    QCOMPARE(dialogs.count(ScriptedDialogs::Kind::Error), 0);

    // The file as read again, or as written over, is the program's own: the next delete asks nothing.
    if (answer != ChangedFileAnswer::Cancel) {
        const qsizetype before = shown.size();
        select(0);
        find<QAction>("N6")->trigger();
        QCOMPARE(dialogs.count(ScriptedDialogs::Kind::ChangedFile), 1);
        QCOMPARE(window->document().list().count(), static_cast<std::size_t>(before - 1));
        // Each record holds five CRLFs, so the count shows one game fewer. For example, after
        // reload 3 games are shown, the delete leaves 2, and the file has 10 line ends.
        QCOMPARE(writtenBytes(dataSav()).count("\r\n"), 5 * (before - 1));
    }
}

// A file replaced by a rename is noticed with no command run: one Tell message naming the file,
// and the list shown unchanged. After a refresh and a delete, the window's own write is not
// reported. A later append from outside is reported, as a second Tell and never as a changed-file
// question.
void MainWindowTest::anotherProgramsChangeIsToldWhileIdle()
{
    start(record("A") + record("B"));
    // The rename of a sync tool puts a new file in the list's place.
    const QString synced = folder->filePath(QStringLiteral("synced"));
    QVERIFY(writeFileBytes(synced, record("A") + record("B") + record("Other")));
    // QFile::rename does not replace an existing file, so if the first rename fails the old file
    // is removed and the rename tried again.
    QVERIFY(QFile::rename(synced, dataSav()) ||
            (QFile::remove(dataSav()) && QFile::rename(synced, dataSav())));
    QTRY_COMPARE(dialogs.count(ScriptedDialogs::Kind::Tell), 1);
    QVERIFY(dialogs.last(ScriptedDialogs::Kind::Tell)->text.contains(QDir::toNativeSeparators(dataSav())));
    // The list shown stays until the user refreshes.
    QCOMPARE(window->document().list().count(), 2u);

    // Our own write is no change; the next change of another program is told again.
    find<QAction>("N31")->trigger();
    // Row 2 is Other, so the delete brings the file back to A and B.
    select(2);
    find<QAction>("N6")->trigger();
    QCOMPARE(writtenBytes(dataSav()), record("A") + record("B"));
    QFile appended(dataSav());
    QVERIFY(appended.open(QIODevice::Append));
    appended.write(record("Later"));
    appended.close();
    QTRY_COMPARE(dialogs.count(ScriptedDialogs::Kind::Tell), 2);
    QCOMPARE(dialogs.count(ScriptedDialogs::Kind::ChangedFile), 0);
}

// A folder named Data.sav cannot be read as a list. The window reports it once when built, with
// the path, shows no games, and reports it again on each refresh. The folder itself is left in
// place.
void MainWindowTest::anUnreadableListIsToldOnceEachTimeItIsLoaded()
{
    QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("Data.sav")));
    // Built without start(), so no file is written and the folder stays where Data.sav would be.
    window = std::make_unique<TForm1>(dialogs, folder->path());
    QCOMPARE(dialogs.count(ScriptedDialogs::Kind::Error), 1);
    QVERIFY(dialogs.last(ScriptedDialogs::Kind::Error)->text.contains(QDir::toNativeSeparators(dataSav())));
    QCOMPARE(window->document().list().count(), 0u);
    find<QAction>("N31")->trigger();
    QCOMPARE(dialogs.count(ScriptedDialogs::Kind::Error), 2);
    QVERIFY(QFileInfo(dataSav()).isDir());
}

// The list is 12 pixels narrower than the central widget. After the number, date and disc columns
// take 40, 120 and 48 pixels, the rest goes to the three middle columns: genre and difficulty a
// third each, rounded down, and the title the remainder. For a 900-pixel viewport, shared is 692,
// genre and difficulty get 230 each, and the title gets 232.
void MainWindowTest::columnsShareTheWidthOnResize()
{
    start(record("A"));
    window->resize(1000, 600);
    QTRY_COMPARE(window->listView()->width(), window->centralWidget()->width() - 12);
    QTableView* view = window->listView();
    const int shared = view->viewport()->width() - 40 - 120 - 48;
    QCOMPARE(view->columnWidth(1) + view->columnWidth(2) + view->columnWidth(3), shared);
    QCOMPARE(view->columnWidth(2), shared / 3);
    QCOMPARE(view->columnWidth(3), shared / 3);
    QCOMPARE(view->columnWidth(0), 40);
}

// The columns must fill exactly the viewport's width, with no horizontal bar. This must hold both
// while the vertical scroll bar is shown, after 40 games are added, and after it goes again, once
// the list is cleared.
void MainWindowTest::columnsFillTheVisibleWidthAsTheScrollBarComesAndGoes()
{
    start(record("A"));
    QTableView* view = window->listView();
    const auto columnsWidth = [view] {
        int width = 0;
        for (int column = 0; column < view->model()->columnCount(); ++column)
            width += view->columnWidth(column);
        return width;
    };
    QCOMPARE(columnsWidth(), view->viewport()->width());
    for (int i = 0; i < 40; ++i)
        ListDocumentProbe::list(window->document())
            .append(window->document().list().count() + 1, {"More", "", "", "", ""});
    QTRY_VERIFY(view->verticalScrollBar()->isVisible());
    QTRY_COMPARE(columnsWidth(), view->viewport()->width());
    QVERIFY(!view->horizontalScrollBar()->isVisible());

    ListDocumentProbe::list(window->document()).clear();
    QTRY_VERIFY(!view->verticalScrollBar()->isVisible());
    QTRY_COMPARE(columnsWidth(), view->viewport()->width());
}

// The central widget is 761 by 391 pixels, directly under the menu bar. The window's minimum size
// is that plus the menu bar's height, so shrinking the window leaves the client size unchanged.
void MainWindowTest::theClientAreaBelowTheMenuBarHasItsDesignedSize()
{
    start({});
    const QSize client(761, 391);
    QCOMPARE(window->centralWidget()->size(), client);
    QCOMPARE(window->centralWidget()->y(), window->menuBar()->geometry().bottom() + 1);
    QCOMPARE(window->minimumSize(), client + QSize(0, window->menuBar()->height()));
    window->resize(300, 200);
    QTRY_COMPARE(window->centralWidget()->size(), client);
}

// Every named menu and the tray menu use the menu bar's font family. Sort items are not checkable
// until one is chosen; then only the chosen item becomes checkable and checked, so unchosen items
// draw no empty check box. Choosing it again keeps it checked.
void MainWindowTest::menusShareTheMenuBarsFontAndShowNoEmptyChecks()
{
    start(record("b") + record("a"));
    const QString family = QFontInfo(window->menuBar()->font()).family();
    for (const char* name : {"N1", "N4", "N27", "N24", "N3", "PopupMenu1"})
        QCOMPARE(QFontInfo(find<QMenu>(name)->font()).family(), family);
    QCOMPARE(QFontInfo(window->tray().menu()->font()).family(), family);

    const QList<QAction*> sortItems = {find<QAction>("N28"), find<QAction>("N29"), find<QAction>("N30"),
                                       find<QAction>("CD1")};
    for (const QAction* item : sortItems)
        QVERIFY2(!item->isCheckable(), qPrintable(item->objectName()));
    find<QAction>("N29")->trigger();
    for (const QAction* item : sortItems) {
        const bool chosen = item->objectName() == QLatin1String("N29");
        QCOMPARE(item->isCheckable(), chosen);
        QCOMPARE(item->isChecked(), chosen);
    }
    // Choosing the marked item again keeps it marked.
    find<QAction>("N29")->trigger();
    QVERIFY(find<QAction>("N29")->isChecked());
}

// A game appended at row 60 of a 60-game list must scroll into view with no command run; the check
// retries while the scroll happens.
void MainWindowTest::anAddedGameComesIntoView()
{
    start(numberedGames(60));
    QTableView* list = window->listView();
    QCOMPARE(list->verticalScrollBar()->value(), 0);
    ListDocumentProbe::list(window->document()).append(61, {"New", "RPG", "Normal", "01.01.2001", "1"});
    const QModelIndex added = list->model()->index(60, 1);
    QCOMPARE(added.data().toString(), QStringLiteral("New"));
    QTRY_VERIFY(list->viewport()->rect().contains(list->visualRect(added)));
}

// Finds the row at the viewport's bottom. If that row ends inside the viewport, the list is made
// half a row taller so that the next row is cut by the bottom edge. Clicking the visible top of
// that row must scroll it fully into view at once, with no waiting.
void MainWindowTest::aClickedRowThatIsPartlyHiddenComesIntoViewAtOnce()
{
    start(numberedGames(60));
    QTableView* list = window->listView();
    const int rowHeight = list->rowHeight(0);
    const int lastRow = list->rowAt(list->viewport()->height() - 1);
    if (list->visualRect(list->model()->index(lastRow, 1)).bottom() < list->viewport()->height())
        list->resize(list->width(), list->height() + rowHeight / 2);
    const int partlyHidden = list->rowAt(list->viewport()->height() - 1);
    const QRect before = list->visualRect(list->model()->index(partlyHidden, 1));
    QVERIFY(before.bottom() >= list->viewport()->height());

    // Clicks one pixel below the row's top, inside the part that shows.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(before.center().x(), before.top() + 1));
    QCOMPARE(list->currentIndex().row(), partlyHidden);
    QVERIFY(list->viewport()->rect().contains(list->visualRect(list->currentIndex())));
}

// A child window opening over the main window takes the activation and the focus: the list redraws only the
// row whose focus frame goes, unless its colours differ between an active and an inactive window.
void MainWindowTest::theListRedrawsOnlyWhatChangesWhenItsWindowLosesTheActivation()
{
    start(record("A") + record("B") + record("C"));
    QTableView* list = window->listView();
    list->setFocus();
    select(1);
    PaintedRegion painted(list->viewport());
    // Flushes pending paints, clears the record, sends the event straight to the list, lets the
    // repaints run, and returns the bounding box of what was painted.
    const auto paintedAfter = [&](QEvent&& event) {
        QCoreApplication::processEvents();
        painted.region = {};
        QCoreApplication::sendEvent(list, &event);
        QCoreApplication::processEvents();
        return painted.region.boundingRect();
    };

    // Deactivation alone repaints nothing while the active and inactive colours match.
    QVERIFY(paintedAfter(QEvent(QEvent::WindowDeactivate)).isEmpty());
    // Losing the focus repaints only row 1, the selected row that carried the focus frame.
    const QRect focusOut = paintedAfter(QFocusEvent(QEvent::FocusOut, Qt::ActiveWindowFocusReason));
    QCOMPARE(focusOut.height(), list->rowHeight(1));
    QCOMPARE(focusOut.top(), list->rowViewportPosition(1));

    // Giving the inactive highlight its own colour makes activation change the look of the whole
    // viewport, so all of it repaints.
    QPalette colours = list->palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight, Qt::gray);
    list->setPalette(colours);
    QCOMPARE(paintedAfter(QEvent(QEvent::WindowActivate)), list->viewport()->rect());
}

// Each command tells the view what changed in one step, never row by row, however long the list: a sort or a
// renumbering is one change of all rows, a delete one removed row and the renumbering after it, a load one
// reset.
void MainWindowTest::theViewIsToldOfEachCommandInOneStep()
{
    // Titles run from 50 down to 1, so the N28 sort changes the order.
    QByteArray games;
    for (int i = 0; i < 50; ++i)
        games += record(QByteArray::number(50 - i).constData());
    start(games);
    const QAbstractItemModel* model = window->listView()->model();
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    QSignalSpy layout(model, &QAbstractItemModel::layoutChanged);
    // True when a dataChanged signal spans row 0 to the model's last row.
    const auto allRows = [model](const QList<QVariant>& signal) {
        return signal[0].toModelIndex().row() == 0 && signal[1].toModelIndex().row() == model->rowCount() - 1;
    };

    find<QAction>("N28")->trigger();
    QCOMPARE(changed.count(), 1);
    QVERIFY(allRows(changed.takeFirst()));

    select(10);
    find<QPushButton>("BitBtn1")->click();
    // A delete gives one removal and one change over all remaining rows, for their new numbers.
    QCOMPARE(removed.count(), 1);
    QCOMPARE(changed.count(), 1);
    QVERIFY(allRows(changed.takeFirst()));

    find<QAction>("N31")->trigger();
    // A reload may reset more than once, but must not arrive as row changes, inserts or layout
    // changes.
    QVERIFY(reset.count() >= 1);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(layout.count(), 0);
}

// Checks the order of the N4 menu, with undo and redo in places 4 and 5 and the move and find
// items at the end. It also checks their captions, their shortcuts (redo has two) and their icons,
// and that both are off before any command runs.
void MainWindowTest::undoAndRedoFollowTheSortMenu()
{
    start(record("A"));
    const QList<QAction*> items = find<QMenu>("N4")->actions();
    QVERIFY(items.size() >= 6);
    QCOMPARE(items[0]->objectName(), QStringLiteral("N31"));
    QCOMPARE(items[1]->objectName(), QStringLiteral("N12"));
    QCOMPARE(items[2]->objectName(), QStringLiteral("N10"));
    QCOMPARE(items[3]->menu()->objectName(), QStringLiteral("N27"));
    QAction* undo = items[4];
    QAction* redo = items[5];
    // New items come after them, at the end.
    QCOMPARE(items[items.size() - 3]->objectName(), QStringLiteral("MoveUp"));
    QCOMPARE(items[items.size() - 2]->objectName(), QStringLiteral("MoveDown"));
    QCOMPARE(items.back()->objectName(), QStringLiteral("FindGame"));
    QCOMPARE(undo, find<QAction>("N32"));
    QCOMPARE(redo, find<QAction>("N33"));
    QCOMPARE(undo->text(), QStringLiteral("Отменить"));
    QCOMPARE(redo->text(), QStringLiteral("Повторить"));
    QCOMPARE(undo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(redo->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")),
                                                     QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
    QVERIFY(!undo->icon().isNull());
    QVERIFY(!redo->icon().isNull());
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
}

// Command numbers: 0 is a delete by key, 1 a clear answered Yes, 2 a move down through Image3, and
// 3 a delete after an N28 sort.
void MainWindowTest::undoAndRedoFollowEveryCommand_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("Del") << 0;
    QTest::newRow("clear") << 1;
    QTest::newRow("move down") << 2;
    QTest::newRow("delete after a sort") << 3;
}

// Ctrl+Z brings back what the command changed, in the view and the file; Ctrl+Y and Ctrl+Shift+Z make it
// again.
void MainWindowTest::undoAndRedoFollowEveryCommand()
{
    QFETCH(int, command);
    start(record("C") + record("A") + record("B"));
    // The sort comes before the snapshot, so it sits in the history behind the delete.
    if (command == 3)
        find<QAction>("N28")->trigger();
    const QStringList shownBefore = titles();
    const QByteArray fileBefore = writtenBytes(dataSav());
    QAction* undo = find<QAction>("N32");
    QAction* redo = find<QAction>("N33");
    switch (command) {
    case 0:
        select(1);
        QTest::keyClick(window->listView(), Qt::Key_Delete);
        break;
    case 1:
        dialogs.yesNoAnswers = {true};
        find<QAction>("N7")->trigger();
        break;
    case 2:
        select(0);
        QTest::mouseClick(find<QLabel>("Image3"), Qt::LeftButton);
        break;
    case 3:
        select(1);
        QTest::keyClick(window->listView(), Qt::Key_Delete);
        break;
    }
    const QStringList shownAfter = titles();
    const QByteArray fileAfter = writtenBytes(dataSav());
    QVERIFY(shownAfter != shownBefore);
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    // The items say what they would take back or make again.
    const QString step = undo->text().section(QStringLiteral(": "), 1);
    // A delete names its game after «, a clear names no game, and moving row 0 names C, the first
    // game.
    const QString expected = command == 1   ? QStringLiteral("очистка списка")
                             : command == 2 ? QStringLiteral("перемещение «C»")
                                            : QStringLiteral("удаление «");
    QVERIFY2(step.startsWith(expected), qPrintable(undo->text()));
    QCOMPARE(redo->text(), QStringLiteral("Повторить"));

    QTest::keyClick(window->listView(), Qt::Key_Z, Qt::ControlModifier);
    settle();
    QCOMPARE(redo->text(), QStringLiteral("Повторить: ") + step);
    QCOMPARE(titles(), shownBefore);
    // After a sort the file takes the order shown.
    QCOMPARE(writtenBytes(dataSav()), command == 3 ? record("A") + record("B") + record("C") : fileBefore);
    QCOMPARE(undo->isEnabled(), command == 3); // the sort is taken back next
    QVERIFY(redo->isEnabled());
    QVERIFY(find<QPushButton>("BitBtn1")->isEnabled());

    QTest::keyClick(window->listView(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(titles(), shownAfter);
    QCOMPARE(writtenBytes(dataSav()), fileAfter);
    // Undo followed by Ctrl+Shift+Z must end where Ctrl+Y did.
    QTest::keyClick(window->listView(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(window->listView(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(titles(), shownAfter);
    QCOMPARE(writtenBytes(dataSav()), fileAfter);
    QCOMPARE(dialogs.count(ScriptedDialogs::Kind::Error), 0);
}

// A refresh empties the undo history, and an import alone keeps it. The refresh that shows the
// imported list, and the return to Data.sav through N23, both leave undo off.
void MainWindowTest::aRefreshOrAnotherListStartsANewHistory()
{
    start(record("A") + record("B"));
    QVERIFY(writeFileBytes(folder->filePath(QStringLiteral("ext.lu")), record("X")));
    QAction* undo = find<QAction>("N32");
    select(0);
    find<QAction>("N6")->trigger();
    QVERIFY(undo->isEnabled());
    find<QAction>("N31")->trigger();
    QVERIFY(!undo->isEnabled());

    select(0);
    find<QAction>("N6")->trigger();
    dialogs.fileAnswers = {folder->filePath(QStringLiteral("ext.lu"))};
    find<QAction>("N21")->trigger();
    QVERIFY2(undo->isEnabled(), "an import alone shows no other list");
    find<QAction>("N31")->trigger();
    QCOMPARE(titles(), QStringList{QStringLiteral("1 X")});
    QVERIFY(!undo->isEnabled());
    find<QAction>("N23")->trigger();
    QVERIFY(!undo->isEnabled());
}

// An undo whose write fails, here because Data.sav is a folder, shows one error and keeps the view
// as it was after the delete, with undo still enabled. Once the file is back holding B, the same
// undo restores A and B in both view and file. The two WriteOver answers cover both attempts, each
// of which finds the file changed.
void MainWindowTest::aFailedUndoIsReportedAndCanBeTriedAgain()
{
    start(record("A") + record("B"));
    select(0);
    find<QAction>("N6")->trigger();
    settle();
    // A folder in place of the file cannot be replaced, whoever runs the test; the user writes over it.
    QVERIFY(QFile::remove(dataSav()));
    QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("Data.sav")));
    dialogs.changedFileAnswers = {ChangedFileAnswer::WriteOver, ChangedFileAnswer::WriteOver};
    find<QAction>("N32")->trigger();
    settle();
    QCOMPARE(dialogs.count(ScriptedDialogs::Kind::Error), 1);
    QCOMPARE(titles(), QStringList{QStringLiteral("1 B")});
    QVERIFY(find<QAction>("N32")->isEnabled());

    QVERIFY(QDir(folder->path()).rmdir(QStringLiteral("Data.sav")));
    QVERIFY(writeFileBytes(dataSav(), record("B")));
    find<QAction>("N32")->trigger();
    settle();
    QCOMPARE(titles(), (QStringList{QStringLiteral("1 A"), QStringLiteral("2 B")}));
    QCOMPARE(writtenBytes(dataSav()), record("A") + record("B"));
    QCOMPARE(dialogs.count(ScriptedDialogs::Kind::ChangedFile), 2);
}

void MainWindowTest::hiddenGamesAfterAnEndMarkAreAskedAbout_data()
{
    QTest::addColumn<bool>("goOn");
    QTest::newRow("leave the file") << false;
    QTest::newRow("go on with a copy") << true;
}

// The byte 0x1A ends the list that is read, so the two games after it are not shown. At start the
// window asks about them, naming the file, the count of hidden bytes and the path of a full copy.
// With Yes, the first write saves the whole original file as that copy, then writes the list
// shown. With No, the file is left as it was and the delete fails with one error.
void MainWindowTest::hiddenGamesAfterAnEndMarkAreAskedAbout()
{
    QFETCH(bool, goOn);
    const QByteArray hidden = record("C") + record("D");
    const QByteArray bytes = record("A") + record("B") + "\x1A" + hidden;
    dialogs.yesNoAnswers = {goOn};
    start(bytes);
    QCOMPARE(dialogs.count(ScriptedDialogs::Kind::YesNo), 1);
    const QString question = dialogs.last(ScriptedDialogs::Kind::YesNo)->text;
    QVERIFY(question.contains(QDir::toNativeSeparators(dataSav())));
    // The count is of bytes after the mark: each record here is 31 bytes, so two give 62.
    QVERIFY(question.contains(QString::number(hidden.size())));
    const QString copy = dataSav() + QStringLiteral(".полная-копия");
    QVERIFY(question.contains(QDir::toNativeSeparators(copy)));
    QCOMPARE(titles(), (QStringList{QStringLiteral("1 A"), QStringLiteral("2 B")}));

    select(0);
    find<QAction>("N6")->trigger();
    if (goOn) {
        QCOMPARE(readFileBytes(copy), bytes);
        QCOMPARE(writtenBytes(dataSav()), record("B"));
        QCOMPARE(dialogs.count(ScriptedDialogs::Kind::Error), 0);
    } else {
        QVERIFY(!QFile::exists(copy));
        QCOMPARE(writtenBytes(dataSav()), bytes);
        QCOMPARE(dialogs.count(ScriptedDialogs::Kind::Error), 1);
    }
}

// Truncating and then rewriting the file from outside raises several change events but only one
// Tell message. After a refresh, a later change is reported again.
void MainWindowTest::anotherProgramsTruncateAndRewriteIsToldOnce()
{
    start(record("A") + record("B"));
    // A watcher of the test's own is told of each step as the window's is, both by the same system events.
    QFileSystemWatcher steps({dataSav()});
    QSignalSpy stepsSeen(&steps, &QFileSystemWatcher::fileChanged);
    QFile file(dataSav());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The truncate alone is enough to be reported.
    QTRY_COMPARE(dialogs.count(ScriptedDialogs::Kind::Tell), 1);
    stepsSeen.clear();
    file.write(record("Other"));
    file.close();
    // Waits until the test's own watcher has seen the write, then drains events once so the window
    // has handled it too; there is still only one message.
    QTRY_VERIFY(!stepsSeen.isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(dialogs.count(ScriptedDialogs::Kind::Tell), 1);

    // Once the file is read again, a new change is told again.
    find<QAction>("N31")->trigger();
    QCOMPARE(titles(), (QStringList{QStringLiteral("1 Other")}));
    QVERIFY(file.open(QIODevice::Append));
    file.write(record("Later"));
    file.close();
    QTRY_COMPARE(dialogs.count(ScriptedDialogs::Kind::Tell), 2);
}

// Reading stays as it is, one game holding the lines, but the user is told why and what the first change
// does.
void MainWindowTest::aListWithLineFeedsAloneIsToldOfAtStart()
{
    start("Doom\nFPS\nHard\n10.12.1993\n1\n");
    QCOMPARE(window->document().list().count(), 1u);
    QCOMPARE(dialogs.count(ScriptedDialogs::Kind::Tell), 1);
    const QString text = dialogs.last(ScriptedDialogs::Kind::Tell)->text;
    QVERIFY(text.contains(QDir::toNativeSeparators(dataSav())));
    QVERIFY(text.contains(QStringLiteral("CR LF")));
    // Starting alone writes nothing: the file keeps its LF-only line ends.
    QCOMPARE(writtenBytes(dataSav()), QByteArray("Doom\nFPS\nHard\n10.12.1993\n1\n"));
}

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
