/*
 * Drives the main window's find field and the list's own type-to-search with simulated keys, then
 * checks which row ends up selected, what the status label says, where the field sits over the
 * list, and whether it follows the list's colours and cursors. Before each test, init() writes a
 * five-game list as Windows-1251 records to Data.sav in a fresh temporary folder and opens a
 * TForm1 on it. restartWith() swaps in another list the same way. openField() presses Ctrl+F on
 * the list and stops the run unless the field is visible and focused, so later steps always type
 * into a live field. selectedRow() reads the result back from the view's selection model.
 */
#include "FileBytes.h"
#include "FindControl.h"
#include "ListWrites.h"
#include "ScriptedDialogs.h"
#include "Unit1/TForm1.h"
#include "options/WindowAppearance.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Builds one game as the file stores it: five CRLF-ended lines for title, genre, then a fixed
// difficulty, date and disc count, so records differ only in title and genre. For example,
// record("Doom", "FPS") gives "Doom\r\nFPS\r\nNormal\r\n01.01.2000\r\n1\r\n".
QByteArray record(const QString& title, const char* genre)
{
    QByteArray bytes;
    // Each UTF-16 unit becomes one byte. ASCII is kept as it is, and a Cyrillic letter is shifted
    // from the start of its Unicode block: Ж is U+0416, so 0x416 - 0x410 + 0xC0 gives 0xC6.
    for (const QChar c : title) {
        // The titles here are Latin and Cyrillic only; Windows-1251 puts А..я at 0xC0..0xFF, Ё at 0xA8.
        if (c.unicode() < 0x80)
            bytes += static_cast<char>(c.unicode());
        else if (c == QChar(0x401))
            bytes += '\xA8';
        else
            bytes += static_cast<char>(c.unicode() - 0x410 + 0xC0);
    }
    return bytes + "\r\n" + genre + "\r\nNormal\r\n01.01.2000\r\n1\r\n";
}

// Rows: 0 Doom, 1 Ёжик в тумане, 2 Doom II, 3 Fallout, 4 Quake.
QByteArray sampleList()
{
    // The order fixes the row numbers that the data tables below rely on. Doom and Doom II both
    // hold "doom", and three games share FPS, which is what the next and previous steps go round.
    return record(QStringLiteral("Doom"), "FPS") + record(QStringLiteral("Ёжик в тумане"), "Quest") +
           record(QStringLiteral("Doom II"), "FPS") + record(QStringLiteral("Fallout"), "RPG") +
           record(QStringLiteral("Quake"), "FPS");
}

// Types the text into the widget key by key, Cyrillic letters too, which QTest::keyClicks takes only as
// ASCII.
void typeText(QWidget* widget, const QString& text)
{
    // The character is sent as the event's text, with its upper-case code as the key code, so the
    // widget reads the text and non-ASCII letters are not limited to ASCII key codes.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}

} // namespace

// The find field over the game list and typing in the list itself.
class FindTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typingSelectsTheFirstMatch_data();
    void typingSelectsTheFirstMatch();
    void enterAndShiftEnterGoRoundTheMatches();
    void escapeClosesTheFieldAndTheCommandsActOnTheFoundGame();
    void theFieldLiesOverTheListsBottomEdgeAndTheListKeepsItsPlace();
    void theFieldTakesTheListsColourSchemeAndCursorSet();
    void theFoundGameStandsAboveTheField_data();
    void theFoundGameStandsAboveTheField();
    void findComesLastInTheEditMenu();
    void typingInTheListJumpsToTheNextTitleThatBeginsWithIt_data();
    void typingInTheListJumpsToTheNextTitleThatBeginsWithIt();

private:
    void restartWith(const QByteArray& list);
    QLineEdit* openField();
    int selectedRow() const;
    // Empty after a match and a not-found message otherwise, as typingSelectsTheFirstMatch
    // compares.
    QString status() { return findControl<QLabel>(window.get(), "FindStatus")->text(); }

    // Made anew before each test so each window reads a fresh Data.sav. It is destroyed after the
    // window in cleanup().
    std::unique_ptr<QTemporaryDir> folder;
    // Reset in init() so scripted answers and recorded dialogs never carry from one test into the
    // next.
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> window;
};

