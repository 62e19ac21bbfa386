#include "FileBytes.h"
#include "ScriptedDialogs.h"
#include "SubstituteDesktopShell.h"
#include "TestProgramWindows.h"
#include "Unit1/TrayIcon.h"
#include "widgets/QtDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {

QByteArray record(const char* title)
{
    return QByteArray(title) + "\r\nRPG\r\nNormal\r\n01.01.2000\r\n1\r\n";
}

template <typename Control> Control* find(QWidget* window, const char* name)
{
    auto* control = window->findChild<Control*>(QLatin1String(name));
    if (!control)
        qFatal("no control %s", name);
    return control;
}

// Whether the control lies wholly inside its window's client area.
bool insideTheWindow(const QWidget* control)
{
    const QWidget* window = control->window();
    return window->rect().contains(QRect(control->mapTo(window, QPoint(0, 0)), control->size()));
}

struct Program : TestProgramWindows {
    Program(ScriptedDialogs& dialogs, SubstituteDesktopShell& shell, const QString& folder)
        : TestProgramWindows(dialogs, folder)
    {
        form1->tray().setDesktopShell(shell);
        createSettingsWindow();
    }
};

} // namespace

// The windows on a screen of 1366 × 768 or 1280 × 720 pixels at a scale of 2 (the test's platform gives that
// screen), whose 683 × 384 or 640 × 360 pixels are smaller than the main window and the statistics window
// were designed for.
class SmallScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theMainWindowIsAsLargeAsTheScreenAndItsListGivesWay();
    void theStatisticsWindowKeepsItsButtonsOnTheScreen();
    void theSmallerWindowsKeepTheirSizeAndOpenOnTheScreen();
    void theMaximisedMainWindowFitsTheScreen();
    void everyDialogFitsTheScreen_data();
    void everyDialogFitsTheScreen();
    void theNumberColumnHoldsFiveDigits();

private:
    QRect available() const { return program->form1->screen()->availableGeometry(); }
    void verifyOnTheScreen(QWidget* window);

    std::unique_ptr<QTemporaryDir> folder;
    ScriptedDialogs dialogs;
    SubstituteDesktopShell shell;
    std::unique_ptr<Program> program;
};

void SmallScreenTest::init()
{
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    QVERIFY(screen == QSize(683, 384) || screen == QSize(640, 360));
    folder = std::make_unique<QTemporaryDir>();
    dialogs = ScriptedDialogs();
    QByteArray list;
    for (const char* title : {"Doom", "Quake", "Fallout", "Half-Life", "Thief"})
        list += record(title);
    QVERIFY(writeFileBytes(folder->filePath(QStringLiteral("Data.sav")), list));
    // A window of its designed size, not maximised.
    QVERIFY(writeFileBytes(folder->filePath(QStringLiteral("Config.sav")), QByteArray("\1\1\1\0\0\0\1", 7)));
    program = std::make_unique<Program>(dialogs, shell, folder->path());
    program->form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(program->form1.get()));
}

void SmallScreenTest::cleanup()
{
    program.reset();
    folder.reset();
}

void SmallScreenTest::verifyOnTheScreen(QWidget* window)
{
    QTRY_VERIFY2(available().contains(window->frameGeometry()),
                 qPrintable(QStringLiteral("%1 at %2,%3 size %4x%5")
                                .arg(window->objectName())
                                .arg(window->frameGeometry().x())
                                .arg(window->frameGeometry().y())
                                .arg(window->frameGeometry().width())
                                .arg(window->frameGeometry().height())));
}

// The list takes what the screen lacks; the heading, the buttons and "Выход" keep their places at the edges.
void SmallScreenTest::theMainWindowIsAsLargeAsTheScreenAndItsListGivesWay()
{
    TForm1* window = program->form1.get();
    verifyOnTheScreen(window);
    const QWidget* client = window->centralWidget();
    QVERIFY(client->width() < 761);
    QVERIFY(client->height() < 391);
    QCOMPARE(window->frameGeometry().height(), available().height());
    QCOMPARE(window->frameGeometry().width(), available().width());
    QVERIFY(window->menuBar()->isVisible());

    QTableView* list = window->listView();
    QCOMPARE(list->pos(), QPoint(6, 40));
    QCOMPARE(list->width(), client->width() - 12);
    for (const char* name : {"BitBtn2", "BitBtn4", "BitBtn1", "BitBtn3", "Image3", "Image4"}) {
        QWidget* control = find<QWidget>(window, name);
        QVERIFY2(insideTheWindow(control), name);
        QVERIFY2(control->y() > list->geometry().bottom(), name);
    }
    const QWidget* exit = find<QWidget>(window, "BitBtn3");
    QCOMPARE(client->width() - exit->geometry().right() - 1, 6);

    // Every column can still be seen: the title, genre and difficulty columns share what is left.
    int columns = 0;
    for (int column = 0; column < list->model()->columnCount(); ++column)
        columns += list->columnWidth(column);
    QCOMPARE(columns, list->viewport()->width());
}

// The genre list gives way, the pie keeps its room; the report and both buttons stay whole and on the screen.
void SmallScreenTest::theStatisticsWindowKeepsItsButtonsOnTheScreen()
{
    TForm2* window = program->form2.get();
    window->openOverMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    verifyOnTheScreen(window);
    QVERIFY(window->height() < 404);
    const QWidget* chart = find<QWidget>(window, "Chart1");
    const QWidget* genres = find<QWidget>(window, "ListView1");
    // The pie keeps its room while the report below it leaves it; the report's heading and frame are never
    // drawn over the chart, nor the genre list over either.
    if (available().height() >= 384)
        QCOMPARE(chart->height(), 228);
    QVERIFY(genres->height() < 162);
    for (const char* name : {"RxLabel1", "Bevel1"})
        QVERIFY2(chart->geometry().bottom() < find<QWidget>(window, name)->geometry().top(), name);
    QVERIFY(chart->geometry().bottom() < genres->geometry().top());
    QVERIFY(genres->height() > 0);
    for (const char* name : {"BitBtn1", "BitBtn3", "ListView1", "Bevel1", "RxLabel1", "lbgenre"})
        QVERIFY2(insideTheWindow(find<QWidget>(window, name)), name);
    window->close();
}

