/*
 * Qt Test cases for the game edit dialog TForm4, run against a ListDocument kept in a fresh
 * temporary folder. Each test writes the list file's bytes with loadList, may select a game, opens
 * the dialog over a focused main window and drives its controls with simulated keys and mouse
 * clicks. It then checks the widgets, the in-memory GameList, the file bytes on disk and the
 * messages recorded by ScriptedDialogs. Controls are found by object name on every access, and
 * init and cleanup rebuild every object around each test.
 */
#include "AnotherProgramWindow.h"
#include "FileBytes.h"
#include "FindControl.h"
#include "ListDocumentProbe.h"
#include "ScriptedDialogs.h"
#include "Unit4/TForm4.h"
#include "document/ListDocument.h"
#include "list/GameList.h"
#include "list/ListFile.h"
#include "list/Vocabulary.h"
#include "options/ControlColours.h"
#include "text/Cp1251.h"
#include "widgets/FormActivation.h"
#include "widgets/ShadowLabel.h"
#include "widgets/SpinEdit.h"
#include "widgets/WindowInput.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

// Three games; the third has a difficulty that is none of the seven levels and more discs than allowed.
const std::string kThreeGames = "Doom\r\nFPS\r\nHard\r\n10.12.1993\r\n1\r\n"
                                "Quake\r\nFPS\r\nNormal\r\n22.06.1996\r\n2\r\n"
                                "Myst\r\nQuest\r\nInsane\r\n24.09.1993\r\n75\r\n";

// Copies exactly size() bytes, so embedded zero bytes and non-ASCII bytes are kept and the view
// need not be null-terminated.
QByteArray bytes(std::string_view text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Gives the Windows-1251 bytes that a UTF-8 literal is stored as in the list file, for comparing
// with dataSav().
QByteArray cp1251(const char* utf8)
{
    return bytes(Cp1251::fromUtf8(utf8));
}

} // namespace

// QtTest runs init() before and cleanup() after each private slot, so every test starts with an
// empty document, no recorded messages and a new, unopened form.
class EditDialogTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyListOffersNoGame();
    void aSavedChangeIsRecordedForUndo();
    void withoutSelectionNoGameIsShownUntilANumberIsGiven();
    void selectedGameIsShownAndCancelDropsChanges();
    void eachLevelLoadsItsRowAndSavesUnchanged();
    void numberAboveNIsBroughtBackOnLeavingAndGameNIsSaved();
    void duplicateTitleIsRefused();
    void saveRewritesTheFileInListOrderAndRenumbers();
    void activationReloadsFromTheSelection();
    void refusedCharactersNeverReachTheFile();
    void untouchedFieldsKeepTheirStoredBytes();
    void typingLimitsHoldForTypingOnly();
    void failedRewriteIsReportedAndTheDialogStaysOpen();
    void theDialogFollowsItsGameWhileTheListChanges();
    void enterInAFieldAndEscapeDoNothing();
    void tabOrderSkipsDisabledFields();
    void layoutFitsTheFixedClientArea();
    void genreListOpensOnTheGamesGenre();
    void theDifficultyListShowsItsFocus();
    void theFocusedButtonIsClearlyMarked();
    void theOpenedGenreListTakesTheBoxColours();

private:
    // A failing QVERIFY or QCOMPARE here returns only from this helper, not from the calling test.
    void loadList(const std::string& fileBytes);
    // Shows the dialog as the main window's edit command does and waits until it is active.
    void open();
    void activateMainWindow();
    // Selects what the field holds and types text over it, as a user does.
    void typeOver(QWidget* field, const QString& text);
    void clickOk();
    // Reads the primary list file from disk, so tests check what was written rather than what is
    // held in memory.
    QByteArray dataSav() const;

    // Looks the child up inside the form on each call, so the accessors below never hold a pointer
    // across tests.
    template <typename T> T* control(const char* name) const { return findControl<T>(form_.get(), name); }
    QLineEdit* Edit1() const { return control<QLineEdit>("Edit1"); }
    QLineEdit* Edit3() const { return control<QLineEdit>("Edit3"); }
    QComboBox* ComboBox2() const { return control<QComboBox>("ComboBox2"); }
    QListWidget* ListBox1() const { return control<QListWidget>("ListBox1"); }
    SpinEdit* SpinEdit1() const { return control<SpinEdit>("SpinEdit1"); }
    SpinEdit* SpinEdit2() const { return control<SpinEdit>("SpinEdit2"); }
    QPushButton* BitBtn1() const { return control<QPushButton>("BitBtn1"); }
    QPushButton* BitBtn2() const { return control<QPushButton>("BitBtn2"); }
    // Returns the text only when the current row is also selected; a current row without selection
    // counts as nothing shown.
    QString difficultyShown() const
    {
        const QListWidgetItem* row = ListBox1()->currentItem();
        return row && row->isSelected() ? row->text() : QString();
    }

    // Owns the folder that the document's list file lives in; it is reset last in cleanup.
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<ListDocument> document_;
    // list_ and listFile_ point into document_ through ListDocumentProbe and own nothing; they are
    // valid only while document_ lives.
    GameList* list_ = nullptr;
    ListFile* listFile_ = nullptr;
    std::unique_ptr<ScriptedDialogs> dialogs_;
    std::unique_ptr<QWidget> main_;
    // The form is built over main_ and given the document and dialogs by reference, so cleanup
    // destroys it before any of them.
    std::unique_ptr<TForm4> form_;
};