// Runs before every test function. The list is written before the window is built, so the window
// has it to read when it opens. The window is then shown and awaited so key events reach an
// exposed widget.
void FindTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    dialogs = ScriptedDialogs();
    QVERIFY(writeFileBytes(folder->filePath(QStringLiteral("Data.sav")), sampleList()));
    window = std::make_unique<TForm1>(dialogs, folder->path());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

// The window goes before the folder that holds its file, the reverse of the order they were made
// in.
void FindTest::cleanup()
{
    window.reset();
    folder.reset();
}

// Destroys the current window before Data.sav is rewritten, so no window is left over the old
// list. It then opens a new window on the new bytes and waits until that window is shown.
void FindTest::restartWith(const QByteArray& list)
{
    window.reset();
    QVERIFY(writeFileBytes(folder->filePath(QStringLiteral("Data.sav")), list));
    window = std::make_unique<TForm1>(dialogs, folder->path());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

// Opens the field the way a user would, with Ctrl+F on the list. A field that is hidden or lacks
// the focus ends the whole run through qFatal rather than failing one test, because every caller
// types straight into the returned edit.
QLineEdit* FindTest::openField()
{
    QTest::keyClick(window->listView(), Qt::Key_F, Qt::ControlModifier);
    auto* edit = findControl<QLineEdit>(window.get(), "FindEdit");
    if (!edit->isVisible() || !edit->hasFocus())
        qFatal("Ctrl+F did not open the find field");
    return edit;
}

// Returns the first selected row, or -1 when nothing is selected. The tests select whole single
// rows, so one row stands for the whole selection.
int FindTest::selectedRow() const
{
    const QModelIndexList rows = window->listView()->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

// Each row gives the row selected before typing (-1 for none), the text typed, the row expected
// afterwards, and whether the status stays empty. For example, "first match from the top" starts
// on Quake (row 4) and types "oom". It lands on Doom (row 0), not Doom II, so the search runs from
// the top, not from the selection.
void FindTest::typingSelectsTheFirstMatch_data()
{
    QTest::addColumn<int>("selectedBefore");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("selectedAfter");
    QTest::addColumn<bool>("found");

    QTest::newRow("latin case") << -1 << QStringLiteral("dOOM") << 0 << true;
    QTest::newRow("first match from the top") << 4 << QStringLiteral("oom") << 0 << true;
    // Typed with Е in capitals, the text still finds Ёжик in lower case, so Ё and Е count as one
    // letter and case is ignored in Cyrillic too.
    QTest::newRow("cyrillic case, yo as ie") << -1 << QStringLiteral("ЕЖИК В") << 1 << true;
    QTest::newRow("inside the title") << -1 << QStringLiteral("ii") << 2 << true;
    // No title holds "rpg", so the match comes from Fallout's genre.
    QTest::newRow("genre when no title matches") << -1 << QStringLiteral("rpg") << 3 << true;
    // A failed search leaves the earlier selection in place and sets the not-found text.
    QTest::newRow("no match keeps the selection") << 4 << QStringLiteral("zelda") << 4 << false;
    QTest::newRow("no match without selection") << -1 << QStringLiteral("zelda") << -1 << false;
    // Characters that no record can hold find nothing and leave row 2 selected.
    QTest::newRow("a character no list holds") << 2 << QStringLiteral("日本") << 2 << false;
}

// Checks that the view, the document's selected index and the status label agree after typing, and
// that a found row at least touches the viewport.
void FindTest::typingSelectsTheFirstMatch()
{
    QFETCH(int, selectedBefore);
    QFETCH(QString, typed);
    QFETCH(int, selectedAfter);
    QFETCH(bool, found);
    if (selectedBefore >= 0)
        window->listView()->selectRow(selectedBefore);
    typeText(openField(), typed);
    QCOMPARE(selectedRow(), selectedAfter);
    // The document's selection must follow the view's: it is present exactly when a row is
    // expected.
    QCOMPARE(window->document().list().selectedIndex().has_value(), selectedAfter >= 0);
    QCOMPARE(status(), found ? QString() : QStringLiteral("Не найдено"));
    if (found) {
        // Column 1 of the found row must meet the viewport, so the match was scrolled into sight.
        const QRect row =
            window->listView()->visualRect(window->listView()->model()->index(selectedAfter, 1));
        QVERIFY(window->listView()->viewport()->rect().intersects(row));
    }
}

// Walks the two matches of "doom", rows 0 and 2. Return and keypad Enter step forward,
// Shift+Return steps back, and both wrap at the ends.
void FindTest::enterAndShiftEnterGoRoundTheMatches()
{
    QLineEdit* edit = openField();
    QTest::keyClicks(edit, QStringLiteral("doom"));
    QCOMPARE(selectedRow(), 0);
    // Each step gives the key, its modifiers and the row expected after it. From 0, Return goes to
    // 2, keypad Enter wraps to 0, and Shift+Return goes to 2, then 0, then 2.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int selected;
    } steps[] = {
        {Qt::Key_Return, Qt::NoModifier, 2},    {Qt::Key_Enter, Qt::KeypadModifier, 0},
        {Qt::Key_Return, Qt::ShiftModifier, 2}, {Qt::Key_Return, Qt::ShiftModifier, 0},
        {Qt::Key_Return, Qt::ShiftModifier, 2},
    };
    for (const auto& step : steps) {
        QTest::keyClick(edit, step.key, step.modifiers);
        QCOMPARE(selectedRow(), step.selected);
    }
    // Typing again starts from the top.
    QTest::keyClick(edit, Qt::Key_Space);
    // With "doom " only Doom II (row 2) still matches, since nothing follows the name Doom.
    QCOMPARE(selectedRow(), 2);
    QTest::keyClick(edit, Qt::Key_Backspace);
    // Backspace brings back "doom" and the search starts again from the top, so Doom (row 0) is
    // chosen, not the match after row 2.
    QCOMPARE(selectedRow(), 0);
    // Next and previous by genre go round the games of that genre.
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("fps"));
    QCOMPARE(selectedRow(), 0);
    QTest::keyClick(edit, Qt::Key_Return, Qt::ShiftModifier);
    // Going back from Doom wraps to Quake, the last FPS game, and skips the non-FPS rows between
    // them.
    QCOMPARE(selectedRow(), 4);
}

