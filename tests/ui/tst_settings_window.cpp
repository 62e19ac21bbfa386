/*
 * Drives the settings window over a real main window and statistics window in a fresh temporary
 * folder. The desktop shell and the appearance are replaced by substitutes, and the appearance
 * only records the calls it receives. start() writes an optional Config.sav, builds the three
 * windows and wires them together, and openSettings() opens the settings window from the main
 * window's action. state() reduces every control, and what each has applied elsewhere, to one
 * comparable line. The tests cover start-up from stored bytes, tab order, the rule linking the
 * tray and taskbar boxes, and closing by Exit, Escape or OK. They also check what OK writes back
 * to Config.sav, and what happens when that write fails.
 */
#include "FileBytes.h"
#include "FindControl.h"
#include "ScriptedDialogs.h"
#include "SubstituteDesktopShell.h"
#include "Unit1/TForm1.h"
#include "Unit1/TrayIcon.h"
#include "Unit1/TrayPictures.h"
#include "Unit2/TForm2.h"
#include "options/Appearance.h"
#include "options/TForm5.h"
#include "widgets/ShadowLabel.h"
#include "widgets/WindowInput.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSystemTrayIcon>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Records what the settings ask of the colour schemes and cursor sets.
class RecordingAppearance final : public Appearance {
public:
    // Filled in call order, so the tests can compare both which calls were made and their order.
    QStringList calls;

    // Nothing is loaded or applied, so the program's look never changes through this object.
    void LoadCursors() override { calls << QStringLiteral("LoadCursors"); }
    void ApplyCursorSet(int index) override { calls << QStringLiteral("cursors %1").arg(index); }
    void ApplyColourScheme(int index) override { calls << QStringLiteral("scheme %1").arg(index); }
};

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (const int value : values)
        result.append(static_cast<char>(value));
    return result;
}

// Within the rounding of drawn text.
bool near(const QColor& a, const QColor& b)
{
    // Sums the per-channel differences and accepts anything under 24; for example (0, 250, 130)
    // against (0, 255, 128) gives 0 + 5 + 2 = 7.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 24;
}

bool samePicture(const QIcon& icon, int number)
{
    const TrayPictures pictures;
    // Both sides are rendered at 16×16 before comparing, so icons holding other sizes still
    // compare by what is shown.
    return icon.pixmap(16, 16).toImage() == pictures.pixmap(number).toImage();
}

} // namespace

// The settings window over a main window and a statistics window, in a fresh folder, with the desktop and
// the appearance replaced by substitutes.
class SettingsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startupAppliesEveryStoredSetting_data();
    void startupAppliesEveryStoredSetting();
    void aFailedStartupKeepsTheDesignedLook();
    void showsItsControlsInTabOrder();
    void trayIconOrTaskbarButtonStaysTicked();
    void exitKeepsEveryChangeAndStoresNothing();
    void escapeClosesAsExitDoes();
    void okStoresAppliesAndCloses();
    void okSetsAWindowMaximisedByHandToNormal();
    void aFailedOkReportsAndStaysOpen();
    void withoutANotificationAreaTheTaskbarButtonStays();
    void theListsDrawTheirItemsInTheirOwnColours();

private:
    void start(const std::optional<QByteArray>& configSav);
    void openSettings();
    // The window's state in one line: controls, then what they have applied to the other windows.
    QString state();
    // Looks only inside the settings window; controls of the main or statistics window go through
    // findControl directly.
    template <typename T> T* find(const char* name) { return findControl<T>(form.get(), name); }
    QString configSav() const { return folder->filePath(QStringLiteral("Config.sav")); }

    // Held by pointer so init() can replace it and cleanup() can delete the folder after the
    // windows that read from it are gone.
    std::unique_ptr<QTemporaryDir> folder;
    ScriptedDialogs dialogs;
    RecordingAppearance appearance;
    SubstituteDesktopShell shell;
    std::unique_ptr<TForm1> main;
    std::unique_ptr<TForm2> statistics;
    std::unique_ptr<TForm5> form;
};

// QtTest runs every test function on the same object, so each member is reset here before each
// test.
void SettingsWindowTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    dialogs = ScriptedDialogs();
    appearance = RecordingAppearance();
    shell = SubstituteDesktopShell();
}