void EditDialogTest::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    // If the temporary folder cannot be made, init stops here and the test does not run against a
    // broken setup.
    QVERIFY(folder_->isValid());
    document_ = std::make_unique<ListDocument>(folder_->path());
    list_ = &ListDocumentProbe::list(*document_);
    listFile_ = &ListDocumentProbe::file(*document_);
    dialogs_ = std::make_unique<ScriptedDialogs>();
    main_ = std::make_unique<QWidget>();
    main_->resize(761, 391);
    // The main window is tracked, shown and made the focus window before the form exists, so every
    // test opens the dialog from an active main window.
    FormActivation::track(main_.get());
    main_->show();
    activateMainWindow();
    form_ = std::make_unique<TForm4>(main_.get(), *document_, *dialogs_);
}

void EditDialogTest::cleanup()
{
    form_.reset();
    main_.reset();
    dialogs_.reset();
    document_.reset();
    folder_.reset();
}

void EditDialogTest::loadList(const std::string& fileBytes)
{
    QVERIFY(writeFileBytes(listFile_->primaryListPath(), bytes(fileBytes)));
    QCOMPARE(document_->reload().outcome, ListFile::LoadOutcome::Loaded);
}

void EditDialogTest::open()
{
    form_->openOverMainWindow();
    // QTRY_COMPARE retries until the dialog's window holds the focus or the default timeout ends.
    QTRY_COMPARE(QGuiApplication::focusWindow(), form_->windowHandle());
}

void EditDialogTest::activateMainWindow()
{
    main_->activateWindow();
    // Tests call this after a dialog has closed, so the next open() starts again from the focused
    // main window.
    QTRY_COMPARE(QGuiApplication::focusWindow(), main_->windowHandle());
}

