/*
 * A Qt Test suite that starts the program in a temporary folder from a chosen Config.sav and
 * drives its appearance object's cursor-set and colour-scheme calls, checking what each window's
 * controls then show. Before each test, init builds a fresh Program with cursor set 1 and scheme 1
 * and then calls createSettingsWindow; cleanup destroys it. Controls are found by objectName
 * through window() and control(). Colours are checked against kSchemeColours through shownColours,
 * which names the palette roles on its own; cursors are checked against cursorAssignments and the
 * CursorSlots images. ColourState snapshots catch changes that no setting asked for.
 */
#include "FileBytes.h"
#include "ScriptedDialogs.h"
#include "SubstituteDesktopShell.h"
#include "TestProgramWindows.h"
#include "Unit1/TrayIcon.h"
#include "Unit2/PieChart.h"
#include "options/ColourSchemeTable.h"
#include "options/CursorSetTable.h"
#include "widgets/ShadowLabel.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <memory>
#include <set>

namespace {

// Every colour through which a control shows a scheme's property; the colour roles are stated here
// independently of the program's own choice of them.
std::vector<QColor> shownColours(const QWidget* control, ColourProperty property)
{
    // A ShadowLabel carries its colours outside the palette, so they are read directly: Shadow
    // gives shadowColor and any other property gives textColor.
    if (const auto* label = qobject_cast<const ShadowLabel*>(control))
        return {property == ColourProperty::Shadow ? label->shadowColor() : label->textColor()};
    const QPalette& palette = control->palette();
    // Each role is read in both the Active and Inactive groups, so a scheme has to set both for
    // the check to pass. The Disabled group is checked separately, in
    // disabledFieldsKeepTheirTextReadable.
    const auto roles = [&palette](std::initializer_list<QPalette::ColorRole> list) {
        std::vector<QColor> colours;
        for (const auto role : list) {
            colours.push_back(palette.color(QPalette::Active, role));
            colours.push_back(palette.color(QPalette::Inactive, role));
        }
        return colours;
    };
    const bool background = property == ColourProperty::Background;
    // Only the FilledPart of a progress bar maps to Highlight; a progress bar with any other
    // property matches no later case and returns an empty list.
    if (property == ColourProperty::FilledPart && qobject_cast<const QProgressBar*>(control))
        return roles({QPalette::Highlight});
    // A combo box has to show the colour both in its field roles and in its button roles, so four
    // colours per property come back.
    if (qobject_cast<const QComboBox*>(control))
        return background ? roles({QPalette::Base, QPalette::Button})
                          : roles({QPalette::Text, QPalette::ButtonText});
    if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractSpinBox*>(control) ||
        qobject_cast<const QAbstractItemView*>(control))
        return roles({background ? QPalette::Base : QPalette::Text});
    // A check box's background counts only while it fills its background; otherwise the empty list
    // makes checkColours fail for that entry.
    if (qobject_cast<const QCheckBox*>(control)) {
        if (background && !control->autoFillBackground())
            return {};
        return roles({background ? QPalette::Window : QPalette::WindowText});
    }
    // Push buttons and plain labels are checked only for text; asking them for a background yields
    // an empty list.
    if (!background && qobject_cast<const QPushButton*>(control))
        return roles({QPalette::ButtonText});
    if (!background && qobject_cast<const QLabel*>(control))
        return roles({QPalette::WindowText});
    // Any other control or property yields an empty list, which checkColours treats as a failure.
    return {};
}

// What can be seen of a control's colours, to tell whether anything changed.
struct ColourState {
    QPalette palette;
    QColor text;
    QColor shadow;
    bool filled = false;

    // For widgets that are not ShadowLabels, text and shadow stay default-constructed QColors, so
    // they compare equal between snapshots.
    explicit ColourState(const QWidget* control)
        : palette(control->palette())
        , filled(control->autoFillBackground())
    {
        if (const auto* label = qobject_cast<const ShadowLabel*>(control)) {
            text = label->textColor();
            shadow = label->shadowColor();
        }
    }
    bool operator==(const ColourState& other) const
    {
        // The resolve mask is compared as well, so a role that gets explicitly set to the colour
        // it already showed still counts as a change.
        return palette == other.palette && palette.resolveMask() == other.palette.resolveMask() &&
               text == other.text && shadow == other.shadow && filled == other.filled;
    }
};

