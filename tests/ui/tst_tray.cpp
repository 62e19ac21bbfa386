/*
 * Tests the main window's tray icon with a real TForm1 and TForm5, built afresh for each test over
 * a temporary folder. The desktop is replaced by a SubstituteDesktopShell, and the tests read and
 * set its fields taskbarButtonShown, taskbarRequests and notificationArea. init connects the
 * settings window to the main window and lets the main window read the taskbar box through it, so
 * the box's tick at that moment decides what minimising and restoring ask of the shell. Each test
 * triggers menu actions found by object name, or emits the icon's activated signal, and then
 * checks window states, the items' checked marks and the pictures that show them.
 */
#include "FindControl.h"
#include "ProgramIdentity.h"
#include "ScriptedDialogs.h"
#include "SubstituteDesktopShell.h"
#include "Unit1/TForm1.h"
#include "Unit1/TrayIcon.h"
#include "options/TForm5.h"
#include "options/WindowAppearance.h"
#include "widgets/WindowInput.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The main window's tray icon, its menu and the window-state commands, with the desktop replaced by a
// substitute, and the settings window, whose "Иконка в TaskBar" box minimising and restoring read.
class TrayTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void offersItsMenuInOrder();
    void eachWindowStateItemTogglesItsOwnMark_data();
    void eachWindowStateItemTogglesItsOwnMark();
    void minimiseAndRestoreActOnTheWholeProgram();
    void aClickOnTheIconBringsTheLastActiveWindowBack();
    void restoreAndMaximiseSetTheMainWindowsSize();
    void minimisingAndRestoringFollowTheTaskbarBox();
    void theTaskbarButtonIsHiddenOnlyWhileTheTrayIconIsOnScreen();
    void theMenuStaysUsableWhileTheMainWindowRefusesInput();

private:
    // Looks the action up by its object name in the tray's menu, the same menu the icon offers as
    // its context menu.
    QAction* item(const char* name) { return findControl<QAction>(main->tray().menu(), name); }
    // Names of the checked items among N18, N26 and N25, in that order and joined by spaces; it is
    // empty when none is checked, and it is "N25" when only restore is checked.
    QString marks();
    // The items whose picture shows a mark, as the user sees them.
    QString shownMarks();
    // Emits the signal that a single click on the icon would raise, so no real click on a
    // notification area is needed.
    void clickIcon() { emit main->tray().icon()->activated(QSystemTrayIcon::Trigger); }

    // New for each test, so files the windows write never carry over; held by pointer so that
    // cleanup can delete it after the windows.
    std::unique_ptr<QTemporaryDir> folder;
    ScriptedDialogs dialogs;
    SubstituteDesktopShell shell;
    WindowAppearance appearance;
    std::unique_ptr<TForm1> main;
    std::unique_ptr<TForm5> settings;
    QCheckBox* taskbarBox = nullptr;
};

// The windows show the program's name and version as the program gives them.
void TrayTest::initTestCase()
{
    describeProgram();
}

void TrayTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    // A fresh substitute clears what the previous test recorded before the new main window's tray
    // is given it.
    shell = SubstituteDesktopShell();
    main = std::make_unique<TForm1>(dialogs, folder->path());
    // Set before anything is shown, so every taskbar request of this test goes to the substitute.
    main->tray().setDesktopShell(shell);
    settings = std::make_unique<TForm5>(
        TForm5::Targets{.mainWindow = *main, .tray = main->tray(), .gridLists = {main->listView()}},
        appearance, dialogs, folder->path());
    taskbarBox = findControl<QCheckBox>(settings.get(), "CheckBox4");
    // The box starts ticked; a test that needs it unticked unticks it itself.
    QVERIFY(taskbarBox->isChecked());
    main->setChildWindows({.settings = settings.get()});
    // The lambda reads the box at each call, so a tick counts at once, with no OK pressed.
    main->readTaskbarBoxWith([this] { return settings->taskbarButtonTicked(); });
    // With the icon shown, a hidden taskbar button can still be allowed;
    // theTaskbarButtonIsHiddenOnlyWhileTheTrayIconIsOnScreen turns the icon off.
    main->tray().setShown(true);
    main->show();
    // Waiting for exposure lets window-state changes and activation act on a window the system has
    // really mapped.
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
}

void TrayTest::cleanup()
{
    // The settings window is deleted first because it was given the main window, its tray and its
    // list view; the folder goes last, after both windows.
    settings.reset();
    main.reset();
    folder.reset();
}

QString TrayTest::marks()
{
    QStringList marked;
    for (const char* name : {"N18", "N26", "N25"}) {
        if (item(name)->isChecked())
            marked << QLatin1String(name);
    }
    return marked.join(QLatin1Char(' '));
}

