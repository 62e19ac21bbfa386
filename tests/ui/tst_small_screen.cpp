#include "FileBytes.h"
#include "ScriptedDialogs.h"
#include "SubstituteDesktopShell.h"
#include "TestProgramWindows.h"
#include "Unit1/TrayIcon.h"

#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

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

// The windows on a screen of 1366 × 768 pixels at a scale of 2 (the test's platform gives that screen), whose
// 683 × 384 pixels are smaller than the main window and the statistics window were designed for.
class SmallScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theMainWindowIsAsLargeAsTheScreenAndItsListGivesWay();
    void theStatisticsWindowKeepsItsButtonsOnTheScreen();
    void theSmallerWindowsKeepTheirSizeAndOpenOnTheScreen();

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
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(683, 384));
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
    QCOMPARE(find<QWidget>(window, "Chart1")->height(), 228);
    QVERIFY(find<QWidget>(window, "ListView1")->height() < 162);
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

QTEST_MAIN(SmallScreenTest)
#include "tst_small_screen.moc"