void SettingsWindowTest::cleanup()
{
    // Destroyed in reverse order of creation: the settings window holds the main window, its tray
    // and both lists, and the statistics window is parented on the main window.
    form.reset();
    statistics.reset();
    main.reset();
    folder.reset();
}

void SettingsWindowTest::start(const std::optional<QByteArray>& stored)
{
    // With no bytes nothing is written, so start-up finds no Config.sav and must create one.
    if (stored)
        QVERIFY(writeFileBytes(configSav(), *stored));
    main = std::make_unique<TForm1>(dialogs, folder->path());
    main->tray().setDesktopShell(shell);
    statistics = std::make_unique<TForm2>(main.get(), main->document(), dialogs);
    form = std::make_unique<TForm5>(TForm5::Targets{.mainWindow = *main,
                                                    .tray = main->tray(),
                                                    .gridLists = {main->listView(), statistics->genreList()}},
                                    appearance, dialogs, folder->path());
    main->setChildWindows({.statistics = statistics.get(), .settings = form.get()});
    // The main window reads the settings window's taskbar box through this callback, so it works
    // only while form is alive.
    main->readTaskbarBoxWith([this] { return form->taskbarButtonTicked(); });
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
}

void SettingsWindowTest::openSettings()
{
    findControl<QAction>(main.get(), "N10")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // The settings window must block input to the main window while it is open.
    QVERIFY(WindowInput::isRefused(main.get()));
}

QString SettingsWindowTest::state()
{
    const QSystemTrayIcon* icon = main->tray().icon();
    int picture = -1;
    // Keeps the last of pictures 0 to 6 that matches the tray icon, and stays -1 when none
    // matches.
    for (int number = 0; number < 7; ++number) {
        if (samePicture(icon->icon(), number))
            picture = number;
    }
    const auto* genreList = findControl<QTableView>(statistics.get(), "ListView1");
    const auto ticked = [this](const char* name) { return find<QCheckBox>(name)->isChecked() ? 1 : 0; };
    // Each box is followed by what it has applied: grid shows the box, then the main list and the
    // genre list; tray shows the box, then the icon's visibility; maximised shows the box, then
    // the main window; taskbar shows the box, then the shell's button.
    return QStringLiteral("cursors %1, grid %2 (%3 %4), slider %5, picture %6, preview %7, tray %8 (%9), "
                          "maximised %10 (%11), scheme %12, taskbar %13 (%14)")
        .arg(find<QComboBox>("ComboBox2")->currentIndex())
        .arg(ticked("CheckBox2"))
        .arg(main->listView()->showGrid() ? 1 : 0)
        .arg(genreList->showGrid() ? 1 : 0)
        .arg(find<QSlider>("TrackBar1")->value())
        .arg(picture)
        .arg(find<QLabel>("Image2")->pixmap().isNull() ? QStringLiteral("empty") : QStringLiteral("shown"))
        .arg(ticked("CheckBox3"))
        .arg(icon->isVisible() ? 1 : 0)
        .arg(ticked("CheckBox1"))
        .arg(main->isMaximized() ? 1 : 0)
        .arg(find<QComboBox>("ComboBox1")->currentIndex())
        .arg(ticked("CheckBox4"))
        .arg(shell.taskbarButtonShown ? 1 : 0);
}