QString TrayTest::shownMarks()
{
    // The plain picture of each window-state item; an item counts as marked when its 16-pixel
    // image differs from its plain picture, which compares what is drawn rather than the icons
    // themselves.
    const std::pair<const char*, const char*> pictures[] = {
        {"N18", ":/tray/minimise.svg"}, {"N26", ":/tray/maximise.svg"}, {"N25", ":/tray/restore.svg"}};
    QStringList marked;
    for (const auto& [name, picture] : pictures) {
        if (item(name)->icon().pixmap(16).toImage() != QIcon(QLatin1String(picture)).pixmap(16).toImage())
            marked << QLatin1String(name);
    }
    return marked.join(QLatin1Char(' '));
}

void TrayTest::offersItsMenuInOrder()
{
    QSystemTrayIcon* icon = main->tray().icon();
    QCOMPARE(icon->toolTip(), QStringLiteral("Ludarium  - -  v " LUDARIUM_VERSION));
    // The icon's context menu must be the very menu that item() searches, or the tests would
    // trigger actions the user never sees.
    QCOMPARE(icon->contextMenu(), main->tray().menu());
    QStringList shown;
    for (QAction* action : main->tray().menu()->actions()) {
        if (action->isSeparator())
            continue;
        // Every item except separators needs a picture; the failure message names the item.
        QVERIFY2(!action->icon().isNull(), qPrintable(action->objectName()));
        // trimmed drops the trailing space of an item without a shortcut, giving for example "N18
        // Свернуть".
        shown << QStringLiteral("%1 %2 %3")
                     .arg(action->objectName(), action->text(), action->shortcut().toString())
                     .trimmed();
    }
    QCOMPARE(shown, (QStringList{QStringLiteral("N17 &О программе F1"), QStringLiteral("N16 &Статистика F3"),
                                 QStringLiteral("N19 &Настройки Alt+S"), QStringLiteral("N18 Свернуть"),
                                 QStringLiteral("N26 Развернуть"), QStringLiteral("N25 Восстановить"),
                                 QStringLiteral("N15 &Выход F10")}));
    // The main window starts shown at normal size, so only restore is marked.
    QCOMPARE(marks(), QStringLiteral("N25"));
    QCOMPARE(shownMarks(), QStringLiteral("N25"));
}

void TrayTest::eachWindowStateItemTogglesItsOwnMark_data()
{
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QString>("marked");
    // Choosing the marked item again clears its mark: restore is marked at start, so choosing it
    // once leaves none, and the second of two minimises clears the mark the first set.
    QTest::newRow("restore again") << QStringList{QStringLiteral("N25")} << QString();
    QTest::newRow("minimise") << QStringList{QStringLiteral("N18")} << QStringLiteral("N18");
    QTest::newRow("minimise twice") << QStringList{QStringLiteral("N18"), QStringLiteral("N18")} << QString();
    QTest::newRow("maximise") << QStringList{QStringLiteral("N26")} << QStringLiteral("N26");
    QTest::newRow("maximise, restore")
        << QStringList{QStringLiteral("N26"), QStringLiteral("N25")} << QStringLiteral("N25");
    // Traced: the first N25 clears the starting mark, the second sets it again, and N18 then moves
    // the mark to itself, leaving "N18".
    QTest::newRow("restore twice, minimise")
        << QStringList{QStringLiteral("N25"), QStringLiteral("N25"), QStringLiteral("N18")}
        << QStringLiteral("N18");
}

void TrayTest::eachWindowStateItemTogglesItsOwnMark()
{
    QFETCH(QStringList, chosen);
    QFETCH(QString, marked);
    for (const QString& name : chosen)
        item(name.toLatin1().constData())->trigger();
    QCOMPARE(marks(), marked);
    QCOMPARE(shownMarks(), marked);
    // Changing the window state by other means leaves the marks alone.
    main->showMaximized();
    main->showNormal();
    QCOMPARE(marks(), marked);
}

void TrayTest::minimiseAndRestoreActOnTheWholeProgram()
{
    // With the settings window open as well, minimising and restoring can be seen to act on both
    // windows.
    settings->openOverMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(settings.get()));

    item("N18")->trigger();
    QVERIFY(main->isMinimized());
    QVERIFY(settings->isMinimized());
    // Chosen again from the minimised program: it stays minimised and loses the mark.
    item("N18")->trigger();
    QVERIFY(main->isMinimized());
    QCOMPARE(marks(), QString());

    // Restore brings both windows back and marks restore again, both as a check and in its
    // picture.
    item("N25")->trigger();
    QVERIFY(!main->isMinimized());
    QVERIFY(!settings->isMinimized());
    QCOMPARE(marks(), QStringLiteral("N25"));
    QCOMPARE(shownMarks(), QStringLiteral("N25"));
}