// Builds one game record for Data.sav: the title, the genre and fixed further fields, each ended
// by CRLF.
QByteArray record(const char* title, const char* genre)
{
    return QByteArray(title) + "\r\n" + genre + "\r\nNormal\r\n01.01.2000\r\n1\r\n";
}

// Config.sav with the given cursor set and colour scheme bytes; the other settings as a first start has them.
QByteArray configSav(char cursorSet, char colourScheme)
{
    // sizeof gives exactly seven bytes, because the array holds no terminating zero. The cursor
    // set is the first byte and the colour scheme the sixth.
    const char bytes[] = {cursorSet, 1, 1, 1, 1, colourScheme, 1};
    return QByteArray(bytes, sizeof bytes);
}

// A folder with three games and the given Config.sav, in which the program starts.
struct ProgramFolder {
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    SubstituteDesktopShell shell;

    // Both files are written in the constructor body. This runs before TestProgramWindows is
    // constructed, because that base comes second.
    explicit ProgramFolder(const QByteArray& config)
    {
        writeFileBytes(folder.filePath(QStringLiteral("Data.sav")),
                       record("A", "RPG") + record("B", "Quest") + record("C", "RPG"));
        writeFileBytes(folder.filePath(QStringLiteral("Config.sav")), config);
    }
};

// Base order matters. ProgramFolder is built first, so the files, dialogs and shell exist before
// TestProgramWindows receives them; destruction runs in reverse, so the windows go before the
// folder.
struct Program : ProgramFolder, TestProgramWindows {
    explicit Program(const QByteArray& config)
        : ProgramFolder(config)
        , TestProgramWindows(dialogs, folder.path())
    {
        // The tray icon works through the substitute shell instead of the real desktop.
        form1->tray().setDesktopShell(shell);
    }
};

} // namespace

// All the program's windows that exist, created as at start-up, and the appearance that reaches into them.
class AppearanceTest : public QObject {
    Q_OBJECT

private slots:
    // Each test starts with a new program made from cursor set 1 and scheme 1, so no test sees
    // another test's appearance.
    void init();
    void cleanup();

    void cursorPicturesHaveTheirSizesHotSpotsAndColours();
    void everyCursorAssignmentShowsItsSlot();
    void windowsShowTheirCursorOverLabelsAndPicturesOnly();
    void thePieShowsItsCursorOverThePieOnly();
    void theTaskbarCheckBoxKeepsTheStandardPointer();

    void everyColourSettingShowsItsSchemeInAnyOrder();
    void schemesLeaveUnlistedColoursAsDesigned();
    void disabledFieldsKeepTheirTextReadable();
    void anIndexWithoutASchemeChangesNothing();
    void theAddDialogsCheckBoxesKeepTheirOwnColourUntilTheNextScheme();

    void startUpAppliesTheStoredSchemeAndCursorSet();
    void startUpWithoutAChosenSchemeKeepsTheDesignedColours();
    void eachProgramReachesOnlyItsOwnWindows();

private:
    // Finds a window by a linear search of objectName and returns null if that window has not been
    // created.
    QWidget* window(const char* name) const
    {
        for (QWidget* form : program_->windows())
            if (form->objectName() == QLatin1String(name))
                return form;
        return nullptr;
    }
    // An empty control name returns the window itself. A null result means either the window or
    // the named descendant is missing, because findChild searches the whole tree.
    QWidget* control(const char* windowName, const char* name) const
    {
        QWidget* owner = window(windowName);
        if (!owner || *name == '\0')
            return owner;
        return owner->findChild<QWidget*>(QLatin1String(name));
    }
    // The named controls of every window, with the window they belong to.
    std::vector<std::pair<QString, QWidget*>> namedControls() const;
    void checkCursors(int index);
    void checkColours(int scheme);
    void movePointer(QWidget* widget, QPoint at);
    QPoint onThePie(PieChart* chart);
    // The pie needs its place on the screen and its slices.
    void showStatistics();

    void start(const QByteArray& config);

    // Owns the program under test; start and cleanup replace it or drop it.
    std::unique_ptr<Program> program_;
};