void EditDialogTest::typeOver(QWidget* field, const QString& text)
{
    field->setFocus();
    // Ctrl+A then Delete empties the field first; with an empty text the field is simply left
    // empty, as at the date clear in the cancel test.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    // Key by key with the typed text, so that letters of any script arrive as from a keyboard.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void EditDialogTest::clickOk()
{
    // A mouse click on BitBtn1 is used because Enter in a field stores nothing, as
    // enterInAFieldAndEscapeDoNothing checks.
    QTest::mouseClick(BitBtn1(), Qt::LeftButton);
}

QByteArray EditDialogTest::dataSav() const
{
    return readFileBytes(listFile_->primaryListPath());
}

// With no games, any typed number leaves every field disabled and empty, and OK keeps the dialog
// open, writes nothing and shows no message.
void EditDialogTest::emptyListOffersNoGame()
{
    loadList("");
    open();
    QCOMPARE(SpinEdit1()->text(), QStringLiteral("0"));
    // The number's maximum is the game count, here 0.
    QCOMPARE(SpinEdit1()->maximum(), 0);
    for (const QString& number : {QStringLiteral("1"), QStringLiteral("7")}) {
        typeOver(SpinEdit1(), number);
        for (QWidget* field :
             std::initializer_list<QWidget*>{Edit1(), Edit3(), ComboBox2(), ListBox1(), SpinEdit2()})
            QVERIFY2(!field->isEnabled(), qPrintable(field->objectName()));
        QVERIFY(Edit1()->text().isEmpty());
        // With no game shown the disc count reads 1.
        QCOMPARE(SpinEdit2()->text(), QStringLiteral("1"));
        clickOk();
        QVERIFY(form_->isVisible());
        QVERIFY(list_->isEmpty());
        QCOMPARE(dataSav(), QByteArray());
        QVERIFY(dialogs_->shown.empty());
    }
}

// Without a selection the number starts at 0 with a maximum of 3; typing 2 loads the second game,
// Quake, into every field.
void EditDialogTest::withoutSelectionNoGameIsShownUntilANumberIsGiven()
{
    loadList(kThreeGames);
    open();
    QCOMPARE(SpinEdit1()->text(), QStringLiteral("0"));
    QCOMPARE(SpinEdit1()->maximum(), 3);
    QVERIFY(!Edit1()->isEnabled());
    QVERIFY(Edit1()->text().isEmpty());
    QCOMPARE(SpinEdit2()->text(), QStringLiteral("1"));

    typeOver(SpinEdit1(), QStringLiteral("2"));
    for (QWidget* field :
         std::initializer_list<QWidget*>{Edit1(), Edit3(), ComboBox2(), ListBox1(), SpinEdit2()})
        QVERIFY2(field->isEnabled(), qPrintable(field->objectName()));
    QCOMPARE(Edit1()->text(), QStringLiteral("Quake"));
    QCOMPARE(ComboBox2()->currentText(), QStringLiteral("FPS"));
    QCOMPARE(Edit3()->text(), QStringLiteral("22.06.1996"));
    QCOMPARE(difficultyShown(), QStringLiteral("Normal"));
    QCOMPARE(SpinEdit2()->text(), QStringLiteral("2"));

    // The arrows change the number too, and stop at N.
    QTest::keyClick(SpinEdit1(), Qt::Key_Up);
    // From 2 the first Up gives 3 and the second is held at 3, loading Myst.
    QTest::keyClick(SpinEdit1(), Qt::Key_Up);
    QCOMPARE(SpinEdit1()->text(), QStringLiteral("3"));
    QCOMPARE(Edit1()->text(), QStringLiteral("Myst"));
    // Myst's stored difficulty matches none of the rows, so Hardcore is shown, and its 75 discs
    // read as 50.
    QCOMPARE(difficultyShown(), QStringLiteral("Hardcore"));
    QCOMPARE(SpinEdit2()->text(), QStringLiteral("50"));

    // A number that names no game empties and disables the fields; the difficulty row stays selected.
    for (const QString& none : {QStringLiteral("0"), QStringLiteral("-2"), QStringLiteral("abc")}) {
        // Typing 3 first makes each case start from a loaded game; then 0, -2 and abc each name no
        // game.
        typeOver(SpinEdit1(), QStringLiteral("3"));
        typeOver(SpinEdit1(), none);
        QVERIFY2(!Edit1()->isEnabled(), qPrintable(none));
        QVERIFY(!ListBox1()->isEnabled());
        QVERIFY(Edit1()->text().isEmpty() && Edit3()->text().isEmpty() &&
                ComboBox2()->currentText().isEmpty());
        QCOMPARE(SpinEdit2()->text(), QStringLiteral("1"));
        QCOMPARE(difficultyShown(), QStringLiteral("Hardcore"));
    }
}

// Selected index 1 shows as number 2, and the focus starts on BitBtn2. Cancelling drops both
// edits: list and file keep Quake's values, and reopening shows them again.
void EditDialogTest::selectedGameIsShownAndCancelDropsChanges()
{
    loadList(kThreeGames);
    list_->select(1);
    open();
    QCOMPARE(QApplication::focusWidget(), BitBtn2());
    QCOMPARE(SpinEdit1()->text(), QStringLiteral("2"));
    QCOMPARE(Edit1()->text(), QStringLiteral("Quake"));

    typeOver(Edit1(), QStringLiteral("Changed"));
    typeOver(Edit3(), QString());
    QTest::mouseClick(BitBtn2(), Qt::LeftButton);
    QVERIFY(!form_->isVisible());
    // After the dialog closes, the main window is not left refusing input.
    QVERIFY(!WindowInput::isRefused(main_.get()));
    QCOMPARE(bytes(list_->field(1, Field::Title)), QByteArray("Quake"));
    QCOMPARE(dataSav(), bytes(kThreeGames));

    activateMainWindow();
    open();
    QCOMPARE(Edit1()->text(), QStringLiteral("Quake"));
    QCOMPARE(Edit3()->text(), QStringLiteral("22.06.1996"));
}

// Builds one game per difficulty level plus Odd, whose level matches none. Each is opened and
// saved unchanged, and only Odd's record changes.
void EditDialogTest::eachLevelLoadsItsRowAndSavesUnchanged()
{
    std::string file;
    const auto& levels = DifficultyLevels();
    for (const Text& level : levels)
        file += "Game " + level + "\r\nRPG\r\n" + level + "\r\n01.01.2000\r\n3\r\n";
    file += "Odd\r\nRPG\r\nInsane\r\n01.01.2000\r\n75\r\n";
    loadList(file);

    // The loop runs levels.size() + 1 times; the last pass selects Odd and expects Hardcore.
    for (std::size_t i = 0; i <= levels.size(); ++i) {
        list_->select(i);
        open();
        const QString expected = Cp1251::toUnicode(i < levels.size() ? levels[i] : "Hardcore");
        QCOMPARE(difficultyShown(), expected);
        clickOk();
        QVERIFY(!form_->isVisible());
        QCOMPARE(Cp1251::toUnicode(list_->field(i, Field::Difficulty)), expected);
        activateMainWindow();
    }
    QCOMPARE(bytes(list_->field(levels.size(), Field::Discs)), QByteArray("50"));
    const std::string odd = "Odd\r\nRPG\r\nInsane\r\n01.01.2000\r\n75\r\n";
    const std::string saved = "Odd\r\nRPG\r\nHardcore\r\n01.01.2000\r\n50\r\n";
    // std::string::replace edits file in place, swapping Odd's stored record for the one the
    // dialog writes, Hardcore and 50 discs.
    QCOMPARE(dataSav(), bytes(file.replace(file.find(odd), odd.size(), saved)));
}

// While 99 is typed, no game is shown. Clicking OK moves the focus off the number, which brings it
// back to the maximum 3 and loads Myst. That game, not the selected Doom, is then saved with its
// shown Hardcore and 50 discs.
void EditDialogTest::numberAboveNIsBroughtBackOnLeavingAndGameNIsSaved()
{
    loadList(kThreeGames);
    list_->select(0);
    open();
    typeOver(SpinEdit1(), QStringLiteral("99"));
    QVERIFY2(!Edit1()->isEnabled(), "99 names no game while it is typed");
    clickOk();
    QCOMPARE(SpinEdit1()->text(), QStringLiteral("3"));
    QVERIFY(!form_->isVisible());
    QVERIFY(!WindowInput::isRefused(main_.get()));
    QCOMPARE(dataSav(), bytes("Doom\r\nFPS\r\nHard\r\n10.12.1993\r\n1\r\n"
                              "Quake\r\nFPS\r\nNormal\r\n22.06.1996\r\n2\r\n"
                              "Myst\r\nQuest\r\nHardcore\r\n24.09.1993\r\n50\r\n"));
}

// Renaming Quake to dOOM matches Doom whatever its Latin case. One message is shown, the dialog
// stays open with the typed text, and the date typed with it reaches neither the list nor the
// file.
void EditDialogTest::duplicateTitleIsRefused()
{
    loadList(kThreeGames);
    list_->select(1);
    open();
    typeOver(Edit1(), QStringLiteral("dOOM"));
    typeOver(Edit3(), QStringLiteral("01.01.2001"));
    clickOk();
    QCOMPARE(dialogs_->count(ScriptedDialogs::Kind::Tell), 1);
    const auto* told = dialogs_->last(ScriptedDialogs::Kind::Tell);
    // The message must have exactly this caption and text, with no icon.
    QCOMPARE(told->caption, QStringLiteral("Ошибка"));
    QCOMPARE(told->text, QStringLiteral("Такая игра уже присутствует в списке"));
    QCOMPARE(told->icon, MessageIcon::None);
    QVERIFY(form_->isVisible());
    QCOMPARE(Edit1()->text(), QStringLiteral("dOOM"));
    QCOMPARE(bytes(list_->field(1, Field::Date)), QByteArray("22.06.1996"));
    QCOMPARE(dataSav(), bytes(kThreeGames));

    // Its own title in other Latin case is no duplicate.
    typeOver(Edit1(), QStringLiteral("QUAKE"));
    clickOk();
    QCOMPARE(dialogs_->shown.size(), std::size_t{1});
    QVERIFY(!form_->isVisible());
    QCOMPARE(bytes(list_->field(1, Field::Title)), QByteArray("QUAKE"));
}

// A save that changes nothing adds no undo step. A changed title adds exactly one step: undo
// restores the earlier bytes on disk, and redo writes the changed ones again.
void EditDialogTest::aSavedChangeIsRecordedForUndo()
{
    loadList(kThreeGames);
    const QByteArray before = dataSav();
    ListDocument& history = *document_;
    list_->select(1);
    open();
    clickOk();
    QVERIFY2(!history.canUndo(), "a save that changes nothing is no step");

    activateMainWindow();
    open();
    typeOver(Edit1(), QStringLiteral("Другое"));
    clickOk();
    const QByteArray after = dataSav();
    QVERIFY(after != before);
    QVERIFY(history.undo());
    QCOMPARE(dataSav(), before);
    QVERIFY(!history.canUndo());
    QVERIFY(history.redo());
    QCOMPARE(dataSav(), after);
}

// Four games are loaded; Gone is removed and Doom and Myst are swapped, giving the order Myst,
// Quake, Doom, and select(1) is Quake.
void EditDialogTest::saveRewritesTheFileInListOrderAndRenumbers()
{
    loadList(kThreeGames + "Gone\r\nRTS\r\nEasy\r\n01.01.2001\r\n4\r\n");
    // A game deleted before renumbering, and an order that differs from the file's.
    list_->select(3);
    list_->remove(*list_->selectedIndex());
    list_->exchangeFields(0, 2);
    list_->select(1);
    open();
    QCOMPARE(Edit1()->text(), QStringLiteral("Quake"));

    typeOver(Edit1(), QStringLiteral("Квест: Новая игра"));
    // A typed genre stays as typed, also when it matches an offered one but for case.
    typeOver(ComboBox2(), QStringLiteral("rpg"));
    QTest::keyClick(ComboBox2(), Qt::Key_Return);
    QCOMPARE(ComboBox2()->currentText(), QStringLiteral("rpg"));
    typeOver(Edit3(), QStringLiteral("31.12.2020"));
    const QRect veryHard = ListBox1()->visualItemRect(ListBox1()->item(4));
    // A plain click and then a Ctrl+click on the same row (item 4, Very Hard) still leave that row
    // selected.
    QTest::mouseClick(ListBox1()->viewport(), Qt::LeftButton, {}, veryHard.center());
    QTest::mouseClick(ListBox1()->viewport(), Qt::LeftButton, Qt::ControlModifier, veryHard.center());
    QCOMPARE(difficultyShown(), QStringLiteral("Very Hard"));
    SpinEdit2()->setFocus();
    QTest::keyClicks(SpinEdit2(), QStringLiteral("9"));
    // Typing a digit leaves the count at 2; the two Up presses below take it to 4.
    QCOMPARE(SpinEdit2()->text(), QStringLiteral("2"));
    QTest::keyClick(SpinEdit2(), Qt::Key_Up);
    QTest::keyClick(SpinEdit2(), Qt::Key_Up);
    clickOk();

    QVERIFY(!form_->isVisible());
    QVERIFY(!WindowInput::isRefused(main_.get()));
    // The file follows the list order, not the load order. Gone's record is gone, the untouched
    // Myst keeps Insane and 75, and the edited game holds the Cyrillic title as Windows-1251
    // bytes.
    QCOMPARE(dataSav(), bytes("Myst\r\nQuest\r\nInsane\r\n24.09.1993\r\n75\r\n") +
                            cp1251("Квест: Новая игра") + "\r\nrpg\r\n" + "Very Hard\r\n31.12.2020\r\n4\r\n" +
                            "Doom\r\nFPS\r\nHard\r\n10.12.1993\r\n1\r\n");
    // Positions are renumbered 1, 2, 3 in list order.
    for (std::size_t i = 0; i < list_->count(); ++i)
        QCOMPARE(list_->position(i), i + 1);
}

// Typed, unsaved text is dropped whenever the dialog is activated again. The number and its
// maximum are taken from the selection and the game count at that moment.
void EditDialogTest::activationReloadsFromTheSelection()
{
    loadList(kThreeGames);
    list_->select(0);
    open();
    QCOMPARE(Edit1()->text(), QStringLiteral("Doom"));
    typeOver(Edit1(), QStringLiteral("Unsaved"));

    // The focus goes to another window of the program and comes back: the number follows the selection.
    AnotherProgramWindow other;
    QVERIFY(other.takeFocus());
    // The selection changes while another window has the focus; reactivation loads index 2 as
    // number 3.
    list_->select(2);
    form_->activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), form_->windowHandle());
    QCOMPARE(SpinEdit1()->text(), QStringLiteral("3"));
    QCOMPARE(SpinEdit1()->maximum(), 3);
    QCOMPARE(Edit1()->text(), QStringLiteral("Myst"));

    // The range is the count at the last activation.
    list_->append(4, {"Late", "", "", "", ""});
    // The list now has 4 games, but the maximum is still 3 from the last activation, so 4 names no
    // game.
    typeOver(SpinEdit1(), QStringLiteral("4"));
    QVERIFY(!Edit1()->isEnabled());
    typeOver(SpinEdit1(), QStringLiteral("3"));

    // The same number is loaded again, dropping what was not stored.
    typeOver(Edit1(), QStringLiteral("Unsaved"));
    QVERIFY(other.takeFocus());
    form_->activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), form_->windowHandle());
    QCOMPARE(Edit1()->text(), QStringLiteral("Myst"));
    // The second activation raises the maximum to the new count, 4, and the file is still
    // untouched.
    QCOMPARE(SpinEdit1()->maximum(), 4);
    QCOMPARE(dataSav(), bytes(kThreeGames));
}