void TrayTest::aClickOnTheIconBringsTheLastActiveWindowBack()
{
    main->showMaximized();
    clickIcon();
    QVERIFY(main->isMaximized());
    // QTRY_COMPARE keeps processing events until the activation that the window system delivers
    // later has arrived.
    QTRY_COMPARE(QApplication::activeWindow(), main.get());

    // The settings window becomes the active one, so the click must bring it back and not the main
    // window; the main window returns maximised, not at normal size.
    settings->openOverMainWindow();
    QTRY_COMPARE(QApplication::activeWindow(), settings.get());
    item("N18")->trigger();
    QVERIFY(main->isMinimized());
    clickIcon();
    QVERIFY(!main->isMinimized());
    QVERIFY(main->isMaximized());
    QVERIFY(!settings->isMinimized());
    QTRY_COMPARE(QApplication::activeWindow(), settings.get());
    // A click on the icon moves no mark, so minimise stays marked.
    QCOMPARE(marks(), QStringLiteral("N18"));
}

void TrayTest::restoreAndMaximiseSetTheMainWindowsSize()
{
    // From maximised, restore gives the normal size; maximise then gives the maximised one again.
    main->showMaximized();
    item("N25")->trigger();
    QVERIFY(!main->isMaximized());
    item("N26")->trigger();
    QVERIFY(main->isMaximized());
    // Maximising the minimised program brings it back maximised.
    main->showNormal();
    item("N18")->trigger();
    item("N26")->trigger();
    QVERIFY(!main->isMinimized());
    QVERIFY(main->isMaximized());
}

// The box is read as it is ticked at that moment, confirmed with OK or not.
void TrayTest::minimisingAndRestoringFollowTheTaskbarBox()
{
    // With the icon shown, hiding the taskbar button takes effect at once.
    main->tray().setTaskbarButtonShown(false);
    QVERIFY(!shell.taskbarButtonShown);

    // With the box unticked, both minimising and a click on the icon ask the shell to hide the
    // button, so the last request is false each time.
    taskbarBox->setChecked(false);
    item("N18")->trigger();
    QCOMPARE(shell.taskbarRequests.back(), false);
    clickIcon();
    QCOMPARE(shell.taskbarRequests.back(), false);

    taskbarBox->setChecked(true);
    // Counting from here, the requests made earlier in this test do not matter.
    const std::size_t before = shell.taskbarRequests.size();
    // With the box ticked, minimising and restoring each send exactly one request, and the button
    // stays shown.
    main->showMinimized();
    QCOMPARE(shell.taskbarRequests.size(), before + 1);
    QVERIFY(shell.taskbarButtonShown);
    main->showNormal();
    QCOMPARE(shell.taskbarRequests.size(), before + 2);
    QVERIFY(shell.taskbarButtonShown);

    // Maximising or restoring size is no minimising or restoring.
    main->showMaximized();
    main->showNormal();
    // The count is unchanged, since neither maximising nor showing at normal size sent a request.
    QCOMPARE(shell.taskbarRequests.size(), before + 2);
}

// Without a tray icon on screen a hidden taskbar button would leave a minimised program unreachable.
void TrayTest::theTaskbarButtonIsHiddenOnlyWhileTheTrayIconIsOnScreen()
{
    // First case: the icon is hidden, so hiding the button is refused, both when asked directly
    // and when minimising.
    taskbarBox->setChecked(false);
    main->tray().setShown(false);
    main->tray().setTaskbarButtonShown(false);
    QVERIFY(shell.taskbarButtonShown);
    item("N18")->trigger();
    QVERIFY(shell.taskbarButtonShown);
    // Restores the program before the second case.
    item("N25")->trigger();

    // Second case: the icon is shown, but the shell reports no notification area to put it in.
    main->tray().setShown(true);
    shell.notificationArea = false;
    main->tray().setTaskbarButtonShown(false);
    QVERIFY(shell.taskbarButtonShown);
    item("N18")->trigger();
    QVERIFY(shell.taskbarButtonShown);
}

void TrayTest::theMenuStaysUsableWhileTheMainWindowRefusesInput()
{
    // Opening the settings window over the main window makes the main window refuse input, yet the
    // tray menu and each of its items stay enabled.
    settings->openOverMainWindow();
    QVERIFY(WindowInput::isRefused(main.get()));
    QVERIFY(main->tray().menu()->isEnabled());
    for (QAction* action : main->tray().menu()->actions())
        QVERIFY(action->isEnabled());
    item("N18")->trigger();
    QVERIFY(main->isMinimized());
    item("N25")->trigger();
    QVERIFY(!main->isMinimized());
    // N15 (Выход) hides the main window.
    item("N15")->trigger();
    QVERIFY(!main->isVisible());
}

// QTEST_MAIN creates the application and runs the slots; the moc file is included because a
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TrayTest)
#include "tst_tray.moc"