// The add, edit, about and settings windows fit the screen: they keep their designed, fixed size, and open
// whole on the screen.
void SmallScreenTest::theSmallerWindowsKeepTheirSizeAndOpenOnTheScreen()
{
    const std::pair<ChildWindow*, QSize> windows[] = {
        {program->form3.get(), QSize(503, 231)},
        {program->form4.get(), QSize(532, 201)},
        {program->form6.get(), QSize(502, 210)},
        {program->form5.get(), QSize(461, 195)},
    };
    for (const auto& [window, designed] : windows) {
        window->openOverMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        verifyOnTheScreen(window);
        QCOMPARE(window->size(), designed);
        window->close();
    }
}

void SmallScreenTest::theMaximisedMainWindowFitsTheScreen()
{
    TForm1* window = program->form1.get();
    window->showMaximized();
    QTRY_VERIFY(window->isMaximized());
    verifyOnTheScreen(window);
    QTRY_COMPARE(window->frameGeometry().size(), available().size());
    for (const char* name : {"BitBtn2", "BitBtn4", "BitBtn1", "BitBtn3"})
        QVERIFY2(insideTheWindow(find<QWidget>(window, name)), name);
}

void SmallScreenTest::everyDialogFitsTheScreen_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("lines");
    QTest::newRow("question") << "question" << 3;
    QTest::newRow("question with a list as long as the screen") << "question" << 22;
    QTest::newRow("question with a long list") << "question" << 300;
    QTest::newRow("message with a long list") << "message" << 300;
    QTest::newRow("open file") << "open" << 0;
    QTest::newRow("save file") << "save" << 0;
}

// Qt's own dialogs as the program opens them, over the main window: each lies whole within the screen's
// available area with its buttons; a text too long for the screen scrolls.
void SmallScreenTest::everyDialogFitsTheScreen()
{
    QFETCH(QString, kind);
    QFETCH(int, lines);
    TForm1* window = program->form1.get();
    // A line wider than the screen, as the import's question has, and a list of short lines.
    QStringList text{
        QStringLiteral("У этих игр дата записана как дд.мм.гг или как число, а у других игр — как "
                       "дд.мм.гггг: возможно, эти даты изменила программа электронных таблиц.")};
    for (int line = 1; line <= lines; ++line)
        text.append(QStringLiteral("Строка %1: 01.02.03").arg(line));
    QRect frame;
    QList<QPushButton*> buttons;
    bool scrolls = false;
    bool answered = false;
    QTimer watch;
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, this, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible() || !dialog->windowHandle() ||
            !dialog->windowHandle()->isExposed())
            return;
        frame = dialog->frameGeometry();
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->isVisible() && !insideTheWindow(button))
                buttons.append(button);
        const auto* scroll = dialog->findChild<QScrollArea*>(QStringLiteral("MessageScroll"));
        scrolls = scroll != nullptr;
        // The scrolled text and its scroll bar lie whole in the box.
        if (scroll && (!insideTheWindow(scroll) || !scroll->verticalScrollBar()->isVisible() ||
                       !insideTheWindow(scroll->verticalScrollBar())))
            buttons.append(nullptr);
        answered = true;
        watch.stop();
        static_cast<QDialog*>(dialog)->reject();
    });
    watch.start();
    QtDialogs dialogs;
    const FileDialogOptions file{QStringLiteral("Экспорт в CSV"),
                                 {QStringLiteral("Файлы CSV (*.csv)"), QStringLiteral("Другие файлы (*)")},
                                 folder->filePath(QStringLiteral("games.csv")),
                                 QStringLiteral("csv")};
    if (kind == QLatin1String("question"))
        dialogs.askYesNo(window, QStringLiteral("Импорт из CSV"), text.join(QLatin1Char('\n')),
                         MessageIcon::Question);
    else if (kind == QLatin1String("message"))
        dialogs.tell(window, QStringLiteral("Импорт из CSV"), text.join(QLatin1Char('\n')),
                     MessageIcon::Information);
    else if (kind == QLatin1String("open"))
        dialogs.chooseOpenFile(window, file);
    else
        dialogs.chooseSaveFile(window, file);
    QVERIFY(answered);
    QVERIFY2(available().contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                         .arg(frame.x())
                                                         .arg(frame.y())
                                                         .arg(frame.width())
                                                         .arg(frame.height())));
    QVERIFY2(buttons.isEmpty(),
             qPrintable(buttons.isEmpty() || !buttons.first() ? QStringLiteral("the scrolled text")
                                                              : buttons.first()->text()));
    if (lines < 10)
        QVERIFY(!scrolls);
    if (lines > 100)
        QVERIFY(scrolls);
}

// The highest position a list can hold, 65535, shows whole in the "№" column, as the cell draws its text.
void SmallScreenTest::theNumberColumnHoldsFiveDigits()
{
    QTableView* list = program->form1->listView();
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const QRect cell = list->visualRect(list->model()->index(0, 0));
    QVERIFY(list->fontMetrics().horizontalAdvance(QStringLiteral("65535")) <= cell.width() - 2 * margin);
    QVERIFY(list->columnWidth(0) >= 40);
}

QTEST_MAIN(SmallScreenTest)
#include "tst_small_screen.moc"
