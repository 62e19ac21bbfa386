/*
 * Checks, through Qt's accessibility interfaces, what a screen reader gets from each window of a
 * two-game program: the names of controls a user works, window roles, the ties between captions
 * and fields, the values and ranges of number fields, the chart's description, pressable arrows
 * and links, and how list rows are read. Each test starts from a fresh program made in init and
 * dropped in cleanup. The helpers window and readerView find a window by object name and then the
 * accessible interface of a named control in it. collectNameless walks the accessible tree and
 * gathers one line per problem, so a single failure lists every offending control with its whereIs
 * path.
 */
#include "FileBytes.h"
#include "FindControl.h"
#include "ListDocumentProbe.h"
#include "ListWrites.h"
#include "ScriptedDialogs.h"
#include "SubstituteDesktopShell.h"
#include "TwoGameProgram.h"
#include "Unit1/TrayIcon.h"
#include "Unit2/PieChart.h"
#include "list/GameList.h"
#include "unit3/LinkLabel.h"
#include "widgets/ShadowLabel.h"
#include "widgets/SpinEdit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

// Genres with their numbers of games.
using Genres = std::vector<std::pair<QByteArray, int>>;
// QTest::addColumn and QFETCH need Genres registered as a metatype before it can be a data column.
Q_DECLARE_METATYPE(Genres)

namespace {

using Program = TwoGameProgram;

// The roles of the controls that a user works: a screen reader must be able to name each.
bool isInteractive(const QAccessibleInterface* control)
{
    // Roles listed here count as interactive whatever their state; any other role counts only when
    // the control can take the focus, so a focusable widget with a generic role is still checked.
    switch (control->role()) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::MenuItem:
    case QAccessible::Link:
        return true;
    default:
        return control->state().focusable;
    }
}

// Whose children are rows, items or parts of the control itself, named by what they show.
bool readsItsOwnChildren(const QAccessibleInterface* control)
{
    // The walk in collectNameless stops at these roles and does not descend into their children.
    switch (control->role()) {
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::ScrollBar:
        return true;
    default:
        return false;
    }
}

// How a failing control is told: the object names of its widget and of those it lies in.
QString whereIs(QAccessibleInterface* control)
{
    QStringList path;
    // Climbs from the control through its parents and prepends each step, so the path reads from
    // the window down, for example "Form6/SpinEdit1". A step whose object has no object name is
    // given by its accessible name instead.
    for (QAccessibleInterface* at = control; at; at = at->parent()) {
        const QObject* object = at->object();
        path.prepend(object && !object->objectName().isEmpty() ? object->objectName()
                                                               : at->text(QAccessible::Name));
        // The window's own name is prepended before the loop stops, so it always leads the path;
        // with no window above, the loop climbs to the root.
        if (object && object->isWidgetType() && static_cast<const QWidget*>(object)->isWindow())
            break;
    }
    return path.join(QLatin1Char('/'));
}

// The roles whose Value text could stand in for a name, so only these can be reported as known
// only by their value.
bool hasValue(const QAccessibleInterface* control)
{
    const QAccessible::Role role = control->role();
    return role == QAccessible::ComboBox || role == QAccessible::SpinBox || role == QAccessible::Slider;
}

// Every interactive control under the interface that a screen reader would know only by its value or not at
// all, with why. Qt names a combo box on Linux by the entry that it shows, and the reader then reads the
// label that the box is tied to.
void collectNameless(QAccessibleInterface* control, QStringList& problems)
{
    if (isInteractive(control)) {
        const QString name = control->text(QAccessible::Name).trimmed();
        // A Label relation counts as a name even when Name is empty, because the reader reads the
        // tied caption.
        const bool labelled = !control->relations(QAccessible::Label).isEmpty();
        if (name.isEmpty() && !labelled)
            problems.append(whereIs(control) + QStringLiteral(": no name"));
        else if (hasValue(control) && name == control->text(QAccessible::Value).trimmed() && !labelled)
            problems.append(whereIs(control) + QStringLiteral(": known only by its value \"") + name + u'"');
    }
    // The control itself is checked before this return, so a list or table must still have a name,
    // but its rows and cells are not walked.
    if (readsItsOwnChildren(control))
        return;
    for (int i = 0; i < control->childCount(); ++i) {
        // child() may return null; such a slot is skipped rather than dereferenced.
        if (QAccessibleInterface* child = control->child(i))
            collectNameless(child, problems);
    }
}

} // namespace