void AppearanceTest::init()
{
    start(configSav(1, 1));
}

void AppearanceTest::cleanup()
{
    program_.reset();
}

void AppearanceTest::start(const QByteArray& config)
{
    // The old program and its temporary folder are destroyed before the new one is built, so the
    // two never exist at the same time.
    program_.reset();
    program_ = std::make_unique<Program>(config);
    // The settings window is created after construction.
    // startUpWithoutAChosenSchemeKeepsTheDesignedColours relies on this gap and takes its snapshot
    // in between.
    program_->createSettingsWindow();
}

std::vector<std::pair<QString, QWidget*>> AppearanceTest::namedControls() const
{
    std::vector<std::pair<QString, QWidget*>> controls;
    for (QWidget* form : program_->windows()) {
        const QString name = form->objectName();
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            const QString controlName = widget->objectName();
            // Unnamed widgets and Qt's internal children, whose names begin with qt_, are left
            // out.
            if (!controlName.isEmpty() && !controlName.startsWith(QLatin1String("qt_")))
                controls.emplace_back(name, widget);
        }
    }
    return controls;
}

// The first point of the chart, row by row, over which the pointer turns into the pie's cursor; the centre
// will not do, since a pulled-out slice leaves a gap there.
QPoint AppearanceTest::onThePie(PieChart* chart)
{
    // Records the cursor while the pointer is not over the pie. Callers move the pointer to (2,2)
    // afterwards so that the next call starts from that state.
    const QCursor outside = chart->cursor();
    // Probes every fourth pixel in both directions. A 200 by 200 chart is probed at most 50 × 50 =
    // 2500 times.
    for (int y = 0; y < chart->height(); y += 4) {
        for (int x = 0; x < chart->width(); x += 4) {
            movePointer(chart, QPoint(x, y));
            if (!(chart->cursor() == outside))
                return {x, y};
        }
    }
    // If no probe changes the cursor, (0,0) comes back, and the caller's cursor comparison then
    // fails.
    return {};
}

void AppearanceTest::movePointer(QWidget* widget, QPoint at)
{
    // Carries both the local and the global position. sendEvent delivers it synchronously, so the
    // chart's cursor has been updated by the time this returns.
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void AppearanceTest::cursorPicturesHaveTheirSizesHotSpotsAndColours()
{
    const CursorSlots& cursorSlots = program_->appearance.cursors();
    std::set<qint64> pictures;
    std::map<int, QImage> images;
    // Every slot between the CursorSlots bounds must be a 32 by 32 bitmap cursor.
    for (int slot = CursorSlots::kFirstSlot; slot <= CursorSlots::kLastSlot; ++slot) {
        const QCursor& cursor = cursorSlots.cursor(slot);
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        const QImage image = cursor.pixmap().toImage();
        QCOMPARE(image.size(), QSize(32, 32));
        // Slots up to 4 have their hot spot at (2,2); later slots have it at (0,0).
        const QPoint hotSpot = slot <= 4 ? QPoint(2, 2) : QPoint(0, 0);
        QCOMPARE(cursor.hotSpot(), hotSpot);
        // The tip of the figure is where the pointer points.
        QVERIFY2(qAlpha(image.pixel(hotSpot)) > 128, qPrintable(QString::number(slot)));
        pictures.insert(image.cacheKey());
        // Converting to ARGB32 gives every image the same pixel format for the counting and the
        // comparisons below.
        images[slot] = image.convertToFormat(QImage::Format_ARGB32);
    }
    // Counts only fully opaque pixels that pass the test, so anti-aliased edges are ignored.
    const auto count = [](const QImage& image, auto&& test) {
        int found = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) == 255 && test(image.pixel(x, y)))
                    ++found;
        return found;
    };
    // Grey means the channels lie within 12 of each other and red is above 120. For example,
    // (200,195,190) counts, but (100,100,100) is too dark.
    const auto grey = [](QRgb p) {
        return qAbs(qRed(p) - qGreen(p)) < 12 && qAbs(qGreen(p) - qBlue(p)) < 12 && qRed(p) > 120;
    };
    const auto yellow = [](QRgb p) { return qRed(p) > 200 && qGreen(p) > 170 && qBlue(p) < 80; };
    const auto red = [](QRgb p) { return qRed(p) > 180 && qGreen(p) < 80 && qBlue(p) < 80; };
    // Slots 1 to 4 share a grey body; slot 2 must also have yellow and slot 4 red. Slot 5 is grey
    // with no yellow, and slots 6 and 7 are mostly yellow and different from each other.
    for (int slot = 1; slot <= 4; ++slot)
        QVERIFY(count(images[slot], grey) > 80);
    QVERIFY(count(images[2], yellow) > 25);
    QVERIFY(count(images[4], red) > 25);
    QVERIFY(count(images[5], grey) > 80);
    QCOMPARE(count(images[5], yellow), 0);
    QVERIFY(count(images[6], yellow) > 80);
    QVERIFY(count(images[7], yellow) > 80);
    QVERIFY(images[6] != images[7]);
    // slot % 4 + 1 maps 1→2, 2→3, 3→4 and 4→1, so each of the four images differs from its
    // neighbour in that ring.
    for (int slot = 1; slot <= 4; ++slot)
        QVERIFY(images[slot] != images[slot % 4 + 1]);
}

