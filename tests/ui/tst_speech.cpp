/*
 * Checks, through Qt's accessibility interfaces, what a screen reader is given as the user works
 * the game-list program by keys. Each test gets a new Program built in init and destroyed in
 * cleanup, so lists, selections and queued dialog answers start over every time. Tests that send
 * keys to the main list must call showMain first, which waits until that list really has the
 * focus. Windows are looked up by object name and controls by findControl, and what the program
 * speaks is read back through lastSaid. The data-driven tests pass window and control names as
 * strings and turn them into Latin-1 names for the lookup.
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
#include "widgets/Announcer.h"
#include "widgets/ChoiceList.h"
#include "widgets/GameReading.h"
#include "widgets/ShadowLabel.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using Program = TwoGameProgram;

// What the window's announcer said last; empty when it said nothing.
QString lastSaid(const QWidget* window)
{
    // Announcer::of may give null for a window that has no announcer. The empty string returned
    // then is the same value tests expect when nothing was said, so "no announcer" and "said
    // nothing" look alike.
    const Announcer* announcer = Announcer::of(window);
    return announcer ? announcer->lastSaid() : QString();
}

} // namespace

// What the program tells a screen reader as the user works by keys, read through Qt's accessibility as its
// bridge reads it: each value chosen, each message, the list after the commands that change it, the game
// found, added or moved. Qt hands accessibility events only to an active bridge, which a window test without
// a screen has not; that Orca speaks them is checked end to end (tests/e2e/check_orca_speech.sh).
class SpeechTest : public QObject {
    Q_OBJECT

private slots:
    // Builds a new program before each test function and before each data row.
    void init();
    // Releasing the program here keeps windows and list changes from one test out of the next.
    void cleanup();

    void choicesReadTheirCaptionAndTellEachNewEntry_data();
    void choicesReadTheirCaptionAndTellEachNewEntry();
    void theAddDialogTellsItsMessageAtOnce();
    void theAddedGameIsChosen();
    void enterPressesTheFocusedButtonOnly_data();
    void enterPressesTheFocusedButtonOnly();
    void enterInAFieldAddsNothing();
    void theMoveItemsMoveTheChosenGameByKeys();
    void theListIsToldAfterRefreshSortAndUndo();
    void findTellsNothingFoundAndTheGameChosen();
    void eachGameIsReadOnceTitleFirst();
    void gameCountsAreWords_data();
    void gameCountsAreWords();
    void theReportFiguresAreReachedByTabEachAfterItsCaption();
    void statisticsOpenOnTheChartEachTime();
    void theAboutLinksReadTheirCaptions();
    void theTrayPictureSliderCountsFromOne();

private:
    // Brings the main window up and waits until its list holds the keyboard focus.
    void showMain();
    // Finds one of the program's windows by object name; an unknown name ends the whole run.
    QWidget* window(const QString& name) const;

    // Owned per test: created in init, released in cleanup.
    std::unique_ptr<Program> program_;
};

void SpeechTest::init()
{
    program_ = std::make_unique<Program>();
}

void SpeechTest::cleanup()
{
    program_.reset();
}

void SpeechTest::showMain()
{
    TForm1* main = program_->form1.get();
    main->show();
    main->activateWindow();
    // Keys sent by QTest reach the focused widget, so a test that clicks keys before these waits
    // succeed could send them to the wrong place. QTRY_ retries until Qt's timeout.
    QTRY_COMPARE(QGuiApplication::focusWindow(), main->windowHandle());
    QTRY_VERIFY(main->listView()->hasFocus());
}

QWidget* SpeechTest::window(const QString& name) const
{
    // A linear search over every window the program made; the first one whose objectName matches
    // wins.
    for (QWidget* form : program_->windows())
        if (form->objectName() == name)
            return form;
    // qFatal does not return, so callers never receive null. A misspelt name in a data row stops
    // the run instead of failing one row.
    qFatal("no window %s", qPrintable(name));
}

void SpeechTest::choicesReadTheirCaptionAndTellEachNewEntry_data()
{
    // The window and field columns are object names; caption is the text the list must be named
    // by.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("caption");
    // tick names a check box to tick before the list is used; an empty string means none is
    // ticked.
    QTest::addColumn<QString>("tick");
    QTest::newRow("genre") << "Form6"
                           << "ComboBox1"
                           << "Жанр игры:" << QString();
    QTest::newRow("difficulty") << "Form6"
                                << "ComboBox3"
                                << "Уровень сложности:" << QString();
    // The only row that ticks a box first: CheckBox2 is set before ComboBox2 is worked by keys.
    QTest::newRow("vague date") << "Form6"
                                << "ComboBox2"
                                << "Другая дата:"
                                << "CheckBox2";
    QTest::newRow("colour scheme") << "Form5"
                                   << "ComboBox1"
                                   << "Цветовая схема:" << QString();
    QTest::newRow("cursors") << "Form5"
                             << "ComboBox2"
                             << "Курсоры:" << QString();
}

// Home and Down choose entries; the reader reads the caption as the list's name and the entry chosen as its
// text, which the list tells as put in at each change, and as its value.
void SpeechTest::choicesReadTheirCaptionAndTellEachNewEntry()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, caption);
    QFETCH(QString, tick);
    QWidget* form = this->window(window);
    // Every window named in the data rows must be a ChildWindow, because the cast is not checked.
    static_cast<ChildWindow*>(form)->openOverMainWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), form->windowHandle());
    // Ticked before the focus moves to the list, so the list is used in the state the tick leaves.
    if (!tick.isEmpty())
        findControl<QCheckBox>(form, tick.toLatin1().constData())->setChecked(true);
    auto* box = findControl<QComboBox>(form, field.toLatin1().constData());
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(reader->role(), QAccessible::ComboBox);
    QAccessibleTextInterface* text = reader->textInterface();
    QVERIFY(text);
    QStringList chosen;
    // Home selects the first entry and Down the second. After each key the name must be the
    // caption, and the value, the whole text and the selection must all match the chosen entry.
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Down}) {
        QTest::keyClick(box, key);
        chosen.append(box->currentText());
        QCOMPARE(reader->text(QAccessible::Name), caption);
        QCOMPARE(reader->text(QAccessible::Value), box->currentText());
        // Reading characters 0 through characterCount returns the whole text, which must be just
        // the chosen entry.
        QCOMPARE(text->text(0, text->characterCount()), box->currentText());
        // Orca reads a text put in only when it is selected.
        QCOMPARE(text->selectionCount(), 1);
        // Example: for a five-letter entry the one selection must run from 0 to 5, covering the
        // whole text.
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, text->characterCount()));
    }
    // Without these checks, a Down key that changed nothing, or an empty list, would still pass
    // the loop above.
    QVERIFY(!chosen.contains(QString()));
    QCOMPARE_NE(chosen[0], chosen[1]);
    // The opened list is still the one child, as the reader finds it when the list opens.
    QCOMPARE(reader->childCount(), 1);
    QCOMPARE(reader->child(0)->object(), box->view());
}

void SpeechTest::theAddDialogTellsItsMessageAtOnce()
{
    // Both cases run in one open dialog, so the second message has to replace the first rather
    // than be added to it.
    TForm6* add = program_->form6.get();
    add->openOverMainWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), add->windowHandle());
    auto* addButton = findControl<QPushButton>(add, "BitBtn1");
    const struct {
        QString title;
        QString message;
    } cases[] = {{QString(), QStringLiteral("Заполните все поля !")},
                 {QStringLiteral("alpha"), QStringLiteral("Игра уже присутствует в списке.")}};
    for (const auto& [title, message] : cases) {
        findControl<QLineEdit>(add, "Edit1")->setText(title);
        addButton->setFocus();
        // Space presses the focused button, just as a keyboard user would.
        QTest::keyClick(addButton, Qt::Key_Space);
        // The message must appear on the label and also be passed to the announcer, word for word.
        QCOMPARE(findControl<QLabel>(add, "Label4")->text(), message);
        QCOMPARE(lastSaid(add), message);
        const Announcer* announcer = Announcer::of(add);
        // queryAccessibleInterface takes a non-const QObject, which is why the const_cast is
        // needed. The role has to be Notification and the name the message.
        QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<Announcer*>(announcer))->role(),
                 QAccessible::Notification);
        QCOMPARE(
            QAccessible::queryAccessibleInterface(const_cast<Announcer*>(announcer))->text(QAccessible::Name),
            message);
        // It never shows on the screen, and nothing reaches it by Tab.
        QVERIFY(!announcer->isVisible());
        QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
    }
}

// The game added is the one chosen: the list gets the focus back on it, and a screen reader reads it there.
void SpeechTest::theAddedGameIsChosen()
{
    showMain();
    TForm1* main = program_->form1.get();
    QTableView* list = main->listView();
    // Down with no row chosen selects the first row, which is index 0 in the document.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(main->document().list().selectedIndex(), std::optional<std::size_t>(0));
    // BitBtn2 on the main window opens the add dialog, as the focus-window wait below confirms.
    findControl<QPushButton>(main, "BitBtn2")->click();
    TForm6* add = program_->form6.get();
    QTRY_COMPARE(QGuiApplication::focusWindow(), add->windowHandle());
    findControl<QLineEdit>(add, "Edit1")->setText(QStringLiteral("Gamma"));
    findControl<QComboBox>(add, "ComboBox1")->setCurrentIndex(0);
    findControl<QComboBox>(add, "ComboBox3")->setCurrentIndex(2);
    findControl<QPushButton>(add, "BitBtn1")->click();
    // A complete form closes the dialog and adds the game. With two games already listed it
    // becomes the third, at index 2, and is also the selected one.
    QVERIFY(!add->isVisible());
    QCOMPARE(main->document().list().count(), 3u);
    QCOMPARE(main->document().list().selectedIndex(), std::optional<std::size_t>(2));
    // The window manager activates the main window once the dialog is gone; offscreen nothing does.
    main->activateWindow();
    QTRY_VERIFY(list->hasFocus());
    QCOMPARE(list->currentIndex().row(), 2);
    // The accessible focus child must read exactly the text gameForReading builds for that row,
    // and that text must begin with the new title.
    QCOMPARE(QAccessible::queryAccessibleInterface(list)->focusChild()->text(QAccessible::Name),
             gameForReading(main->document().list(), 2));
    QVERIFY(gameForReading(main->document().list(), 2).startsWith(QLatin1String("Gamma")));
}

void SpeechTest::enterPressesTheFocusedButtonOnly_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    // Each pair names a window and the button in it to test; the row name joins the two, as in
    // "Form1 BitBtn2".
    for (const auto& [window, button] :
         std::initializer_list<std::pair<const char*, const char*>>{{"Form1", "BitBtn2"},
                                                                    {"Form6", "BitBtn2"},
                                                                    {"Form4", "BitBtn2"},
                                                                    {"Form2", "BitBtn1"},
                                                                    {"Form5", "BitBtn2"},
                                                                    {"Form3", "Button1"}})
        QTest::addRow("%s %s", window, button) << QString::fromLatin1(window) << QString::fromLatin1(button);
}

void SpeechTest::enterPressesTheFocusedButtonOnly()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QWidget* form = this->window(window);
    auto* pressed = findControl<QPushButton>(form, button.toLatin1().constData());
    // Counts clicked signals from this one button only; the keys are sent straight to it.
    QSignalSpy clicks(pressed, &QPushButton::clicked);
    // Return and Enter are tried one after the other, and each must produce exactly one click, so
    // the count must be 2.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(pressed, key);
        // What the button opened is closed again, so that the main window takes keys.
        for (QWidget* other : program_->windows())
            if (other != program_->form1.get())
                other->close();
    }
    QCOMPARE(clicks.count(), 2);
}

// A complete form and Enter in the title field: nothing is added, the dialog stays open.
void SpeechTest::enterInAFieldAddsNothing()
{
    // The same fields the add test fills, so the only difference from a successful add is the
    // Enter key in the title field.
    TForm6* add = program_->form6.get();
    add->openOverMainWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), add->windowHandle());
    auto* title = findControl<QLineEdit>(add, "Edit1");
    title->setText(QStringLiteral("Gamma"));
    findControl<QComboBox>(add, "ComboBox1")->setCurrentIndex(0);
    findControl<QComboBox>(add, "ComboBox3")->setCurrentIndex(0);
    title->setFocus();
    QTRY_VERIFY(title->hasFocus());
    // Both Return and Enter go to the title field. The list must still hold two games and the
    // dialog must stay visible.
    QTest::keyClick(title, Qt::Key_Return);
    QTest::keyClick(title, Qt::Key_Enter);
    QCOMPARE(program_->form1->document().list().count(), 2u);
    QVERIFY(add->isVisible());
}

// The two items at the end of "&Правка" move the chosen game as the arrows do; the list's current row follows
// the game, so that the reader reads it in its new place.
void SpeechTest::theMoveItemsMoveTheChosenGameByKeys()
{
    showMain();
    TForm1* main = program_->form1.get();
    // N4 is the menu holding the move items. Up must come directly before Down, and both need a
    // text, a Ctrl+Shift arrow shortcut and an icon.
    const QList<QAction*> items = findControl<QMenu>(main, "N4")->actions();
    QAction* up = findControl<QAction>(main, "MoveUp");
    QAction* down = findControl<QAction>(main, "MoveDown");
    QVERIFY(items.indexOf(up) + 1 == items.indexOf(down));
    QCOMPARE(up->text(), QStringLiteral("Переместить вверх"));
    QCOMPARE(down->text(), QStringLiteral("Переместить вниз"));
    QCOMPARE(up->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up));
    QCOMPARE(down->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down));
    QVERIFY(!up->icon().isNull());
    QVERIFY(!down->icon().isNull());

    QTableView* list = main->listView();
    // Starts with Alpha on row 0 and chosen, so every step moves Alpha.
    list->selectRow(0);
    const struct {
        Qt::Key key;
        const char* first;
        int currentRow;
    } steps[] = {{Qt::Key_Down, "Beta", 1}, {Qt::Key_Down, "Beta", 1}, {Qt::Key_Up, "Alpha", 0}};
    for (const auto& [key, first, currentRow] : steps) {
        QTest::keyClick(list, key, Qt::ControlModifier | Qt::ShiftModifier);
        // field returns a string_view, which need not end in a null, so it is copied with its size
        // into a QByteArray for comparison.
        const std::string_view title = main->document().list().field(0, Field::Title);
        QCOMPARE(QByteArray(title.data(), static_cast<qsizetype>(title.size())), QByteArray(first));
        QCOMPARE(list->currentIndex().row(), currentRow);
        // Whatever row Alpha is on, the focus child still reads Alpha, because the current row
        // moved along with it.
        QVERIFY(QAccessible::queryAccessibleInterface(list)
                    ->focusChild()
                    ->text(QAccessible::Name)
                    .startsWith(QLatin1String("Alpha")));
    }
    // The bytes written to Data.sav start with "Alpha", so the final order is also the one saved.
    QVERIFY(
        writtenListBytes(*main, program_->folder.filePath(QStringLiteral("Data.sav"))).startsWith("Alpha"));
}

void SpeechTest::theListIsToldAfterRefreshSortAndUndo()
{
    showMain();
    TForm1* main = program_->form1.get();
    QTableView* list = main->listView();

    // After N31 the announcement must begin with the count of games; the rest of the text is not
    // checked.
    findControl<QAction>(main, "N31")->trigger();
    QVERIFY2(lastSaid(main).startsWith(QStringLiteral("В списке 2 игры")), qPrintable(lastSaid(main)));

    // With row 0 chosen, N29 must say the count followed by ", выбрана " and the reading of
    // whatever game is selected afterwards.
    list->selectRow(0);
    findControl<QAction>(main, "N29")->trigger();
    const std::optional<std::size_t> chosen = main->document().list().selectedIndex();
    QVERIFY(chosen);
    QCOMPARE(lastSaid(main),
             QStringLiteral("В списке 2 игры, выбрана ") + gameForReading(main->document().list(), *chosen));

    // Queues one "yes" for the yes/no question N7 asks, after which the list is expected to be
    // empty.
    program_->dialogs.yesNoAnswers.push_back(true);
    findControl<QAction>(main, "N7")->trigger();
    QCOMPARE(main->document().list().count(), 0u);
    // Ctrl+Z on the list brings back both games, and the count must be announced again.
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(main->document().list().count(), 2u);
    QVERIFY2(lastSaid(main).startsWith(QStringLiteral("В списке 2 игры")), qPrintable(lastSaid(main)));
}

void SpeechTest::findTellsNothingFoundAndTheGameChosen()
{
    showMain();
    TForm1* main = program_->form1.get();
    QTest::keyClick(main->listView(), Qt::Key_F, Qt::ControlModifier);
    auto* field = findControl<QLineEdit>(main, "FindEdit");
    QTRY_VERIFY(field->hasFocus());
    // "Be" finds Beta, and finding something is announced as nothing, so lastSaid stays empty.
    QTest::keyClicks(field, QStringLiteral("Be"));
    QCOMPARE(lastSaid(main), QString());
    // The field now holds "Bezz", which matches no game.
    QTest::keyClicks(field, QStringLiteral("zz"));
    QCOMPARE(lastSaid(main), QStringLiteral("Не найдено"));
    // Escape gives the focus back to the list, which then announces Beta, the last game found, in
    // full.
    QTest::keyClick(field, Qt::Key_Escape);
    QTRY_VERIFY(main->listView()->hasFocus());
    QCOMPARE(lastSaid(main), QStringLiteral("Beta, Quest, Normal, 01.01.2000, CD 1"));
}

// The reader reads the whole row of the focused cell, which is always the first: it reads the game once,
// title first, and the other cells as blanks, which it leaves out; no field is named, no semicolon read out.
void SpeechTest::eachGameIsReadOnceTitleFirst()
{
    showMain();
    QTableView* list = program_->form1->listView();
    // Down selects the first row, which holds Alpha.
    QTest::keyClick(list, Qt::Key_Down);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(list);
    // The focused row reads as its fields joined by ", ", without field names.
    QCOMPARE(table->focusChild()->text(QAccessible::Name),
             QStringLiteral("Alpha, RPG, Normal, 01.01.2000, CD 1"));
    QAccessibleTableInterface* cells = table->tableInterface();
    // Column 0 is the cell that takes the focus; every other cell must give a blank name, so the
    // reader does not read the game twice.
    for (int column = 1; column < cells->columnCount(); ++column)
        QVERIFY(cells->cellAt(0, column)->text(QAccessible::Name).trimmed().isEmpty());
    // The screen shows every field in its column.
    QCOMPARE(list->model()->index(0, 1).data().toString(), QStringLiteral("Alpha"));

    // Fields left empty are left out.
    GameList& games = ListDocumentProbe::list(program_->form1->document());
    // The first argument is count + 1, that is 3 here. Two of the five fields are empty: "Gamma",
    // "", "Hard", "", "2" reads as "Gamma, Hard, CD 2", and the last field gains the "CD " prefix.
    games.append(games.count() + 1, {"Gamma", "", "Hard", "", "2"});
    QCOMPARE(gameForReading(games, 2), QStringLiteral("Gamma, Hard, CD 2"));
}

void SpeechTest::gameCountsAreWords_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("words");
    // Follows Russian plural rules. A count ending in 1, but not in 11, takes "игра" (1, 21). One
    // ending in 2 to 4, but not in 12 to 14, takes "игры" (2, 4, 22). Every other count takes
    // "игр" (0, 5, 11, 12, 14, 111, 65535).
    const std::pair<int, const char*> cases[] = {{0, "0 игр"},    {1, "1 игра"},    {2, "2 игры"},
                                                 {4, "4 игры"},   {5, "5 игр"},     {11, "11 игр"},
                                                 {12, "12 игр"},  {14, "14 игр"},   {21, "21 игра"},
                                                 {22, "22 игры"}, {111, "111 игр"}, {65535, "65535 игр"}};
    for (const auto& [count, words] : cases)
        QTest::addRow("%d", count) << count << QString::fromUtf8(words);
}

void SpeechTest::gameCountsAreWords()
{
    QFETCH(int, count);
    QFETCH(QString, words);
    // The cast is safe because every count in the table is zero or more.
    QCOMPARE(gameCount(static_cast<std::size_t>(count)), words);
}

void SpeechTest::theReportFiguresAreReachedByTabEachAfterItsCaption()
{
    TForm2* statistics = program_->form2.get();
    statistics->openOverMainWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), statistics->windowHandle());
    // Pairs of caption label and value label, in the order Tab must visit the values.
    const std::pair<const char*, const char*> lines[] = {
        {"RxLabel2", "LbStatus"}, {"RxLabel3", "lbscore"}, {"RxLabel4", "lbgames"}, {"RxLabel5", "lbgenre"}};
    // Tabbing starts from ListView1, the control just before the first figure.
    QWidget* genres = findControl<QWidget>(statistics, "ListView1");
    genres->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), genres);
    for (const auto& [captionName, valueName] : lines) {
        auto* caption = findControl<ShadowLabel>(statistics, captionName);
        auto* value = findControl<ShadowLabel>(statistics, valueName);
        // Tab is sent to whatever widget has the focus at that moment, so each step starts from
        // the value reached by the one before.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), value);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(value);
        QCOMPARE(reader->text(QAccessible::Name), value->text());
        // Each value must have exactly one Label relation, and it must point at its own caption,
        // so the reader reads the caption before the figure.
        const auto labels = reader->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), caption);
    }
    // The figures come after the window's own controls: on to the chart again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), findControl<PieChart>(statistics, "Chart1"));
    // The games figure must read 2, the number of games in the program's list.
    QCOMPARE(findControl<ShadowLabel>(statistics, "lbgames")->text(), QStringLiteral("2"));
}

void SpeechTest::statisticsOpenOnTheChartEachTime()
{
    showMain();
    TForm2* statistics = program_->form2.get();
    auto* chart = findControl<PieChart>(statistics, "Chart1");
    // The second showing is the real test: the dialog was last closed with the focus on its close
    // button, yet it must open on the chart again.
    for (int showing = 0; showing < 2; ++showing) {
        findControl<QAction>(program_->form1.get(), "N12")->trigger();
        QTRY_COMPARE(QGuiApplication::focusWindow(), statistics->windowHandle());
        QTRY_COMPARE(QApplication::focusWidget(), chart);
        auto* close = findControl<QPushButton>(statistics, "BitBtn1");
        close->setFocus();
        QTRY_VERIFY(close->hasFocus());
        // Return on the focused close button must hide the dialog at once.
        QTest::keyClick(close, Qt::Key_Return);
        QVERIFY(!statistics->isVisible());
        // Offscreen, nothing brings the main window back after the dialog closes, so it is
        // activated here by hand.
        program_->form1->activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), program_->form1->windowHandle());
    }
}

// One label holds both captions, each beside its address.
void SpeechTest::theAboutLinksReadTheirCaptions()
{
    const std::pair<const char*, const char*> links[] = {{"Label2", "E-mail: "}, {"Label8", "URL: "}};
    for (const auto& [name, caption] : links) {
        auto* link = findControl<LinkLabel>(program_->form3.get(), name);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(link);
        // The accessible name is the caption followed straight away by the link's text, as in
        // "URL: " plus the address.
        QCOMPARE(reader->text(QAccessible::Name), QLatin1String(caption) + link->text());
        // A non-empty text makes sure the name holds more than the caption alone.
        QVERIFY(!link->text().isEmpty());
    }
}

void SpeechTest::theTrayPictureSliderCountsFromOne()
{
    auto* slider = findControl<QSlider>(program_->form5.get(), "TrackBar1");
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(slider);
    QCOMPARE(reader->role(), QAccessible::Slider);
    // The description must end with "из 7", so the reader hears the total.
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Иконка SysTray"));
    QVERIFY(reader->text(QAccessible::Description).endsWith(QStringLiteral("из 7")));
    QAccessibleValueInterface* value = reader->valueInterface();
    QVERIFY(value);
    // The accessible range is 1 to 7, while the slider itself runs from 0: position 0 reads as 1,
    // and position 6 as 7.
    QCOMPARE(value->minimumValue().toInt(), 1);
    QCOMPARE(value->maximumValue().toInt(), 7);
    for (int position : {0, 1, 6}) {
        slider->setValue(position);
        QCOMPARE(value->currentValue().toInt(), position + 1);
        QCOMPARE(reader->text(QAccessible::Value), QString::number(position + 1));
    }
    // Writing goes the other way: the accessible value 3 sets the slider to position 2.
    value->setCurrentValue(3);
    QCOMPARE(slider->value(), 2);
}

QTEST_MAIN(SpeechTest)
#include "tst_speech.moc"