// Escape hides the bar and gives the focus back to the list with the found game still selected, so
// the list's own keys then act on it: Up moves to Doom II and Delete removes that game from the
// file.
void FindTest::escapeClosesTheFieldAndTheCommandsActOnTheFoundGame()
{
    QLineEdit* edit = openField();
    QTest::keyClicks(edit, QStringLiteral("fallout"));
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(!findControl<QWidget>(window.get(), "FindBar")->isVisible());
    QVERIFY(window->listView()->hasFocus());
    QCOMPARE(selectedRow(), 3);

    QTest::keyClick(window->listView(), Qt::Key_Up);
    QCOMPARE(selectedRow(), 2);
    QTest::keyClick(window->listView(), Qt::Key_Delete);
    // What the file must hold once Doom II, row 2, is deleted.
    const QByteArray left = record(QStringLiteral("Doom"), "FPS") +
                            record(QStringLiteral("Ёжик в тумане"), "Quest") +
                            record(QStringLiteral("Fallout"), "RPG") + record(QStringLiteral("Quake"), "FPS");
    QCOMPARE(writtenListBytes(*window, folder->filePath(QStringLiteral("Data.sav"))), left);

    // Opened again, the field offers the last text, selected, so that typing replaces it.
    edit = openField();
    QCOMPARE(edit->selectedText(), QStringLiteral("fallout"));
}