void AppearanceTest::checkCursors(int index)
{
    // Assignments for windows that have not been created are skipped.
    for (const CursorAssignment& assignment : cursorAssignments()) {
        if (!window(assignment.window))
            continue;
        QWidget* shown = control(assignment.window, assignment.control);
        const QString where = QStringLiteral("%1 %2 in set %3")
                                  .arg(QLatin1String(assignment.window), QLatin1String(assignment.control))
                                  .arg(index);
        QVERIFY2(shown, qPrintable(where));
        // Index 0 selects the classic slot, and any other index selects the new one.
        const int slot = index == 0 ? assignment.classicSlot : assignment.newSlot;
        // kStandardArrow is expected as the plain arrow rather than as a slot picture.
        const QCursor expected =
            slot == kStandardArrow ? QCursor(Qt::ArrowCursor) : program_->appearance.cursors().cursor(slot);
        // The pie's cursor shows only while the pointer is over a slice. So the pointer is moved
        // onto the pie, the cursor checked, and the pointer moved back off so later probes start
        // outside.
        if (assignment.target == CursorTarget::PieSeries) {
            auto* chart = qobject_cast<PieChart*>(shown);
            QVERIFY2(chart, qPrintable(where));
            movePointer(chart, onThePie(chart));
            QVERIFY2(chart->cursor() == expected, qPrintable(where));
            movePointer(chart, QPoint(2, 2));
        } else {
            QVERIFY2(shown->cursor() == expected, qPrintable(where));
        }
    }
}

void AppearanceTest::showStatistics()
{
    program_->form2->show();
    // Waiting for exposure gives the chart its place on the screen, which mapToGlobal in
    // movePointer uses.
    QVERIFY(QTest::qWaitForWindowExposed(program_->form2.get()));
    // FormActivate is called directly and must leave the chart with slices, which the next line
    // checks.
    program_->form2->FormActivate();
    QVERIFY(!program_->form2->findChild<PieChart*>(QStringLiteral("Chart1"))->slices().empty());
}

void AppearanceTest::everyCursorAssignmentShowsItsSlot()
{
    showStatistics();
    // 0 is the classic set; every other index, no choice included, the new one.
    for (const int index : {0, 1, 0, 5, -1, 255, 0}) {
        program_->appearance.ApplyCursorSet(index);
        checkCursors(index);
    }
}

void AppearanceTest::windowsShowTheirCursorOverLabelsAndPicturesOnly()
{
    const CursorSlots& cursorSlots = program_->appearance.cursors();
    const auto cursorOf = [this](const char* name) { return control("Form3", name)->cursor(); };
    program_->appearance.ApplyCursorSet(1);
    // In set 1 every listed control, Button1 included, shows slot 7. In set 0 they show slot 3,
    // except Button1, which shows slot 4.
    for (const char* name : {"Image1", "Label1", "Label3", "RxLabel1", "RxGIFAnimator1", "Button1"})
        QVERIFY2(cursorOf(name) == cursorSlots.cursor(7), name);
    program_->appearance.ApplyCursorSet(0);
    for (const char* name : {"Image1", "Label1", "Label3", "RxLabel1", "RxGIFAnimator1"})
        QVERIFY2(cursorOf(name) == cursorSlots.cursor(3), name);
    QVERIFY(cursorOf("Button1") == cursorSlots.cursor(4));
    // Controls with a cursor of their own keep it in both sets: the links their cross-hair, the number field
    // the pointer of a read-only field.
    for (const int index : {0, 1}) {
        program_->appearance.ApplyCursorSet(index);
        QCOMPARE(cursorOf("Label2").shape(), Qt::CrossCursor);
        QCOMPARE(cursorOf("Label8").shape(), Qt::CrossCursor);
        QCOMPARE(cursorOf("Edit1").shape(), Qt::ArrowCursor);
    }
}