// What a screen reader finds in the program's windows, read through Qt's accessibility as its bridge reads
// it.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // Makes a new program for each test function, so no test sees windows or list state left by
    // another.
    void init();
    void cleanup();

    void everyInteractiveControlHasAName_data();
    void everyInteractiveControlHasAName();
    void childWindowsAreDialogsNamedByTheirCaptions();
    void captionsNameTheirFields_data();
    void captionsNameTheirFields();
    void spinBoxesReportTheNumberShownAndTheirRange();
    void theChartReadsItsSlicesAsTheirMarksShowThem_data();
    void theChartReadsItsSlicesAsTheirMarksShowThem();
    void theReportReadsEachFigureAfterItsCaption();
    void theMoveArrowsAreButtonsThatMoveTheGame();
    void theAboutWindowsLinksArePressableLinks();
    void theGameListIsReadByGame();
    void theFocusReturnsToTheChosenGameWhenADialogCloses();

private:
    // Finds a top-level window of the program by object name; qFatal ends the run if none matches,
    // so callers never get null.
    QWidget* window(const QString& name) const;
    // The accessible interface of the named control inside the named window.
    QAccessibleInterface* readerView(const char* windowName, const char* control) const;
    // What a screen reader reads of the control that has the focus within the list.
    static QString focusedRow(QTableView* list);
    // Replaces the main list with the given genres and opens the statistics window over the main
    // window.
    void openStatistics(const Genres& genres);

    // Owned by the test; cleanup resets it, and theMoveArrowsAreButtonsThatMoveTheGame replaces it
    // for each of its cases.
    std::unique_ptr<Program> program_;
};

void AccessibilityTest::init()
{
    program_ = std::make_unique<Program>();
}

void AccessibilityTest::cleanup()
{
    program_.reset();
}

QWidget* AccessibilityTest::window(const QString& name) const
{
    for (QWidget* form : program_->windows())
        if (form->objectName() == name)
            return form;
    qFatal("no window %s", qPrintable(name));
}

QAccessibleInterface* AccessibilityTest::readerView(const char* windowName, const char* control) const
{
    QWidget* widget = findControl<QWidget>(window(QLatin1String(windowName)), control);
    // The interface is created for the widget on demand; the test does not own it.
    return QAccessible::queryAccessibleInterface(widget);
}

QString AccessibilityTest::focusedRow(QTableView* list)
{
    // focusChild is null when no row has the focus; the empty string then fails every startsWith
    // check instead of crashing.
    QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(list)->focusChild();
    return focused ? focused->text(QAccessible::Name) : QString();
}