// Characters outside Windows-1251 are dropped while typing. Pasted text holding a tab or a line
// break is refused whole, and the saved file holds only what the fields kept.
void EditDialogTest::refusedCharactersNeverReachTheFile()
{
    loadList(kThreeGames);
    list_->select(0);
    open();
    typeOver(Edit1(), QStringLiteral("Doom ☺ II"));
    QCOMPARE(Edit1()->text(), QStringLiteral("Doom  II"));
    Edit1()->insert(QStringLiteral("\tIII"));
    QCOMPARE(Edit1()->text(), QStringLiteral("Doom  II"));
    typeOver(ComboBox2(), QStringLiteral("FPS €☃"));
    // The euro sign has a Windows-1251 byte and stays; the snowman has none and is dropped.
    QCOMPARE(ComboBox2()->currentText(), QStringLiteral("FPS €"));
    typeOver(Edit3(), QStringLiteral("1993"));
    Edit3()->insert(QStringLiteral("\r\n1994"));
    QCOMPARE(Edit3()->text(), QStringLiteral("1993"));
    clickOk();
    QVERIFY(!form_->isVisible());
    const std::string doom = "Doom\r\nFPS\r\nHard\r\n10.12.1993\r\n1\r\n";
    // Only Doom's record is rewritten: title with two spaces, the genre's euro sign as its
    // Windows-1251 byte and the date 1993. The rest of the file follows unchanged.
    QCOMPARE(dataSav(),
             bytes("Doom  II\r\nFPS \x88\r\nHard\r\n1993\r\n1\r\n" + kThreeGames.substr(doom.size())));
}