void AppearanceTest::thePieShowsItsCursorOverThePieOnly()
{
    showStatistics();
    auto* chart = program_->form2->findChild<PieChart*>(QStringLiteral("Chart1"));
    const CursorSlots& cursorSlots = program_->appearance.cursors();
    // Each tuple gives the set, the slot shown over the pie and the slot shown elsewhere. Set 0
    // shows 2 over the pie and 1 elsewhere; set 1 shows 6 and 5.
    for (const auto& [index, pieSlot, windowSlot] : {std::tuple{0, 2, 1}, std::tuple{1, 6, 5}}) {
        program_->appearance.ApplyCursorSet(index);
        movePointer(chart, onThePie(chart));
        QVERIFY(chart->cursor() == cursorSlots.cursor(pieSlot));
        movePointer(chart, QPoint(2, 2));
        QVERIFY(chart->cursor() == cursorSlots.cursor(windowSlot));
        // Off the pie, the chart shows the same cursor as its window.
        QVERIFY(chart->cursor() == program_->form2->cursor());
    }
}

void AppearanceTest::theTaskbarCheckBoxKeepsTheStandardPointer()
{
    // Form5's first three check boxes follow slot 1 in set 0 and slot 5 in set 1, while CheckBox4
    // keeps the arrow shape in both.
    for (const auto& [index, slot] : {std::pair{0, 1}, std::pair{1, 5}}) {
        program_->appearance.ApplyCursorSet(index);
        for (const char* box : {"CheckBox1", "CheckBox2", "CheckBox3"})
            QVERIFY2(control("Form5", box)->cursor() == program_->appearance.cursors().cursor(slot), box);
        QCOMPARE(control("Form5", "CheckBox4")->cursor().shape(), Qt::ArrowCursor);
    }
}

// A few colours of every window and of every property, as the four schemes are drawn: red, green, blue.
struct SchemeColour {
    const char* window;
    const char* control;
    ColourProperty property;
    // Indexed by scheme number, so it needs one entry per scheme; each row gives four.
    std::array<QRgb, kColourSchemeCount> rgb;
};

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kNavy = qRgb(0, 0, 128);
constexpr QRgb kGolden = qRgb(254, 222, 1);
constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kChartreuse = qRgb(128, 255, 0);
constexpr QRgb kGreen = qRgb(0, 255, 0);

// Entries whose window has not been created are skipped by checkColours, so both windows created
// at start and windows created later can be listed.
const SchemeColour kSchemeColours[] = {
    {"Form1", "ListView1", ColourProperty::Background, {qRgb(166, 202, 240), kBlack, kBlack, kBlack}},
    {"Form1", "ListView1", ColourProperty::Text, {kBlack, kGolden, kChartreuse, kWhite}},
    {"Form1", "RxLabel1", ColourProperty::Text, {kWhite, kGolden, kGreen, kWhite}},
    {"Form1", "BitBtn3", ColourProperty::Text, {kNavy, kBlack, kBlack, kBlack}},
    {"Form2", "Gauge1", ColourProperty::FilledPart, {qRgb(0, 128, 255), kYellow, kChartreuse, kWhite}},
    {"Form2", "BitBtn1", ColourProperty::Text, {kNavy, kBlack, kBlack, kBlack}},
    {"Form3", "Edit1", ColourProperty::Background, {qRgb(184, 208, 240), kBlack, kBlack, kBlack}},
    {"Form3", "Label1", ColourProperty::Text, {qRgb(4, 39, 206), kBlack, kBlack, kBlack}},
    {"Form4", "ListBox1", ColourProperty::Text, {kBlack, kGolden, kChartreuse, kWhite}},
    {"Form4", "RxLabel4", ColourProperty::Text, {qRgb(0, 255, 255), kYellow, kGreen, kWhite}},
    {"Form6", "ComboBox3", ColourProperty::Text, {kNavy, kGolden, kChartreuse, kWhite}},
    {"Form6", "CheckBox2", ColourProperty::Text, {qRgb(18, 49, 197), kBlack, kBlack, kBlack}},
    {"Form6", "RxLabel5", ColourProperty::Shadow, {kWhite, kBlack, kBlack, kBlack}},
    {"Form5", "ComboBox2", ColourProperty::Background, {qRgb(141, 180, 231), kBlack, kBlack, kBlack}},
    {"Form5", "RxLabel4", ColourProperty::Text, {kNavy, kGolden, kChartreuse, kWhite}},
};