void AccessibilityTest::everyInteractiveControlHasAName_data()
{
    QTest::addColumn<QString>("window");
    // One data row per window, named after the window.
    for (const char* name : {"Form1", "Form3", "Form4", "Form2", "Form6", "Form5"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Also the fields that only a tick shows, and the edit dialog's fields while they are disabled.
void AccessibilityTest::everyInteractiveControlHasAName()
{
    QFETCH(QString, window);
    QWidget* form = this->window(window);
    // The form is shown before its tree is read.
    form->show();
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(form);
    QVERIFY(root);
    QStringList problems;
    collectNameless(root, problems);
    // All problems are joined into the failure message, one per line, so one run reports every
    // control at once.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
}

void AccessibilityTest::childWindowsAreDialogsNamedByTheirCaptions()
{
    for (QWidget* form : program_->windows()) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(form);
        // form1 is the main window and must read as a Window; every other window must read as a
        // Dialog, named by its title.
        const bool main = form == program_->form1.get();
        QCOMPARE(reader->role(), main ? QAccessible::Window : QAccessible::Dialog);
        QCOMPARE(reader->text(QAccessible::Name), form->windowTitle());
    }
}

void AccessibilityTest::captionsNameTheirFields_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("field");
    // Each row is named "window field", for example "Form6 Edit1", since one caption name can
    // appear in several windows.
    const auto row = [](const char* window, const char* caption, const char* field) {
        QTest::addRow("%s %s", window, field)
            << QString::fromLatin1(window) << QString::fromLatin1(caption) << QString::fromLatin1(field);
    };
    row("Form1", "RxLabel1", "ListView1");
    row("Form6", "RxLabel1", "Edit1");
    row("Form6", "RxLabel2", "ComboBox1");
    row("Form6", "RxLabel3", "Edit3");
    row("Form6", "RxLabel4", "ComboBox3");
    row("Form6", "RxLabel5", "SpinEdit1");
    row("Form4", "RxLabel1", "SpinEdit1");
    row("Form4", "RxLabel2", "ComboBox2");
    row("Form4", "RxLabel3", "Edit1");
    row("Form4", "RxLabel4", "Edit3");
    row("Form4", "RxLabel5", "ListBox1");
    row("Form4", "RxLabel6", "SpinEdit2");
    row("Form5", "RxLabel4", "ComboBox1");
    row("Form5", "RxLabel5", "ComboBox2");
    row("Form5", "RxLabel1", "TrackBar1");
    row("Form3", "RxLabel3", "Edit1");
}

// The caption is tied to its field both ways, and the field takes its text for its name; Qt names an editable
// combo box on Linux by its text, and its caption is reached through the tie.
void AccessibilityTest::captionsNameTheirFields()
{
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QString, field);
    // Kept in a named variable because only its constData is passed on; the temporaries made by
    // toLatin1 in the next two calls live until each full expression ends, which covers the call.
    const QByteArray windowName = window.toLatin1();
    QAccessibleInterface* label = readerView(windowName.constData(), caption.toLatin1().constData());
    QAccessibleInterface* labelled = readerView(windowName.constData(), field.toLatin1().constData());
    QCOMPARE(label->role(), QAccessible::StaticText);
    const QString captionText = label->text(QAccessible::Name).trimmed();
    QVERIFY(!captionText.isEmpty());
    const QString value = labelled->text(QAccessible::Value);
    // An editable combo box that holds text is named by that text, so its Name must equal its
    // Value; any other field must be named by the trimmed caption. A non-editable box such as
    // Form6's ComboBox1 therefore takes its caption's text.
    const auto* box = qobject_cast<const QComboBox*>(labelled->object());
    if (box && box->isEditable() && !value.isEmpty())
        QCOMPARE(labelled->text(QAccessible::Name), value);
    else
        QCOMPARE(labelled->text(QAccessible::Name), captionText);
    // Compares the underlying objects, not interface pointers, and also requires the pair's
    // relation to be exactly the one asked for.
    const auto tiedTo = [](QAccessibleInterface* from, QAccessible::Relation relation,
                           QAccessibleInterface* to) {
        const auto related = from->relations(relation);
        return std::any_of(related.begin(), related.end(), [&](const auto& pair) {
            return pair.first->object() == to->object() && pair.second == relation;
        });
    };
    // The caption must point at its field; the field's Label relation back to the caption is
    // checked next for the roles Qt ties.
    QVERIFY(tiedTo(label, QAccessible::Labelled, labelled));
    // Qt ties lists and tables to nothing.
    if (labelled->role() != QAccessible::Table && labelled->role() != QAccessible::List)
        QVERIFY(tiedTo(labelled, QAccessible::Label, label));
}