void EditDialogTest::untouchedFieldsKeepTheirStoredBytes()
{
    // A title longer than may be typed, with a tab and a line feed in it; a genre longer than may be typed,
    // with the one byte that Windows-1251 leaves undefined; a date far longer than a field shows.
    const std::string title = "Tab\tand\nfeed " + std::string(200, 'x');
    const std::string genre = "Genre \x98 " + std::string(40, 'g');
    const std::string date(100'000, '7');
    const std::string file = title + "\r\n" + genre + "\r\nEasy\r\n" + date + "\r\n3\r\n";
    loadList(file);
    list_->select(0);
    open();
    QCOMPARE(Edit1()->text().size(), static_cast<qsizetype>(title.size()));
    QCOMPARE(ComboBox2()->currentText().size(), static_cast<qsizetype>(genre.size()));
    // Cp1251::toShown gives the text the date field is expected to show for the 100,000 stored
    // bytes.
    QCOMPARE(Edit3()->text(), Cp1251::toShown(date));
    clickOk();
    QVERIFY(!form_->isVisible());
    QCOMPARE(dataSav(), bytes(file));
}

// Typing is capped at 130 characters for the title, 25 for the genre and 5 digits for the number,
// so 123456 becomes 12345. Loading game 4 still shows its longer stored title and genre in full.
void EditDialogTest::typingLimitsHoldForTypingOnly()
{
    const std::string longTitle(140, 't');
    const std::string longGenre(30, 'g');
    loadList(kThreeGames + longTitle + "\r\n" + longGenre + "\r\nEasy\r\n\r\n0\r\n");
    list_->select(0);
    open();
    typeOver(Edit1(), QString(140, QLatin1Char('T')));
    QCOMPARE(Edit1()->text().size(), 130);
    typeOver(ComboBox2(), QString(30, QLatin1Char('G')));
    QCOMPARE(ComboBox2()->currentText().size(), 25);
    typeOver(SpinEdit1(), QStringLiteral("123456"));
    QCOMPARE(SpinEdit1()->text(), QStringLiteral("12345"));

    typeOver(SpinEdit1(), QStringLiteral("4"));
    QCOMPARE(Edit1()->text(), QString::fromStdString(longTitle));
    QCOMPARE(ComboBox2()->currentText(), QString::fromStdString(longGenre));
    typeOver(SpinEdit1(), QStringLiteral("1"));
    QCOMPARE(Edit1()->text(), QStringLiteral("Doom"));
    typeOver(Edit1(), QString(140, QLatin1Char('T')));
    QCOMPARE(Edit1()->text().size(), 130);
}

void EditDialogTest::failedRewriteIsReportedAndTheDialogStaysOpen()
{
    loadList(kThreeGames);
    list_->select(0);
    open();
    // The list path is bound into a folder that does not exist, so the rewrite fails while the
    // primary file stays as loaded.
    listFile_->setBoundListPath(folder_->filePath(QStringLiteral("missing/Data.sav")));
    typeOver(Edit1(), QStringLiteral("Doom 2"));
    clickOk();
    QCOMPARE(dialogs_->count(ScriptedDialogs::Kind::Error), 1);
    QVERIFY(dialogs_->last(ScriptedDialogs::Kind::Error)->text.contains(QStringLiteral("Data.sav")));
    QVERIFY(dialogs_->last(ScriptedDialogs::Kind::Error)->text.contains(QStringLiteral("остались прежними")));
    QVERIFY(form_->isVisible());
    // After the failure, the dialog stays open and the main window still refuses input. The typed
    // title stays in the field, and list and file keep the old title.
    QVERIFY(WindowInput::isRefused(main_.get()));
    QCOMPARE(Edit1()->text(), QStringLiteral("Doom 2"));
    QCOMPARE(bytes(list_->field(0, Field::Title)), QByteArray("Doom"));
    QCOMPARE(dataSav(), bytes(kThreeGames));
}

// A delete whose background write fails is taken back while the dialog is open: the game shown moves a row
// down and back, and "Оk" still changes that game. A game that goes away leaves the dialog with none.
void EditDialogTest::theDialogFollowsItsGameWhileTheListChanges()
{
    // Writes now run in the background; waitForWrites waits for them, so the file is read only
    // after that.
    loadList(kThreeGames);
    document_->writeInBackground();
    document_->select(1);
    open();
    QCOMPARE(Edit1()->text(), QStringLiteral("Quake"));

    const QString path = listFile_->primaryListPath();
    const QString aside = folder_->filePath(QStringLiteral("aside"));
    // The list file is moved aside and a directory takes its name, so the background write of the
    // delete below fails.
    QVERIFY(QFile::rename(path, aside));
    QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("Data.sav")));
    document_->select(0);
    // The writer may have failed already when the delete returns; else the delete is shown until it fails.
    if (document_->removeSelected().ok())
        QCOMPARE(SpinEdit1()->text(), QStringLiteral("1"));
    // Once the failed write is known, the delete is taken back: three games again, with Quake
    // shown as number 2.
    document_->waitForWrites();
    QVERIFY(QDir(folder_->path()).rmdir(QStringLiteral("Data.sav")));
    QVERIFY(QFile::rename(aside, path));
    QCOMPARE(list_->count(), 3u);
    QCOMPARE(SpinEdit1()->text(), QStringLiteral("2"));
    QCOMPARE(Edit1()->text(), QStringLiteral("Quake"));

    typeOver(Edit3(), QStringLiteral("01.01.2000"));
    clickOk();
    QVERIFY(!form_->isVisible());
    document_->waitForWrites();
    // Saving the date goes through the restored file in the original order.
    QCOMPARE(dataSav(), bytes("Doom\r\nFPS\r\nHard\r\n10.12.1993\r\n1\r\n"
                              "Quake\r\nFPS\r\nNormal\r\n01.01.2000\r\n2\r\n"
                              "Myst\r\nQuest\r\nInsane\r\n24.09.1993\r\n75\r\n"));

    document_->select(2);
    open();
    QCOMPARE(Edit1()->text(), QStringLiteral("Myst"));
    // Removing the game the dialog shows leaves it with number 0 and disabled fields, and OK then
    // keeps the dialog open.
    QVERIFY(document_->removeSelected().ok());
    document_->waitForWrites();
    QCOMPARE(SpinEdit1()->text(), QStringLiteral("0"));
    QVERIFY(!Edit1()->isEnabled());
    clickOk();
    QVERIFY(form_->isVisible());
    QCOMPARE(list_->count(), 2u);
}