// Every colour that shownColours reports for an entry must equal the expected one, and an empty
// list fails.
void AppearanceTest::checkColours(int scheme)
{
    for (const SchemeColour& setting : kSchemeColours) {
        if (!window(setting.window))
            continue;
        const QWidget* shown = control(setting.window, setting.control);
        const QString where = QStringLiteral("%1 %2 property %3 in scheme %4")
                                  .arg(QLatin1String(setting.window), QLatin1String(setting.control))
                                  .arg(static_cast<int>(setting.property))
                                  .arg(scheme);
        QVERIFY2(shown, qPrintable(where));
        const std::vector<QColor> colours = shownColours(shown, setting.property);
        QVERIFY2(!colours.empty(), qPrintable(where));
        // The scheme indexes rgb without a bounds check, so callers pass only 0 to
        // kColourSchemeCount - 1.
        const QColor expected = QColor::fromRgb(setting.rgb[static_cast<std::size_t>(scheme)]);
        for (const QColor& colour : colours)
            QVERIFY2(colour == expected, qPrintable(where + QStringLiteral(": ") + colour.name() +
                                                    QStringLiteral(" instead of ") + expected.name()));
    }
}

void AppearanceTest::everyColourSettingShowsItsSchemeInAnyOrder()
{
    // The order covers changes between many pairs of schemes, so a colour left over from an
    // earlier scheme would show up.
    for (const int scheme : {0, 1, 2, 3, 0, 3, 1, 2, 1, 0, 2, 0}) {
        program_->appearance.ApplyColourScheme(scheme);
        checkColours(scheme);
    }
    // These spot checks read single roles directly, without shownColours, for a few controls and
    // schemes.
    program_->appearance.ApplyColourScheme(2);
    const QPalette list = control("Form1", "ListView1")->palette();
    QCOMPARE(list.color(QPalette::Base), QColor(Qt::black));
    QCOMPARE(list.color(QPalette::Text), QColor(128, 255, 0));
    QCOMPARE(static_cast<ShadowLabel*>(control("Form1", "RxLabel1"))->textColor(), QColor(0, 255, 0));
    program_->appearance.ApplyColourScheme(1);
    QCOMPARE(control("Form1", "ListView1")->palette().color(QPalette::Text), QColor(254, 222, 1));
    QCOMPARE(control("Form2", "Gauge1")->palette().color(QPalette::Highlight), QColor(255, 255, 0));
    QCOMPARE(static_cast<ShadowLabel*>(control("Form4", "RxLabel1"))->textColor(), QColor(255, 255, 0));
    program_->appearance.ApplyColourScheme(0);
    QCOMPARE(static_cast<ShadowLabel*>(control("Form6", "RxLabel3"))->shadowColor(), QColor(Qt::white));
    QCOMPARE(control("Form3", "Edit1")->palette().color(QPalette::Base), QColor(184, 208, 240));
}