void AccessibilityTest::spinBoxesReportTheNumberShownAndTheirRange()
{
    // Row 1 is the second game; game numbers start at 1, so Form4's number field is expected to
    // show 2 once it opens.
    program_->form1->listView()->selectRow(1);
    program_->form4->openOverMainWindow();
    // Waits until Form4 really holds the window focus before reading its fields.
    QTRY_COMPARE(QGuiApplication::focusWindow(), program_->form4->windowHandle());
    const struct {
        const char* window;
        const char* field;
    } fields[] = {{"Form6", "SpinEdit1"}, {"Form4", "SpinEdit1"}, {"Form4", "SpinEdit2"}};
    // Each number field must report through its value interface the same current value, minimum
    // and maximum as the widget, and its range must hold more than one number.
    for (const auto& [windowName, name] : fields) {
        auto* spin = findControl<SpinEdit>(window(QLatin1String(windowName)), name);
        QAccessibleValueInterface* value = readerView(windowName, name)->valueInterface();
        QVERIFY2(value, name);
        QCOMPARE(value->currentValue().toInt(), spin->value());
        QCOMPARE(value->minimumValue().toInt(), spin->minimum());
        QCOMPARE(value->maximumValue().toInt(), spin->maximum());
        QVERIFY2(spin->maximum() > spin->minimum(), name);
    }
    // The game number follows the game chosen; a reader can set it as the arrows do.
    auto* number = findControl<SpinEdit>(program_->form4.get(), "SpinEdit1");
    QCOMPARE(number->value(), 2);
    // Setting 1 through the reader's value interface must move the dialog to the first game, whose
    // title is then expected in Edit1.
    readerView("Form4", "SpinEdit1")->valueInterface()->setCurrentValue(1);
    QCOMPARE(number->value(), 1);
    QCOMPARE(findControl<QLineEdit>(program_->form4.get(), "Edit1")->text(), QStringLiteral("Alpha"));
}

void AccessibilityTest::theChartReadsItsSlicesAsTheirMarksShowThem_data()
{
    QTest::addColumn<Genres>("genres");
    QTest::addColumn<QStringList>("marks");
    // With no games the chart reads a single mark and no slices.
    QTest::newRow("empty list") << Genres{} << QStringList{QStringLiteral("Пусто")};
    // Slices come largest first: RPG has 3 of 4 games, 75.00%, and Quest 1 of 4, 25.00%, with two
    // decimals.
    QTest::newRow("largest first") << Genres{{"Quest", 1}, {"RPG", 3}}
                                   << QStringList{QStringLiteral("RPG 75.00%"),
                                                  QStringLiteral("Quest 25.00%")};
    // RPG has 20 of 21 games, 95.24%; Quest's 1 of 21, 4.76%, is read under the shared mark for
    // small genres, not under its own name.
    QTest::newRow("small genres together")
        << Genres{{"RPG", 20}, {"Quest", 1}}
        << QStringList{QStringLiteral("RPG 95.24%"), QStringLiteral("Другие 4.76%")};
}

void AccessibilityTest::theChartReadsItsSlicesAsTheirMarksShowThem()
{
    QFETCH(Genres, genres);
    QFETCH(QStringList, marks);
    openStatistics(genres);
    auto* chart = findControl<PieChart>(program_->form2.get(), "Chart1");
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(chart);
    QCOMPARE(reader->role(), QAccessible::Chart);
    QVERIFY(!reader->text(QAccessible::Name).isEmpty());
    // The description is the marks joined by "; ", and it must equal the marks the chart draws for
    // its slices, so reader and picture agree.
    QCOMPARE(reader->text(QAccessible::Description).split(QStringLiteral("; ")), marks);
    QStringList drawn;
    for (const PieSlice& slice : chart->slices())
        drawn.append(PieChart::markText(slice));
    QCOMPARE(drawn, marks);
}