// Opening the field must not move or resize the list. The bar is a child of the list view, drawn
// inside its contents at the bottom, and it stays there after the window grows.
void FindTest::theFieldLiesOverTheListsBottomEdgeAndTheListKeepsItsPlace()
{
    QTableView* list = window->listView();
    const QRect listBefore = list->geometry();
    openField();
    auto* bar = findControl<QWidget>(window.get(), "FindBar");
    QCOMPARE(list->geometry(), listBefore);
    QCOMPARE(bar->parentWidget(), list);
    // True when the bar lies wholly within the list's contents and its bottom is within 4 pixels
    // of the contents' bottom edge.
    const auto overTheBottomEdge = [list, bar] {
        return list->contentsRect().contains(bar->geometry()) &&
               bar->geometry().bottom() >= list->contentsRect().bottom() - 4;
    };
    QVERIFY(overTheBottomEdge());

    window->resize(window->width() + 120, window->height() + 80);
    // Waits until the layout has given the list its new size before checking that the bar
    // followed.
    QTRY_VERIFY(list->geometry() != listBefore);
    QVERIFY(overTheBottomEdge());
}

// Appearance is changed through WindowAppearance after the field is already open, so the field
// must follow later changes, not only copy the look once. Under each cursor set, the bar's cursor
// must draw like the list's and must not be empty. Under each colour scheme, the edit's base and
// text colours, and the bar's background, must match the list's.
void FindTest::theFieldTakesTheListsColourSchemeAndCursorSet()
{
    WindowAppearance appearance;
    appearance.LoadCursors();
    QLineEdit* edit = openField();
    auto* bar = findControl<QWidget>(window.get(), "FindBar");
    for (const int set : {0, 1}) {
        appearance.ApplyCursorSet(set);
        QCOMPARE(bar->cursor().pixmap().toImage(), window->listView()->cursor().pixmap().toImage());
        QVERIFY(!bar->cursor().pixmap().isNull());
    }
    for (const int scheme : {2, 0, 1}) {
        appearance.ApplyColourScheme(scheme);
        const QPalette list = window->listView()->palette();
        QCOMPARE(edit->palette().color(QPalette::Base), list.color(QPalette::Base));
        QCOMPARE(edit->palette().color(QPalette::Text), list.color(QPalette::Text));
        // The bar's background takes the list's Base colour, not its Window colour, so it reads as
        // part of the rows.
        QCOMPARE(bar->palette().color(QPalette::Window), list.color(QPalette::Base));
    }
}

// Each row places the game to find relative to the last row visible before the field opens, or to
// the list's last game when fromTheEnd is set. chosenBefore selects that game in the list instead
// of typing its title.
void FindTest::theFoundGameStandsAboveTheField_data()
{
    QTest::addColumn<bool>("chosenBefore");
    // The row to find, counted from the last row that the list shows before the field opens.
    QTest::addColumn<int>("fromLastShown");
    QTest::addColumn<bool>("fromTheEnd");

    QTest::newRow("the last row shown, under the field") << false << 0 << false;
    QTest::newRow("the row above it") << false << -1 << false;
    QTest::newRow("the row below it") << false << 1 << false;
    QTest::newRow("the last game of the list") << false << 0 << true;
    QTest::newRow("the game before the last") << false << -1 << true;
    QTest::newRow("chosen before the field opens") << true << 0 << false;
}