// The start-up rules are the core's and are tested there byte for byte; these rows show that each byte
// reaches its control in this window and that a stop is reported.
void SettingsWindowTest::startupAppliesEveryStoredSetting_data()
{
    QTest::addColumn<std::optional<QByteArray>>("stored");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("appearanceCalls");
    QTest::addColumn<QString>("report");

    // The appearance calls that follow from the defaults, used by the rows that end with scheme 1.
    const QStringList allOne = {QStringLiteral("LoadCursors"), QStringLiteral("cursors 1"),
                                QStringLiteral("scheme 1")};
    // Without a file the controls take the defaults, and a file of seven 1 bytes is written.
    QTest::newRow("no file") << std::optional<QByteArray>()
                             << QStringLiteral("cursors 1, grid 1 (1 1), slider 1, picture 1, preview shown, "
                                               "tray 1 (1), maximised 1 (1), scheme 1, taskbar 1 (1)")
                             << allOne << QString();
    QTest::newRow("classic, standard, normal window")
        << std::optional(bytes({0, 0, 0, 1, 0, 0, 1}))
        << QStringLiteral(
               "cursors 0, grid 0 (0 0), slider 0, picture 0, preview shown, tray 1 (1), maximised 0 "
               "(0), scheme 0, taskbar 1 (1)")
        << QStringList{QStringLiteral("LoadCursors"), QStringLiteral("cursors 0"), QStringLiteral("scheme 0")}
        << QString();
    QTest::newRow("taskbar button hidden, seventh picture")
        << std::optional(bytes({1, 1, 6, 1, 0, 3, 0}))
        << QStringLiteral(
               "cursors 1, grid 1 (1 1), slider 6, picture 6, preview shown, tray 1 (1), maximised 0 "
               "(0), scheme 3, taskbar 0 (0)")
        << QStringList{QStringLiteral("LoadCursors"), QStringLiteral("cursors 1"), QStringLiteral("scheme 3")}
        << QString();
    // Both switched off: the taskbar box is ticked again, and without a tray icon the button stays.
    QTest::newRow("tray icon and taskbar button both off")
        << std::optional(bytes({1, 1, 2, 0, 0, 1, 0}))
        << QStringLiteral(
               "cursors 1, grid 1 (1 1), slider 2, picture 2, preview shown, tray 0 (0), maximised 0 "
               "(0), scheme 1, taskbar 1 (1)")
        << allOne << QString();
    // Tray pictures run from 0 to 6, so 7 stops start-up with one error report. The scheme is then
    // never applied, its box stays at -1 and the preview stays empty.
    QTest::newRow("tray picture 7")
        << std::optional(bytes({1, 1, 7, 0, 1, 1, 0}))
        << QStringLiteral(
               "cursors 1, grid 1 (1 1), slider 0, picture 0, preview empty, tray 1 (1), maximised 0 "
               "(0), scheme -1, taskbar 1 (1)")
        << QStringList{QStringLiteral("LoadCursors"), QStringLiteral("cursors 1")}
        << QStringLiteral("List index out of bounds (7)");
}

void SettingsWindowTest::startupAppliesEveryStoredSetting()
{
    QFETCH(std::optional<QByteArray>, stored);
    QFETCH(QString, expected);
    QFETCH(QStringList, appearanceCalls);
    QFETCH(QString, report);

    start(stored);

    QCOMPARE(state(), expected);
    QCOMPARE(appearance.calls, appearanceCalls);
    if (report.isEmpty()) {
        QCOMPARE(dialogs.count(ScriptedDialogs::Kind::Error), 0);
    } else {
        QCOMPARE(dialogs.count(ScriptedDialogs::Kind::Error), 1);
        QCOMPARE(dialogs.last(ScriptedDialogs::Kind::Error)->text, report);
    }
    // Start-up never rewrites a file it has read; without one it writes seven 1 bytes.
    QCOMPARE(readFileBytes(configSav()), stored.value_or(bytes({1, 1, 1, 1, 1, 1, 1})));
    QVERIFY(form->isHidden());
}