void AccessibilityTest::theReportReadsEachFigureAfterItsCaption()
{
    // Two RPG games and one Quest game make three games, which is why lbgames is expected to show
    // "3".
    openStatistics({{"RPG", 2}, {"Quest", 1}});
    const struct {
        const char* caption;
        const char* value;
    } lines[] = {
        {"RxLabel2", "LbStatus"}, {"RxLabel3", "lbscore"}, {"RxLabel4", "lbgames"}, {"RxLabel5", "lbgenre"}};
    // Each figure reads as static text equal to what it shows, and carries exactly one Label
    // relation, to its own caption.
    for (const auto& [captionName, valueName] : lines) {
        auto* caption = findControl<ShadowLabel>(program_->form2.get(), captionName);
        auto* value = findControl<ShadowLabel>(program_->form2.get(), valueName);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(value);
        QCOMPARE(reader->role(), QAccessible::StaticText);
        QCOMPARE(reader->text(QAccessible::Name), value->text());
        const auto captions = reader->relations(QAccessible::Label);
        QCOMPARE(captions.size(), 1);
        QCOMPARE(captions.first().first->object(), caption);
    }
    QCOMPARE(findControl<ShadowLabel>(program_->form2.get(), "lbgames")->text(), QStringLiteral("3"));
}