// Enter presses only the button that has the focus: in a field it stores nothing. Escape closes nothing.
void EditDialogTest::enterInAFieldAndEscapeDoNothing()
{
    loadList(kThreeGames);
    list_->select(0);
    open();
    typeOver(Edit1(), QStringLiteral("Doom X"));
    // Return, keypad Enter and Escape are sent to both the title and the number field.
    for (QWidget* target : std::initializer_list<QWidget*>{Edit1(), SpinEdit1()}) {
        target->setFocus();
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(target, key);
    }
    for (QWidget* button : std::initializer_list<QWidget*>{BitBtn1(), BitBtn2()}) {
        // Escape on each button must not close the dialog either.
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Escape);
    }
    QVERIFY(form_->isVisible());
    QCOMPARE(Edit1()->text(), QStringLiteral("Doom X"));
    QCOMPARE(bytes(list_->field(0, Field::Title)), QByteArray("Doom"));
    QCOMPARE(dataSav(), bytes(kThreeGames));
}

// With no game shown, Tab from BitBtn2 visits only SpinEdit1 and the two buttons. Once game 1 is
// loaded, the enabled fields join the order between them.
void EditDialogTest::tabOrderSkipsDisabledFields()
{
    loadList(kThreeGames);
    open();
    const auto tabThrough = [](const std::vector<QWidget*>& expected) {
        for (QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    };
    QCOMPARE(QApplication::focusWidget(), BitBtn2());
    tabThrough({SpinEdit1(), BitBtn1(), BitBtn2()});
    // A failed QCOMPARE inside the lambda returns only from the lambda, so the test checks for
    // failure itself before going on.
    if (QTest::currentTestFailed())
        return;
    typeOver(SpinEdit1(), QStringLiteral("1"));
    BitBtn2()->setFocus();
    tabThrough({SpinEdit1(), Edit1(), Edit3(), ComboBox2(), ListBox1(), SpinEdit2(), BitBtn1(), BitBtn2()});
}

void EditDialogTest::layoutFitsTheFixedClientArea()
{
    QCOMPARE(form_->windowTitle(), QStringLiteral("Редактирование игры"));
    // Equal minimum and maximum sizes fix the dialog at 532 by 201.
    QCOMPARE(form_->minimumSize(), QSize(532, 201));
    QCOMPARE(form_->maximumSize(), QSize(532, 201));
    QCOMPARE(BitBtn1()->text(), QStringLiteral("\u041Ek"));
    QCOMPARE(BitBtn2()->text(), QStringLiteral("\u041D\u0435 \u041Ek"));

    const char* const labels[] = {"RxLabel1", "RxLabel2", "RxLabel3", "RxLabel4", "RxLabel5", "RxLabel6"};
    const QStringList captions = {QStringLiteral("№ игры:"),         QStringLiteral("Жанр игры:"),
                                  QStringLiteral("Название игры:"),  QStringLiteral("Дата прохождения:"),
                                  QStringLiteral("Сложность игры:"), QStringLiteral("Количество дисков:")};
    std::vector<QWidget*> placed = {SpinEdit1(), Edit1(),     Edit3(),   ComboBox2(),
                                    ListBox1(),  SpinEdit2(), BitBtn1(), BitBtn2()};
    // Each of the six labels must have its caption and be at least as wide as its size hint, so
    // its text is not cut.
    for (int i = 0; i < 6; ++i) {
        auto* label = control<ShadowLabel>(labels[i]);
        QCOMPARE(label->text(), captions[i]);
        QVERIFY2(label->width() >= label->sizeHint().width(), labels[i]);
        placed.push_back(label);
    }
    // All 14 placed widgets must lie inside the form, and each of the 91 pairs must not overlap.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        QVERIFY2(form_->rect().contains(placed[i]->geometry()), qPrintable(placed[i]->objectName()));
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            QVERIFY2(
                !placed[i]->geometry().intersects(placed[j]->geometry()),
                qPrintable(placed[i]->objectName() + QStringLiteral(" overlaps ") + placed[j]->objectName()));
    }

    // All seven difficulty rows show at once.
    QCOMPARE(ListBox1()->count(), 7);
    const QRect lastRow = ListBox1()->visualItemRect(ListBox1()->item(6));
    // The seventh row lies fully inside the viewport, so no scrolling is needed.
    QVERIFY(ListBox1()->viewport()->rect().contains(lastRow));

    QStringList genres;
    for (const Text& genre : EditDialogGenres())
        genres << Cp1251::toUnicode(genre);
    QStringList offered;
    for (int i = 0; i < ComboBox2()->count(); ++i)
        offered << ComboBox2()->itemText(i);
    // The genre box offers exactly EditDialogGenres, in the same order.
    QCOMPARE(offered, genres);
}