// A Config.sav that can be neither opened nor created: the report, and every control as designed.
void SettingsWindowTest::aFailedStartupKeepsTheDesignedLook()
{
    // A folder under the file's name can be neither opened nor created, so start-up fails before
    // any setting is applied.
    QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("Config.sav")));
    start(std::nullopt);

    QCOMPARE(dialogs.count(ScriptedDialogs::Kind::Error), 1);
    // Only the cursors are loaded; no cursor set or scheme is applied, which leaves both combo
    // boxes at -1.
    QCOMPARE(appearance.calls, QStringList{QStringLiteral("LoadCursors")});
    QCOMPARE(state(),
             QStringLiteral("cursors -1, grid 0 (0 0), slider 0, picture 0, preview empty, tray 1 (1), "
                            "maximised 0 (0), scheme -1, taskbar 1 (1)"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Настройки программы"));
    QCOMPARE(form->size(), QSize(461, 195));
    // Equal minimum and maximum sizes make the window unresizable.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    const QColor checkBoxGround(141, 180, 231);
    for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"}) {
        auto* box = find<QCheckBox>(name);
        const QImage drawn = box->grab().toImage();
        // A pixel near the right edge of each grabbed box is sampled, where only the box's
        // background can be drawn.
        QCOMPARE(drawn.pixelColor(drawn.width() - 2, drawn.height() / 2), checkBoxGround);
        QCOMPARE(box->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    }
    for (const char* name : {"ComboBox1", "ComboBox2"})
        QCOMPARE(find<QComboBox>(name)->palette().color(QPalette::Base), QColor(184, 208, 240));
    QCOMPARE(find<QComboBox>("ComboBox1")->count(), 4);
    QCOMPARE(find<QComboBox>("ComboBox1")->itemText(1), QStringLiteral("Чёрно - жёлтая"));
    QCOMPARE(find<QComboBox>("ComboBox2")->itemText(0), QStringLiteral("Классические"));
    QCOMPARE(find<ShadowLabel>("RxLabel3")->text(),
             QStringLiteral("Хотите больше настроек? Пишите на e-mail!"));
    QCOMPARE(find<QPushButton>("BitBtn1")->text(), QStringLiteral("ОК"));
    QCOMPARE(find<QPushButton>("BitBtn2")->text(), QStringLiteral("Выход"));
}

void SettingsWindowTest::showsItsControlsInTabOrder()
{
    start(std::nullopt);
    openSettings();
    // Opening gives focus to the OK button, and nine Tab presses come back to it, so the cycle
    // holds exactly these nine controls.
    QCOMPARE(QApplication::focusWidget(), find<QWidget>("BitBtn1"));
    QStringList order;
    for (int step = 0; step < 9; ++step) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(
        order,
        (QStringList{QStringLiteral("BitBtn1"), QStringLiteral("BitBtn2"), QStringLiteral("CheckBox3"),
                     QStringLiteral("CheckBox2"), QStringLiteral("TrackBar1"), QStringLiteral("CheckBox1"),
                     QStringLiteral("ComboBox1"), QStringLiteral("CheckBox4"), QStringLiteral("ComboBox2")}));
    QCOMPARE(QApplication::focusWidget(), find<QWidget>("BitBtn1"));
}

void SettingsWindowTest::trayIconOrTaskbarButtonStaysTicked()
{
    start(std::nullopt);
    openSettings();
    // At least one of the tray box and the taskbar box stays ticked: a click that would clear the
    // second one has no effect.
    auto* tray = find<QCheckBox>("CheckBox3");
    auto* taskbar = find<QCheckBox>("CheckBox4");

    QTest::mouseClick(tray, Qt::LeftButton);
    QVERIFY(!tray->isChecked());
    QTest::mouseClick(taskbar, Qt::LeftButton);
    QVERIFY(taskbar->isChecked());
    QTest::keyClick(tray, Qt::Key_Space);
    QVERIFY(tray->isChecked());
    QTest::mouseClick(taskbar, Qt::LeftButton);
    QVERIFY(!taskbar->isChecked());
    QTest::mouseClick(tray, Qt::LeftButton);
    QVERIFY(tray->isChecked());
    // From code the rule holds as well.
    tray->setChecked(false);
    // Even when set from code, the tray box cannot be cleared while the taskbar box is clear.
    QVERIFY(tray->isChecked());
    QVERIFY(!taskbar->isChecked());
}

void SettingsWindowTest::exitKeepsEveryChangeAndStoresNothing()
{
    start(bytes({1, 1, 1, 1, 0, 1, 1}));
    openSettings();
    auto* slider = find<QSlider>("TrackBar1");
    slider->setFocus();
    // End moves the slider to its last position, 6, and the tray icon and the preview change at
    // once without waiting for OK.
    QTest::keyClick(slider, Qt::Key_End);
    QCOMPARE(slider->value(), 6);
    QVERIFY(samePicture(main->tray().icon()->icon(), 6));
    QVERIFY(samePicture(QIcon(find<QLabel>("Image2")->pixmap()), 6));
    auto* schemes = find<QComboBox>("ComboBox1");
    schemes->setFocus();
    // Moving from scheme 1 to 2 calls the appearance straight away.
    QTest::keyClick(schemes, Qt::Key_Down);
    QCOMPARE(schemes->currentIndex(), 2);
    QCOMPARE(appearance.calls.last(), QStringLiteral("scheme 2"));
    QTest::mouseClick(find<QCheckBox>("CheckBox2"), Qt::LeftButton);
    QTest::mouseClick(find<QCheckBox>("CheckBox1"), Qt::LeftButton);

    QTest::mouseClick(find<QPushButton>("BitBtn2"), Qt::LeftButton);

    QVERIFY(form->isHidden());
    QVERIFY(!WindowInput::isRefused(main.get()));
    // Exit writes nothing, so the file keeps exactly the bytes it started with.
    QCOMPARE(readFileBytes(configSav()), bytes({1, 1, 1, 1, 0, 1, 1}));
    // Grid lines and window state wait for OK; the picture and the scheme stay as picked.
    QCOMPARE(state(),
             QStringLiteral("cursors 1, grid 0 (1 1), slider 6, picture 6, preview shown, tray 1 (1), "
                            "maximised 1 (0), scheme 2, taskbar 1 (1)"));

    // Reopening shows the controls as they were left, not as stored.
    openSettings();
    QCOMPARE(state(),
             QStringLiteral("cursors 1, grid 0 (1 1), slider 6, picture 6, preview shown, tray 1 (1), "
                            "maximised 1 (0), scheme 2, taskbar 1 (1)"));
    form->close();
    QVERIFY(!WindowInput::isRefused(main.get()));
    QCOMPARE(readFileBytes(configSav()), bytes({1, 1, 1, 1, 0, 1, 1}));
}

// Escape closes the window from any of its controls, a closed list included, and stores nothing.
void SettingsWindowTest::escapeClosesAsExitDoes()
{
    start(bytes({1, 1, 1, 1, 0, 1, 1}));
    // The window is reopened for each control, since every Escape hides it.
    for (const char* name : {"BitBtn1", "ComboBox1", "TrackBar1"}) {
        openSettings();
        QWidget* focused = find<QWidget>(name);
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_Escape);
        QVERIFY2(form->isHidden(), name);
        QVERIFY(!WindowInput::isRefused(main.get()));
    }
    QCOMPARE(readFileBytes(configSav()), bytes({1, 1, 1, 1, 0, 1, 1}));
}