void AppearanceTest::schemesLeaveUnlistedColoursAsDesigned()
{
    std::set<std::pair<QString, QString>> listed;
    // The listed pairs come from the program's own colourSettings table, not from kSchemeColours.
    for (const ColourSetting& setting : colourSettings())
        listed.emplace(QLatin1String(setting.window), QLatin1String(setting.control));
    const auto isInsideListed = [&listed](const QString& form, QWidget* widget) {
        // Walks from the widget up to, but not including, its window. A child of a listed control
        // therefore counts as listed and is not required to stay unchanged.
        for (QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget())
            if (listed.count({form, w->objectName()}))
                return true;
        return false;
    };
    std::vector<std::tuple<QString, QWidget*, ColourState>> unlisted;
    for (const auto& [form, widget] : namedControls())
        if (!isInsideListed(form, widget))
            unlisted.emplace_back(form, widget, ColourState(widget));
    std::vector<ColourState> windowsBefore;
    for (QWidget* form : program_->windows())
        windowsBefore.emplace_back(form);
    // More than 20 unlisted controls must be found, so the check cannot pass on nearly nothing.
    QVERIFY(unlisted.size() > 20);

    // Ends on scheme 0, and every unlisted control and every window must match its first snapshot
    // after each scheme.
    for (const int scheme : {1, 2, 3, 0}) {
        program_->appearance.ApplyColourScheme(scheme);
        for (const auto& [form, widget, before] : unlisted)
            QVERIFY2(ColourState(widget) == before,
                     qPrintable(form + QLatin1Char(' ') + widget->objectName()));
        std::size_t i = 0;
        // Relies on windows() returning the windows in the same order as when the snapshots were
        // taken.
        for (QWidget* form : program_->windows())
            QVERIFY2(ColourState(form) == windowsBefore[i++], qPrintable(form->objectName()));
    }
    // The statistics window's "Сохранить" keeps navy text while its "Закрыть" turns black.
    program_->appearance.ApplyColourScheme(1);
    QCOMPARE(control("Form2", "BitBtn3")->palette().color(QPalette::ButtonText), QColor(0, 0, 128));
    QCOMPARE(control("Form2", "BitBtn1")->palette().color(QPalette::ButtonText), QColor(Qt::black));
}

void AppearanceTest::disabledFieldsKeepTheirTextReadable()
{
    // QColor::lightness runs from 0 to 255; a gap of at least 50 is required, so dark text at 0 on
    // a ground at 40 fails.
    const auto lightness = [](const QColor& colour) { return colour.lightness(); };
    for (const int scheme : {0, 1, 2, 3}) {
        program_->appearance.ApplyColourScheme(scheme);
        for (const ColourSetting& setting : colourSettings()) {
            QWidget* field = control(setting.window, setting.control);
            // Only Background settings are checked, and controls in windows not yet created are
            // skipped.
            if (!field || setting.property != ColourProperty::Background)
                continue;
            const bool box = qobject_cast<QCheckBox*>(field);
            const QPalette& palette = field->palette();
            // Check boxes paint on Window with WindowText, and other fields on Base with Text; the
            // Disabled group of the matching pair is compared.
            const QColor text =
                palette.color(QPalette::Disabled, box ? QPalette::WindowText : QPalette::Text);
            const QColor ground = palette.color(QPalette::Disabled, box ? QPalette::Window : QPalette::Base);
            QVERIFY2(qAbs(lightness(text) - lightness(ground)) >= 50,
                     qPrintable(QStringLiteral("%1 %2 in scheme %3: %4 on %5")
                                    .arg(QLatin1String(setting.window), QLatin1String(setting.control))
                                    .arg(scheme)
                                    .arg(text.name(), ground.name())));
            // Dimmed: not the colour of the enabled text.
            QVERIFY(text != palette.color(QPalette::Active, box ? QPalette::WindowText : QPalette::Text));
        }
    }
}

void AppearanceTest::anIndexWithoutASchemeChangesNothing()
{
    // Starts from scheme 3 so that the snapshot holds a scheme's colours rather than the designed
    // ones.
    program_->appearance.ApplyColourScheme(3);
    std::vector<ColourState> before;
    const auto controls = namedControls();
    for (const auto& [form, widget] : controls)
        before.emplace_back(widget);
    // -1, 4 and 255 lie outside the schemes, and after each one every named control must still
    // match its snapshot.
    for (const int index : {-1, 4, 255}) {
        program_->appearance.ApplyColourScheme(index);
        for (std::size_t i = 0; i < controls.size(); ++i)
            QVERIFY2(ColourState(controls[i].second) == before[i],
                     qPrintable(controls[i].second->objectName()));
    }
}