// The drop-down list of genres opens on the game's own genre, and on none for a genre it does not offer.
void EditDialogTest::genreListOpensOnTheGamesGenre()
{
    loadList(kThreeGames);
    list_->select(2);
    open();
    QCOMPARE(ComboBox2()->currentText(), QStringLiteral("Quest"));
    QCOMPARE(ComboBox2()->currentIndex(), ComboBox2()->findText(QStringLiteral("Quest")));

    // setValue is used instead of typing; it also reloads the game, here Doom with FPS.
    SpinEdit1()->setValue(1);
    QCOMPARE(ComboBox2()->currentIndex(), ComboBox2()->findText(QStringLiteral("FPS")));
    // The genre is changed in the list directly; moving to 2 and back to 1 reloads it. Since it is
    // not offered, no item is current, yet the text is shown.
    list_->setField(0, Field::Genre, Cp1251::fromUtf8("Своя"));
    SpinEdit1()->setValue(2);
    SpinEdit1()->setValue(1);
    QCOMPARE(ComboBox2()->currentIndex(), -1);
    QCOMPARE(ComboBox2()->currentText(), QStringLiteral("Своя"));
}

// With the keyboard focus the difficulty list frames its current row, also on the selection's colour.
void EditDialogTest::theDifficultyListShowsItsFocus()
{
    loadList(kThreeGames);
    list_->select(0);
    open();
    QListWidget* levels = ListBox1();
    const QRect row = levels->visualItemRect(levels->currentItem());
    const QColor frame = levels->palette().color(QPalette::HighlightedText);
    // Only the top pixel line of the current row is scanned for the HighlightedText colour.
    const auto framed = [&] {
        const QImage shown = levels->viewport()->grab().toImage();
        for (int x = row.left(); x <= row.right(); ++x) {
            if (shown.pixelColor(x, row.top()) == frame)
                return true;
        }
        return false;
    };
    BitBtn2()->setFocus();
    QVERIFY(!framed());
    levels->setFocus();
    QVERIFY(framed());
}