void SettingsWindowTest::okStoresAppliesAndCloses()
{
    // The trailing byte 0x42 lies past the settings and must survive the write. The three box
    // clicks plus OK turn {1,1,1,1,1,1,1,0x42} into {1,0,1,1,0,1,0,0x42}.
    start(bytes({1, 1, 1, 1, 1, 1, 1, 0x42}));
    openSettings();
    QTest::mouseClick(find<QCheckBox>("CheckBox2"), Qt::LeftButton);
    QTest::mouseClick(find<QCheckBox>("CheckBox1"), Qt::LeftButton);
    QTest::mouseClick(find<QCheckBox>("CheckBox4"), Qt::LeftButton);
    // Unticking the taskbar box does not hide the button; that waits for OK.
    QVERIFY(shell.taskbarButtonShown);

    QTest::mouseClick(find<QPushButton>("BitBtn1"), Qt::LeftButton);

    QVERIFY(form->isHidden());
    QVERIFY(!WindowInput::isRefused(main.get()));
    // Activation arrives asynchronously after the settings window hides, hence the retrying
    // compare.
    QTRY_COMPARE(QApplication::activeWindow(), main.get());
    QCOMPARE(readFileBytes(configSav()), bytes({1, 0, 1, 1, 0, 1, 0, 0x42}));
    QCOMPARE(state(),
             QStringLiteral("cursors 1, grid 0 (0 0), slider 1, picture 1, preview shown, tray 1 (1), "
                            "maximised 0 (0), scheme 1, taskbar 0 (0)"));
    QCOMPARE(dialogs.count(ScriptedDialogs::Kind::Error), 0);
}