void AppearanceTest::theAddDialogsCheckBoxesKeepTheirOwnColourUntilTheNextScheme()
{
    // This check box's text colour depends on both its checked state and the scheme. Checking it
    // turns the text navy, and applying a scheme sets the scheme's colour again.
    auto* box = static_cast<QCheckBox*>(control("Form6", "CheckBox1"));
    const auto text = [box] { return box->palette().color(QPalette::WindowText); };
    program_->appearance.ApplyColourScheme(0);
    QCOMPARE(text(), QColor(18, 49, 197));
    box->setChecked(true);
    QCOMPARE(text(), QColor(0, 0, 128));
    program_->appearance.ApplyColourScheme(2);
    QCOMPARE(text(), QColor(Qt::black));
    // After scheme 2, unchecking keeps black; checking gives navy again, and only scheme 0 brings
    // back (18,49,197).
    box->setChecked(false);
    QCOMPARE(text(), QColor(Qt::black));
    box->setChecked(true);
    QCOMPARE(text(), QColor(0, 0, 128));
    program_->appearance.ApplyColourScheme(0);
    QCOMPARE(text(), QColor(18, 49, 197));
    // The box is left unchecked.
    box->setChecked(false);
}

void AppearanceTest::startUpAppliesTheStoredSchemeAndCursorSet()
{
    for (const int scheme : {0, 2}) {
        // Replaces the program from init with one whose Config.sav holds cursor set 0 and the
        // given scheme, so the classic cursors and that scheme must show.
        start(configSav(0, static_cast<char>(scheme)));
        checkColours(scheme);
        showStatistics();
        checkCursors(0);
    }
}

void AppearanceTest::startUpWithoutAChosenSchemeKeepsTheDesignedColours()
{
    // Builds the program without createSettingsWindow so the colours can be recorded first. Any
    // change that createSettingsWindow then makes with the out-of-range scheme byte 7 is caught.
    program_.reset();
    program_ = std::make_unique<Program>(configSav(5, 7));
    std::vector<std::pair<QWidget*, ColourState>> designed;
    for (const auto& [form, widget] : namedControls())
        designed.emplace_back(widget, ColourState(widget));
    program_->createSettingsWindow();
    for (const auto& [widget, before] : designed)
        QVERIFY2(ColourState(widget) == before, qPrintable(widget->objectName()));
    // The cursor-set byte of 5 chooses no item: the new set.
    showStatistics();
    checkCursors(5);
}

// Creates the application and runs every private slot of AppearanceTest, with init and cleanup
// around each.
QTEST_MAIN(AppearanceTest)
// Two sets of windows at once, as a test or a second main window would have them: the settings of one reach
// its own windows only, the settings window included.
void AppearanceTest::eachProgramReachesOnlyItsOwnWindows()
{
    // A second program, in its own temporary folder, lives next to program_ for this test only.
    Program other(configSav(1, 1));
    other.createSettingsWindow();
    const auto listText = [](QWidget* window) {
        return window->findChild<QWidget*>(QStringLiteral("ListView1"))->palette().color(QPalette::Text);
    };
    const auto settingsText = [](QWidget* window) {
        return window->findChild<QWidget*>(QStringLiteral("ComboBox1"))->palette().color(QPalette::Text);
    };
    // Records the second program's colours before program_ changes its scheme.
    const QColor otherList = listText(other.form1.get());
    const QColor otherSettings = settingsText(other.form5.get());

    program_->appearance.ApplyColourScheme(2);
    checkColours(2);
    QCOMPARE(listText(program_->form1.get()), QColor(128, 255, 0));
    QCOMPARE(listText(other.form1.get()), otherList);
    QCOMPARE(settingsText(other.form5.get()), otherSettings);
    // program_'s settings window must have changed; otherwise the check on the other program would
    // prove nothing.
    QVERIFY(settingsText(program_->form5.get()) != otherSettings);

    // Applying the same scheme to the second program makes its settings window match program_'s.
    other.appearance.ApplyColourScheme(2);
    QCOMPARE(listText(other.form1.get()), QColor(128, 255, 0));
    QCOMPARE(settingsText(other.form5.get()), settingsText(program_->form5.get()));
}

#include "tst_appearance.moc"