// The dialog opens with the focus on "Не Оk": the button must look focused, not merely tinted at its edge.
void EditDialogTest::theFocusedButtonIsClearlyMarked()
{
    open();
    QPushButton* cancel = BitBtn2();
    QVERIFY(cancel->hasFocus());
    const QImage focused = cancel->grab().toImage();
    BitBtn1()->setFocus();
    const QImage unfocused = cancel->grab().toImage();
    // Counts pixels whose summed red, green and blue difference between the focused and unfocused
    // grabs is at least 96.
    int marked = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            const QColor a = focused.pixelColor(x, y);
            const QColor b = unfocused.pixelColor(x, y);
            const int difference =
                std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
            marked += difference >= 96 ? 1 : 0;
        }
    }
    // The count must reach half of width plus height; a button 80 by 24 would need 52 such pixels.
    QVERIFY2(marked >= (focused.width() + focused.height()) / 2, qPrintable(QString::number(marked)));
}

void EditDialogTest::theOpenedGenreListTakesTheBoxColours()
{
    loadList(kThreeGames);
    list_->select(0);
    open();
    QComboBox* genres = ComboBox2();
    const QColor dark(0, 0, 0);
    const QColor green(128, 255, 0);
    // Dark background and green text are set on the box before the popup opens, so the list must
    // take them when it is shown.
    setControlColour(genres, ColourProperty::Background, dark);
    setControlColour(genres, ColourProperty::Text, green);
    genres->showPopup();
    QAbstractItemView* opened = genres->view();
    QTRY_VERIFY(opened->isVisible());
    // A row other than the current one is grabbed, so the selection highlight does not cover its
    // colours.
    const int other = genres->currentIndex() == 0 ? 1 : 0;
    const QImage shown =
        opened->viewport()->grab(opened->visualRect(genres->model()->index(other, 0))).toImage();
    // A pixel 3 from the row's right edge, at half its height, must show the box background.
    QCOMPARE(shown.pixelColor(shown.width() - 3, shown.height() / 2), dark);
    int textPixels = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            textPixels += shown.pixelColor(x, y) == green ? 1 : 0;
    QVERIFY(textPixels > 0);
    genres->hidePopup();
}

// QTEST_MAIN makes the application object and runs the slots; the moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(EditDialogTest)
#include "tst_edit_dialog.moc"