void SettingsWindowTest::okSetsAWindowMaximisedByHandToNormal()
{
    start(bytes({1, 1, 1, 1, 0, 1, 1}));
    // The stored bytes leave the window normal; it is maximised by hand, and since the box was
    // never changed the file stays the same after OK.
    main->showMaximized();
    QVERIFY(main->isMaximized());
    openSettings();
    QTest::mouseClick(find<QPushButton>("BitBtn1"), Qt::LeftButton);
    QVERIFY(!main->isMaximized());
    QCOMPARE(readFileBytes(configSav()), bytes({1, 1, 1, 1, 0, 1, 1}));
}

void SettingsWindowTest::aFailedOkReportsAndStaysOpen()
{
    start(bytes({1, 1, 1, 1, 1, 1, 1}));
    openSettings();
    // The file is swapped for a folder of the same name after start-up, so only OK's write fails.
    QVERIFY(QFile::remove(configSav()));
    QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("Config.sav")));
    QTest::mouseClick(find<QCheckBox>("CheckBox2"), Qt::LeftButton);
    QTest::mouseClick(find<QCheckBox>("CheckBox1"), Qt::LeftButton);

    QTest::mouseClick(find<QPushButton>("BitBtn1"), Qt::LeftButton);

    QCOMPARE(dialogs.count(ScriptedDialogs::Kind::Error), 1);
    QVERIFY(form->isVisible());
    QVERIFY(WindowInput::isRefused(main.get()));
    // When the write fails, OK applies nothing: the grid and the maximised state keep what the
    // all-ones file gave at start-up.
    QVERIFY(main->listView()->showGrid());
    QVERIFY(main->isMaximized());
}

// Hiding the taskbar button without a tray icon to come back by would leave a minimised program unreachable.
void SettingsWindowTest::withoutANotificationAreaTheTaskbarButtonStays()
{
    // Set before start() so the tray sees no notification area from the beginning.
    shell.notificationArea = false;
    start(bytes({1, 1, 1, 1, 0, 1, 0}));
    // The stored bytes leave the taskbar box unticked, yet the button is shown.
    QVERIFY(shell.taskbarButtonShown);
    openSettings();
    QVERIFY(!find<QCheckBox>("CheckBox4")->isChecked());
    QCOMPARE(find<ShadowLabel>("RxLabel3")->text(),
             QStringLiteral("Здесь нет системного трея: кнопка в TaskBar остаётся"));
    QTest::mouseClick(find<QPushButton>("BitBtn1"), Qt::LeftButton);
    QVERIFY(shell.taskbarButtonShown);
    // OK keeps the box as stored, so the same seven bytes are written.
    QCOMPARE(readFileBytes(configSav()), bytes({1, 1, 1, 1, 0, 1, 0}));
}

// The opened list draws its items in the colours given to the list itself.
void SettingsWindowTest::theListsDrawTheirItemsInTheirOwnColours()
{
    start(std::nullopt);
    openSettings();
    auto* schemes = find<QComboBox>("ComboBox1");
    // Starts from the combo box's own palette and changes only the base and text colours, so any
    // other colour stays as the scheme left it.
    QPalette black = schemes->palette();
    black.setColor(QPalette::Base, Qt::black);
    black.setColor(QPalette::Text, QColor(0, 255, 128));
    schemes->setPalette(black);
    schemes->showPopup();
    QAbstractItemView* items = schemes->view();
    QVERIFY(QTest::qWaitForWindowExposed(items->window()));
    // Row 3 is not the current scheme, so its picture shows the plain item colours rather than the
    // selection colours.
    const QRect unchosen = items->visualRect(schemes->model()->index(3, 0));
    QCOMPARE(unchosen.height(), 16);
    const QImage shot = items->viewport()->grab(unchosen).toImage();
    QCOMPARE(shot.pixelColor(shot.width() - 2, 1), QColor(Qt::black));
    bool textInSchemeColour = false;
    // Antialiased text rarely hits the exact colour, so any pixel within near()'s tolerance
    // counts, and the search stops at the first one.
    for (int x = 0; x < shot.width() && !textInSchemeColour; ++x) {
        for (int y = 0; y < shot.height() && !textInSchemeColour; ++y)
            textInSchemeColour = near(shot.pixelColor(x, y), QColor(0, 255, 128));
    }
    QVERIFY(textInSchemeColour);
    schemes->hidePopup();
}

QTEST_MAIN(SettingsWindowTest)
#include "tst_settings_window.moc"