// A list longer than the window: the field takes the rows' bottom edge, and whichever game it finds, the last
// one of the list included, stands wholly above the field. Closed, the field gives the rows their room back.
void FindTest::theFoundGameStandsAboveTheField()
{
    QFETCH(bool, chosenBefore);
    QFETCH(int, fromLastShown);
    QFETCH(bool, fromTheEnd);
    // Sixty games overflow the window, so the viewport shows only part of the list.
    constexpr int kGames = 60;
    QByteArray list;
    for (int i = 0; i < kGames; ++i)
        list += record(QStringLiteral("Game %1").arg(i, 2, 10, QLatin1Char('0')), "RPG");
    restartWith(list);
    QTableView* view = window->listView();
    // The viewport's height before the field opens; after Escape it must be the same again.
    const int rowsHeight = view->viewport()->height();
    // The row under the viewport's lowest pixel line, which may be only partly shown.
    const int lastShown = view->rowAt(rowsHeight - 1);
    // Rows must exist on both sides of it, so the -1 and +1 cases stay inside the list.
    QVERIFY(lastShown > 0 && lastShown < kGames - 2);
    // For example, with lastShown 14, "the row below it" wants 15 and "the game before the last"
    // wants 59 - 1 = 58.
    const int wanted = (fromTheEnd ? kGames - 1 : lastShown) + fromLastShown;
    if (chosenBefore)
        view->selectRow(wanted);

    QLineEdit* edit = openField();
    auto* bar = findControl<QWidget>(window.get(), "FindBar");
    if (!chosenBefore)
        typeText(edit, QStringLiteral("game %1").arg(wanted, 2, 10, QLatin1Char('0')));
    QCOMPARE(selectedRow(), wanted);
    // visualRect is in viewport coordinates, while the bar's geometry is in the list view's own.
    // The row is therefore shifted by the viewport's offset inside the view before the comparison.
    const QRect row = view->visualRect(view->model()->index(wanted, 1))
                          .translated(view->viewport()->mapTo(view, QPoint(0, 0)));
    // The row's bottom must lie above the bar's top, so the field does not cover the found game.
    QVERIFY2(
        row.bottom() < bar->geometry().top(),
        qPrintable(QStringLiteral("row %1, field from %2").arg(row.bottom()).arg(bar->geometry().top())));
    // The row must also lie within the list's contents, so it was scrolled into place and not
    // pushed off the top.
    QVERIFY(view->contentsRect().contains(row));

    QTest::keyClick(edit, Qt::Key_Escape);
    QCOMPARE(view->viewport()->height(), rowsHeight);
}

// Looks up the menu named N4. Its last action must be the find command with this caption, Ctrl+F
// and an icon, and triggering it must open the field with the focus, just as the shortcut does.
void FindTest::findComesLastInTheEditMenu()
{
    const QList<QAction*> items = findControl<QMenu>(window.get(), "N4")->actions();
    QAction* find = items.back();
    QCOMPARE(find->objectName(), QStringLiteral("FindGame"));
    QCOMPARE(find->text(), QStringLiteral("Найти…"));
    QCOMPARE(find->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
    QVERIFY(!find->icon().isNull());
    find->trigger();
    auto* edit = findControl<QLineEdit>(window.get(), "FindEdit");
    QVERIFY(edit->isVisible());
    QVERIFY(edit->hasFocus());
}

// Typing straight into the list, without the field, jumps to the next title that starts with the
// typed text, counting from after the selection and wrapping round. For example, "round past the
// end" starts on Fallout (row 3) and types "d". No later title begins with d, so the search wraps
// to Doom (row 0).
void FindTest::typingInTheListJumpsToTheNextTitleThatBeginsWithIt_data()
{
    QTest::addColumn<int>("selectedBefore");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("selectedAfter");

    QTest::newRow("first title with the letter") << -1 << QStringLiteral("d") << 0;
    QTest::newRow("the next one after the selected") << 0 << QStringLiteral("D") << 2;
    QTest::newRow("round past the end") << 3 << QStringLiteral("d") << 0;
    // Each repeated d steps on to the next d-title: Doom, Doom II, then round to Doom again.
    QTest::newRow("the same letter again goes on") << -1 << QStringLiteral("ddd") << 0;
    // The longer prefix "doom i" only fits Doom II.
    QTest::newRow("a longer prefix") << -1 << QStringLiteral("doom i") << 2;
    QTest::newRow("cyrillic, yo as ie") << -1 << QStringLiteral("еж") << 1;
    QTest::newRow("no title begins so") << 4 << QStringLiteral("x") << 4;
}

void FindTest::typingInTheListJumpsToTheNextTitleThatBeginsWithIt()
{
    QFETCH(int, selectedBefore);
    QFETCH(QString, typed);
    QFETCH(int, selectedAfter);
    if (selectedBefore >= 0)
        window->listView()->selectRow(selectedBefore);
    // The list is focused first so that the typed keys reach its own search.
    window->listView()->setFocus();
    typeText(window->listView(), typed);
    QCOMPARE(selectedRow(), selectedAfter);
}

QTEST_MAIN(FindTest)
#include "tst_find.moc"