void AccessibilityTest::theMoveArrowsAreButtonsThatMoveTheGame()
{
    const struct {
        const char* arrow;
        int selectedRow;
        QByteArray firstTitle;
    } cases[] = {{"Image3", 0, "Beta"}, {"Image4", 1, "Beta"}, {"Image4", 0, "Alpha"}};
    QStringList names;
    for (const auto& [arrow, selectedRow, firstTitle] : cases) {
        // A fresh program for each case, so each press starts from the initial order; the
        // assignment destroys the previous program.
        program_ = std::make_unique<Program>();
        program_->form1->listView()->selectRow(selectedRow);
        QAccessibleInterface* reader = readerView("Form1", arrow);
        QCOMPARE(reader->role(), QAccessible::Button);
        QVERIFY(reader->actionInterface());
        QVERIFY(reader->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        names.append(reader->text(QAccessible::Name));
        reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press must change both the list in memory and the written list file, whose bytes
        // must begin with the same first title.
        const std::string_view first = program_->form1->document().list().field(0, Field::Title);
        QCOMPARE(QByteArray(first.data(), static_cast<qsizetype>(first.size())), firstTitle);
        QVERIFY(writtenListBytes(*program_->form1, program_->folder.filePath(QStringLiteral("Data.sav")))
                    .startsWith(firstTitle));
    }
    // No arrow may be nameless, and the two arrows of the first two cases must differ in both name
    // and description.
    QVERIFY(!names.contains(QString()));
    QCOMPARE_NE(names[0], names[1]);
    QCOMPARE_NE(readerView("Form1", "Image3")->text(QAccessible::Description),
                readerView("Form1", "Image4")->text(QAccessible::Description));
}

// The about window's addresses are links that a reader opens by pressing them.
void AccessibilityTest::theAboutWindowsLinksArePressableLinks()
{
    // Each link must read as a Link whose name ends with its shown text, and one press through the
    // reader must emit activated exactly once.
    for (const char* name : {"Label2", "Label8"}) {
        auto* link = findControl<LinkLabel>(program_->form3.get(), name);
        QSignalSpy opened(link, &LinkLabel::activated);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(link);
        QCOMPARE(reader->role(), QAccessible::Link);
        QVERIFY(reader->text(QAccessible::Name).endsWith(link->text()));
        QVERIFY(reader->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(opened.count(), 1);
    }
}

// The focused row is read title first, then the other fields, whichever cell was clicked; the first Down
// chooses the game that the focus frame marks. The genre list reads the same way. (That the first Down is
// also told to the screen reader is checked through AT-SPI, in the end-to-end checks.)
void AccessibilityTest::theGameListIsReadByGame()
{
    TForm1* main = program_->form1.get();
    main->show();
    // Keys are sent only after the main window holds the window focus and the list holds the
    // keyboard focus.
    QTRY_COMPARE(QGuiApplication::focusWindow(), main->windowHandle());
    QTableView* list = main->listView();
    QTRY_VERIFY(list->hasFocus());
    const struct {
        const char* title;
        const char* genre;
    } games[] = {{"Alpha", "RPG"}, {"Beta", "Quest"}};
    for (const auto& [title, genre] : games) {
        // The first Down chooses the first game and the second the second; each read row must give
        // title, genre, difficulty and date in that order. A missing part gives indexOf -1, which
        // fails its comparison.
        QTest::keyClick(list, Qt::Key_Down);
        const QString read = focusedRow(list);
        QVERIFY2(read.startsWith(QLatin1String(title)), qPrintable(read));
        QVERIFY2(read.indexOf(QLatin1String(genre)) > read.indexOf(QLatin1String(title)), qPrintable(read));
        QVERIFY2(read.indexOf(QLatin1String("Normal")) > read.indexOf(QLatin1String(genre)),
                 qPrintable(read));
        QVERIFY2(read.indexOf(QLatin1String("01.01.2000")) > read.indexOf(QLatin1String("Normal")),
                 qPrintable(read));
        // The document's chosen game follows the list's current row.
        QCOMPARE(main->document().list().selectedIndex(),
                 std::optional<std::size_t>(list->currentIndex().row()));
    }
    // Clicking row 0 in column 3 must still make column 0 current, so the row keeps being read
    // title first.
    const QModelIndex difficulty = list->model()->index(0, 3);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(difficulty).center());
    QCOMPARE(list->currentIndex(), difficulty.siblingAtColumn(0));
    QVERIFY(focusedRow(list).startsWith(QLatin1String("Alpha")));
    QTest::keyClick(list, Qt::Key_Down);
    QVERIFY(focusedRow(list).startsWith(QLatin1String("Beta")));

    openStatistics({{"RPG", 2}, {"Quest", 1}});
    auto* genres = findControl<QTableView>(program_->form2.get(), "ListView1");
    genres->setFocus();
    QTRY_VERIFY(genres->hasFocus());
    QTest::keyClick(genres, Qt::Key_Down);
    // Two RPG games were put in, so the genre list's first row reads RPG with a count of 2.
    QCOMPARE(focusedRow(genres), QStringLiteral("RPG; количество: 2"));
}

// Each dialog gives the focus back to the list, on the game chosen before it opened.
void AccessibilityTest::theFocusReturnsToTheChosenGameWhenADialogCloses()
{
    TForm1* main = program_->form1.get();
    main->show();
    QTRY_COMPARE(QGuiApplication::focusWindow(), main->windowHandle());
    QTableView* list = main->listView();
    QTRY_VERIFY(list->hasFocus());
    // Two Downs choose the second game, Beta, which must be chosen again after each dialog closes.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    // BitBtn4 opens Form4 and BitBtn2 opens Form6; each dialog is waited for until it holds the
    // window focus.
    const std::pair<const char*, QWidget*> dialogs[] = {{"BitBtn4", program_->form4.get()},
                                                        {"BitBtn2", program_->form6.get()}};
    for (const auto& [button, dialog] : dialogs) {
        findControl<QPushButton>(main, button)->click();
        QTRY_COMPARE(QGuiApplication::focusWindow(), dialog->windowHandle());
        dialog->close();
        // The window manager activates the main window once the dialog is gone; offscreen nothing does.
        main->activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), main->windowHandle());
        QTRY_VERIFY(list->hasFocus());
        QVERIFY2(focusedRow(list).startsWith(QLatin1String("Beta")), button);
    }
}

void AccessibilityTest::openStatistics(const Genres& genres)
{
    // The probe gives write access to the main list. Each game gets the position count + 1 and the
    // title "Title" + the count before it, so {{"RPG", 2}, {"Quest", 1}} makes Title0 and Title1
    // as RPG and Title2 as Quest.
    GameList& list = ListDocumentProbe::list(program_->form1->document());
    list.clear();
    for (const auto& [genre, count] : genres)
        for (int i = 0; i < count; ++i)
            list.append(list.count() + 1, {"Title" + std::to_string(list.count()), genre.toStdString(),
                                           "Normal", "01.01.2000", "1"});
    // The statistics window is opened only after the list is filled, then waited for until it
    // holds the focus.
    program_->form2->openOverMainWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), program_->form2->windowHandle());
}

// The class is declared in this file, so its moc output must be included here for Q_OBJECT to
// link.
QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
