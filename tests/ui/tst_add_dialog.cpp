/*
 * Drives the add-game dialog the way a user does, with typed keys, clicks and pastes, and checks
 * what reaches the game list, the list file's bytes, the undo history, the message line and
 * whether the main window refuses input. Each test gets a Fixture: a temporary folder whose list
 * file is written from given bytes, a ListDocument reloaded from it, scripted dialogs that answer
 * in place of message boxes, and a shown main window with the dialog over it. A test that needs
 * stored games calls startWith first, which replaces the fixture; open then shows the dialog and
 * waits for its focus. Several tests rely on the dialog keeping its fields between openings.
 */
#include "FileBytes.h"
#include "FindControl.h"
#include "ListDocumentProbe.h"
#include "ScriptedDialogs.h"
#include "Unit6/TForm6.h"
#include "document/ListDocument.h"
#include "list/GameList.h"
#include "list/ListFile.h"
#include "options/ControlColours.h"
#include "widgets/ShadowLabel.h"
#include "widgets/SpinEdit.h"
#include "widgets/WindowInput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The text colour of a ticked alternative box.
const QColor kNavy(0, 0, 128);

// One dialog over a main window, with its list and list file in a fresh folder.
struct Fixture {
    // Members are built in declaration order: the folder exists before the document takes its
    // path, and list and listFile refer into the already built document.
    QTemporaryDir folder;
    ListDocument document{folder.path()};
    GameList& list = ListDocumentProbe::list(document);
    const ListFile& listFile = document.file();
    ScriptedDialogs dialogs;
    QWidget mainWindow;
    // Declared last, so it is destroyed first, while its parent window and the document it uses
    // still exist; the reverse order would have the parent delete it before the unique_ptr does.
    std::unique_ptr<TForm6> form;

    // The bytes go to the primary list path and reload makes the document read them; an empty
    // array gives an empty list.
    explicit Fixture(const QByteArray& listBytes)
    {
        writeFileBytes(listFile.primaryListPath(), listBytes);
        document.reload();
        mainWindow.resize(769, 437);
        mainWindow.show();
        form = std::make_unique<TForm6>(&mainWindow, document, dialogs);
    }

    // Reads the file the document is bound to, the one that adds and undos write.
    QByteArray fileBytes() const { return readFileBytes(listFile.boundListPath()); }
};

// Types text the way a keyboard does, a character at a time, Cyrillic included.
void type(QWidget* widget, const QString& text)
{
    // One key click per QChar, with no key code and the character as text, so the field's input
    // rules see each character as typed input.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// As the user does it: into the field, everything selected, then typed over.
void replaceText(QWidget* widget, const QString& text)
{
    widget->setFocus();
    // Ctrl+A then Delete empties the field first; typing alone would add to what is there.
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Delete);
    type(widget, text);
}

QString airSim()
{
    // The genre entry with a Latin 'c' between its two Cyrillic parts, as the dialog's genre list
    // holds it; findText needs exactly these characters.
    return QStringLiteral("Авиа") + QLatin1Char('c') + QStringLiteral("имулятор");
}

} // namespace

class AddDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Starts each test with an empty list file.
    void init();
    void cleanup();

    void createdAsDesigned();
    void acceptedGameReachesListAndFile();
    void anAddedGameIsRecordedForUndo();
    void duplicateTitleIsRefusedOnTheMessageLine();
    void incompleteFormIsRefusedOnTheMessageLine();
    void cancelKeepsEverything();
    void addResetsTheFormButKeepsTicksAndDiscs();
    void discCountKeepsToItsRange_data();
    void discCountKeepsToItsRange();
    void discArrowsStopAtTheBounds();
    void checkBoxesSwitchAlternatives_data();
    void checkBoxesSwitchAlternatives();
    void refusedCharactersNeverReachTheFile();
    void failedAppendLeavesListAndForm();
    void fullListTakesNoMoreGames();
    void enterInAFieldAndEscapeDoNothing();
    void tabOrder_data();
    void tabOrder();
    void choiceListsAreInputFieldBlue();
    void openedListsTakeTheirBoxColours();
    void checkBoxesStandOnWhite();
    void keyboardFocusShowsFromTheStart();

private:
    void startWith(const QByteArray& listBytes);
    void open();
    // Types a title and chooses a genre and a difficulty, which makes a form that an add accepts.
    void fillComplete(const QString& title);
    void clickAdd();
    // Object name of the control of the dialog that holds the keyboard focus.
    QString focusedControl() const;

    template <typename T> T* find(const char* name) const
    {
        // Always searches the current fixture's dialog, so after startWith it finds the new
        // dialog's controls.
        return findControl<T>(fixture_->form.get(), name);
    }
    QLineEdit* edit(const char* name) const { return find<QLineEdit>(name); }
    QComboBox* combo(const char* name) const { return find<QComboBox>(name); }
    QCheckBox* box(const char* name) const { return find<QCheckBox>(name); }
    // Label4 is the message line that shows why an add is refused.
    QLabel* messageLine() const { return find<QLabel>("Label4"); }
    SpinEdit* discs() const { return find<SpinEdit>("SpinEdit1"); }

    std::unique_ptr<Fixture> fixture_;
};

void AddDialogTest::init()
{
    startWith({});
}

void AddDialogTest::cleanup()
{
    fixture_.reset();
}

void AddDialogTest::startWith(const QByteArray& listBytes)
{
    // The old fixture and its windows go before the new one is built, so only one dialog and one
    // main window exist at a time.
    fixture_.reset();
    fixture_ = std::make_unique<Fixture>(listBytes);
}

// As the main window's add command does it.
void AddDialogTest::open()
{
    fixture_->form->openOverMainWindow();
    fixture_->form->focusTitleField();
    QTRY_COMPARE(QGuiApplication::focusWindow(), fixture_->form->windowHandle());
}

void AddDialogTest::fillComplete(const QString& title)
{
    type(edit("Edit1"), title);
    // findText gives -1 for text that is not there, which would leave the box unchosen and the
    // form incomplete.
    combo("ComboBox1")->setCurrentIndex(combo("ComboBox1")->findText(airSim()));
    combo("ComboBox3")->setCurrentIndex(combo("ComboBox3")->findText(QStringLiteral("Very Hard")));
}

void AddDialogTest::clickAdd()
{
    QTest::mouseClick(find<QPushButton>("BitBtn1"), Qt::LeftButton);
}

QString AddDialogTest::focusedControl() const
{
    QWidget* focused = QApplication::focusWidget();
    // A number field takes the focus in its inner text field.
    while (focused && focused->parentWidget() != fixture_->form.get())
        focused = focused->parentWidget();
    return focused ? focused->objectName() : QString();
}

void AddDialogTest::createdAsDesigned()
{
    auto& form = *fixture_->form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Добваление новой игры"));
    // Equal minimum and maximum sizes fix the window's size.
    QCOMPARE(form.minimumSize(), QSize(502, 210));
    QCOMPARE(form.maximumSize(), QSize(502, 210));

    const QComboBox* genres = combo("ComboBox1");
    QCOMPARE(genres->count(), 20);
    QCOMPARE(genres->itemText(13), QStringLiteral("Стратегия"));
    QCOMPARE(genres->itemText(15), airSim());
    QCOMPARE(genres->findText(QStringLiteral("FPS")), -1);
    const auto items = [](const QComboBox* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->itemText(i));
        return texts;
    };
    QCOMPARE(items(combo("ComboBox2")),
             QStringList({QStringLiteral("Недавно"), QStringLiteral("Давно"), QStringLiteral("Очень давно"),
                          QStringLiteral("Не помню"), QStringLiteral("В прошлом веке")}));
    QCOMPARE(items(combo("ComboBox3")),
             QStringList({QStringLiteral("Very Easy"), QStringLiteral("Easy"), QStringLiteral("Normal"),
                          QStringLiteral("Hard"), QStringLiteral("Very Hard"), QStringLiteral("Hardcore"),
                          QStringLiteral("Nightmare")}));
    for (const char* name : {"ComboBox1", "ComboBox2", "ComboBox3"}) {
        // All three choice lists start with nothing chosen and cannot be typed into.
        QCOMPARE(combo(name)->currentIndex(), -1);
        QVERIFY(!combo(name)->isEditable());
    }

    QCOMPARE(edit("Edit1")->text(), QString());
    QCOMPARE(edit("Edit3")->text(), QStringLiteral("00.00.0000"));
    QCOMPARE(edit("Edit2")->maxLength(), 25);
    // The alternative genre field and the vague date list start hidden; the message line is hidden
    // but already holds the incomplete-form text.
    QVERIFY(edit("Edit2")->isHidden());
    QVERIFY(combo("ComboBox2")->isHidden());
    QCOMPARE(box("CheckBox1")->text(), QStringLiteral("Другой жанр:"));
    QCOMPARE(box("CheckBox2")->text(), QStringLiteral("Другая дата:"));
    QVERIFY(!box("CheckBox1")->isChecked() && !box("CheckBox2")->isChecked());
    QCOMPARE(discs()->value(), 1);
    QCOMPARE(discs()->minimum(), 0);
    QCOMPARE(discs()->maximum(), 50);
    QVERIFY(messageLine()->isHidden());
    QCOMPARE(messageLine()->text(), QStringLiteral("Заполните все поля !"));
    QCOMPARE(find<QPushButton>("BitBtn1")->text(), QStringLiteral("Добавить"));
    QCOMPARE(find<QPushButton>("BitBtn2")->text(), QStringLiteral("Отмена"));
    const char* captions[][2] = {{"RxLabel1", "Название игры:"},
                                 {"RxLabel2", "Жанр игры:"},
                                 {"RxLabel3", "Дата прохождения:"},
                                 {"RxLabel4", "Уровень сложности:"},
                                 {"RxLabel5", "Количество дисков:"}};
    for (const auto& [name, caption] : captions)
        QCOMPARE(find<ShadowLabel>(name)->text(), QString::fromUtf8(caption));
}

void AddDialogTest::acceptedGameReachesListAndFile()
{
    // A record is five CRLF-ended lines: title, genre, difficulty, date and number of discs.
    const QByteArray first = "Abc\r\nRPG\r\nNormal\r\n01.02.2003\r\n2\r\n";
    startWith(first);
    open();
    fillComplete(QStringLiteral("Дом"));
    replaceText(edit("Edit3"), QStringLiteral("07.11.2009"));
    replaceText(discs(), QStringLiteral("3"));
    clickAdd();

    // The new record as file bytes in the file's encoding, appended after the stored one.
    const QByteArray record = "\xC4\xEE\xEC\r\n"
                              "\xC0\xE2\xE8\xE0"
                              "c\xE8\xEC\xF3\xEB\xFF\xF2\xEE\xF0\r\n"
                              "Very Hard\r\n07.11.2009\r\n3\r\n";
    QCOMPARE(fixture_->fileBytes(), first + record);
    auto& list = fixture_->list;
    QCOMPARE(list.count(), std::size_t{2});
    // Positions count from 1, so the second game is at position 2.
    QCOMPARE(list.position(1), std::size_t{2});
    const GameFields stored = {"\xC4\xEE\xEC",
                               "\xC0\xE2\xE8\xE0"
                               "c\xE8\xEC\xF3\xEB\xFF\xF2\xEE\xF0",
                               "Very Hard", "07.11.2009", "3"};
    QVERIFY(list.game(1).fields == stored);
    // After an accepted add the dialog is hidden, the main window takes input again and no message
    // box was shown.
    QVERIFY(!fixture_->form->isVisible());
    QVERIFY(!WindowInput::isRefused(&fixture_->mainWindow));
    QCOMPARE(fixture_->dialogs.shown.size(), std::size_t{0});
}

void AddDialogTest::anAddedGameIsRecordedForUndo()
{
    const QByteArray first = "Abc\r\nRPG\r\nNormal\r\n01.02.2003\r\n2\r\n";
    startWith(first);
    ListDocument& history = fixture_->document;
    open();
    fillComplete(QStringLiteral("Дом"));
    clickAdd();
    const QByteArray added = fixture_->fileBytes();
    QCOMPARE(fixture_->list.count(), std::size_t{2});
    QVERIFY(history.canUndo());

    // Undo removes the game and rewrites the file to its old bytes; redo restores the exact bytes
    // of the add.
    QVERIFY(history.undo());
    QCOMPARE(fixture_->list.count(), std::size_t{1});
    QCOMPARE(fixture_->fileBytes(), first);
    QVERIFY(history.redo());
    QCOMPARE(fixture_->list.count(), std::size_t{2});
    QCOMPARE(fixture_->fileBytes(), added);

    // A refused add records nothing.
    QVERIFY(history.undo());
    open();
    // "abc" is refused as a duplicate of the stored "Abc".
    fillComplete(QStringLiteral("abc"));
    clickAdd();
    QVERIFY(!history.canUndo());
}

void AddDialogTest::duplicateTitleIsRefusedOnTheMessageLine()
{
    const QByteArray stored = "DOOM\r\nAction\r\nHard\r\n00.00.0000\r\n1\r\n";
    startWith(stored);
    open();
    // "doom" matches the stored "DOOM" although the case differs; the list and file stay
    // unchanged, the dialog stays open and the main window still refuses input.
    fillComplete(QStringLiteral("doom"));
    clickAdd();
    QVERIFY(messageLine()->isVisible());
    QCOMPARE(messageLine()->text(), QStringLiteral("Игра уже присутствует в списке."));
    QCOMPARE(fixture_->list.count(), std::size_t{1});
    QCOMPARE(fixture_->fileBytes(), stored);
    QVERIFY(fixture_->form->isVisible());
    QVERIFY(WindowInput::isRefused(&fixture_->mainWindow));

    // Typing " 2" makes "doom 2", a different title, so the add goes in and the message line hides
    // again.
    type(edit("Edit1"), QStringLiteral(" 2"));
    clickAdd();
    QCOMPARE(fixture_->list.count(), std::size_t{2});
    QVERIFY(messageLine()->isHidden());
}

void AddDialogTest::incompleteFormIsRefusedOnTheMessageLine()
{
    open();
    // An untouched form is refused on the message line.
    clickAdd();
    QVERIFY(messageLine()->isVisible());
    QCOMPARE(messageLine()->text(), QStringLiteral("Заполните все поля !"));

    // Each missing piece in turn keeps the form refused.
    fillComplete(QStringLiteral("Quake"));
    // Taking away the difficulty alone keeps the form refused.
    combo("ComboBox3")->setCurrentIndex(-1);
    clickAdd();
    // The date field's empty mask with a difficulty chosen is refused as well.
    replaceText(edit("Edit3"), QStringLiteral("  .  .    "));
    combo("ComboBox3")->setCurrentIndex(0);
    clickAdd();
    QCOMPARE(messageLine()->text(), QStringLiteral("Заполните все поля !"));
    QCOMPARE(fixture_->list.count(), std::size_t{0});
    QCOMPARE(fixture_->fileBytes(), QByteArray());

    // A vague date makes the blanked date field good enough, though it is not the one stored.
    combo("ComboBox2")->setCurrentIndex(0);
    clickAdd();
    QCOMPARE(fixture_->list.count(), std::size_t{1});
    // The date stored is the blank mask text from the date field.
    QCOMPARE(Text(fixture_->list.field(0, Field::Date)), Text("  .  .    "));
}

void AddDialogTest::cancelKeepsEverything()
{
    open();
    type(edit("Edit1"), QStringLiteral("Half"));
    combo("ComboBox3")->setCurrentIndex(2);
    // A refused add shows the message line, which must still show when the dialog is reopened.
    clickAdd();
    QTest::mouseClick(box("CheckBox1"), Qt::LeftButton);
    type(edit("Edit2"), QStringLiteral("Sim"));
    replaceText(discs(), QStringLiteral("7"));
    // Cancel hides the dialog and gives input back to the main window but clears nothing.
    QTest::mouseClick(find<QPushButton>("BitBtn2"), Qt::LeftButton);
    QVERIFY(!fixture_->form->isVisible());
    QVERIFY(!WindowInput::isRefused(&fixture_->mainWindow));

    // Reopening shows the title, difficulty, ticked genre box with its field and text, disabled
    // genre list and 7 discs just as they were left.
    open();
    QCOMPARE(edit("Edit1")->text(), QStringLiteral("Half"));
    QCOMPARE(combo("ComboBox3")->currentIndex(), 2);
    QVERIFY(box("CheckBox1")->isChecked());
    QVERIFY(edit("Edit2")->isVisible());
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("Sim"));
    QVERIFY(!combo("ComboBox1")->isEnabled());
    QCOMPARE(discs()->value(), 7);
    QVERIFY(messageLine()->isVisible());
    QCOMPARE(messageLine()->text(), QStringLiteral("Заполните все поля !"));
    QCOMPARE(fixture_->fileBytes(), QByteArray());

    // The title bar's close button closes it the same way.
    fixture_->form->close();
    QVERIFY(!WindowInput::isRefused(&fixture_->mainWindow));
    QCOMPARE(edit("Edit1")->text(), QStringLiteral("Half"));
}

void AddDialogTest::addResetsTheFormButKeepsTicksAndDiscs()
{
    open();
    fillComplete(QStringLiteral("Myst"));
    QTest::mouseClick(box("CheckBox1"), Qt::LeftButton);
    type(edit("Edit2"), QStringLiteral("Puzzle"));
    QTest::mouseClick(box("CheckBox2"), Qt::LeftButton);
    combo("ComboBox2")->setCurrentIndex(3);
    replaceText(discs(), QStringLiteral("5"));
    clickAdd();
    // With both boxes ticked the genre comes from the typed field and the date from the vague date
    // list's fourth entry, with 5 discs.
    QCOMPARE(fixture_->fileBytes(),
             QByteArray("Myst\r\nPuzzle\r\nVery Hard\r\n\xCD\xE5 \xEF\xEE\xEC\xED\xFE\r\n5\r\n"));

    open();
    // After an add the text fields and choices are cleared, but the ticks, which fields they show
    // or disable, and the disc count stay.
    QCOMPARE(edit("Edit1")->text(), QString());
    QCOMPARE(edit("Edit2")->text(), QString());
    QCOMPARE(edit("Edit3")->text(), QStringLiteral("00.00.0000"));
    for (const char* name : {"ComboBox1", "ComboBox2", "ComboBox3"})
        QCOMPARE(combo(name)->currentIndex(), -1);
    QVERIFY(box("CheckBox1")->isChecked() && box("CheckBox2")->isChecked());
    QVERIFY(edit("Edit2")->isVisible() && combo("ComboBox2")->isVisible());
    QVERIFY(!combo("ComboBox1")->isEnabled() && !edit("Edit3")->isEnabled());
    QCOMPARE(discs()->value(), 5);
    QVERIFY(messageLine()->isHidden());
}

void AddDialogTest::discCountKeepsToItsRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("inside") << QStringLiteral("12") << QStringLiteral("12");
    // Above 50 is brought down to 50.
    QTest::newRow("above") << QStringLiteral("75") << QStringLiteral("50");
    QTest::newRow("upper bound") << QStringLiteral("50") << QStringLiteral("50");
    // A leading zero is dropped once the field takes its value.
    QTest::newRow("leading zero") << QStringLiteral("07") << QStringLiteral("7");
    // An emptied field, a lone minus sign and a negative number all become 0.
    QTest::newRow("emptied") << QString() << QStringLiteral("0");
    QTest::newRow("minus sign") << QStringLiteral("-") << QStringLiteral("0");
    QTest::newRow("negative") << QStringLiteral("-5") << QStringLiteral("0");
}

void AddDialogTest::discCountKeepsToItsRange()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    open();
    fillComplete(QStringLiteral("Disc"));
    replaceText(discs(), typed);
    // At most two characters survive typing; every typed value here has two or fewer, so the field
    // shows it unchanged until it loses the focus.
    QCOMPARE(discs()->text(), typed.left(2));
    // Pressing the button takes the focus from the field before the button acts.
    clickAdd();
    // After the add the field shows the brought-in value, and the list and the file's last line
    // hold it, for example "75" becomes "50" and the file ends in "\r\n50\r\n".
    QCOMPARE(discs()->text(), shown);
    QCOMPARE(Text(fixture_->list.field(0, Field::Discs)), shown.toStdString());
    QVERIFY(fixture_->fileBytes().endsWith(QByteArray("\r\n" + shown.toLatin1() + "\r\n")));
}

void AddDialogTest::discArrowsStopAtTheBounds()
{
    open();
    discs()->setFocus();
    replaceText(discs(), QStringLiteral("49"));
    // Up from 49 twice stops at 50, and Down from 1 twice stops at 0.
    QTest::keyClick(discs(), Qt::Key_Up);
    QTest::keyClick(discs(), Qt::Key_Up);
    QCOMPARE(discs()->value(), 50);
    replaceText(discs(), QStringLiteral("1"));
    QTest::keyClick(discs(), Qt::Key_Down);
    QTest::keyClick(discs(), Qt::Key_Down);
    QCOMPARE(discs()->value(), 0);
}

void AddDialogTest::checkBoxesSwitchAlternatives_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // CheckBox1 switches from the genre list to the typed genre; CheckBox2 switches from the date
    // field to the vague date list.
    QTest::newRow("genre") << QStringLiteral("CheckBox1") << QStringLiteral("ComboBox1")
                           << QStringLiteral("Edit2");
    QTest::newRow("date") << QStringLiteral("CheckBox2") << QStringLiteral("Edit3")
                          << QStringLiteral("ComboBox2");
}

void AddDialogTest::checkBoxesSwitchAlternatives()
{
    QFETCH(QString, box);
    QFETCH(QString, first);
    QFETCH(QString, second);
    auto* form = fixture_->form.get();
    // Looked up from the data's names and verified, so a wrong name fails here rather than
    // crashing later.
    auto* tick = form->findChild<QCheckBox*>(box);
    auto* firstField = form->findChild<QWidget*>(first);
    auto* secondField = form->findChild<QWidget*>(second);
    QVERIFY(tick && firstField && secondField);
    open();

    // Ticking shows the second field, disables the first while leaving it visible, moves the focus
    // to the second field and colours the box's text navy; unticking reverses all four.
    QTest::mouseClick(tick, Qt::LeftButton);
    QVERIFY(tick->isChecked());
    QVERIFY(secondField->isVisible());
    QVERIFY(!firstField->isEnabled());
    QVERIFY(firstField->isVisible());
    QCOMPARE(focusedControl(), second);
    QCOMPARE(tick->palette().color(QPalette::WindowText), kNavy);

    QTest::mouseClick(tick, Qt::LeftButton);
    QVERIFY(!tick->isChecked());
    QVERIFY(secondField->isHidden());
    QVERIFY(firstField->isEnabled());
    QCOMPARE(focusedControl(), first);
    QCOMPARE(tick->palette().color(QPalette::WindowText), QColor(Qt::black));
}

void AddDialogTest::refusedCharactersNeverReachTheFile()
{
    open();
    auto* title = edit("Edit1");
    type(title, QStringLiteral("Ab"));
    // Both characters are refused, so the title stays "Ab".
    type(title, QStringLiteral("中ß"));
    QCOMPARE(title->text(), QStringLiteral("Ab"));

    // A paste with a line break or a SUB byte is refused whole; one the file can hold goes in.
    auto* clipboard = QGuiApplication::clipboard();
    for (const QString& refused : {QStringLiteral("x\r\ny"), QStringLiteral("x\ny"), QStringLiteral("x\x1Ay"),
                                   QStringLiteral("x\ty"), QStringLiteral("x€☃")}) {
        clipboard->setText(refused);
        // Makes sure the clipboard really holds the text, so a refused paste is not confused with
        // an empty clipboard.
        QCOMPARE(clipboard->text(), refused);
        // "x€☃" is refused whole although € alone is taken by the next paste: one character the
        // file cannot hold refuses the whole paste.
        QTest::keyClick(title, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(title->text(), QStringLiteral("Ab"));
    }
    clipboard->setText(QStringLiteral("c€"));
    QTest::keyClick(title, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(title->text(), QStringLiteral("Abc€"));

    QTest::mouseClick(box("CheckBox1"), Qt::LeftButton);
    // The character that cannot be stored is dropped while the rest of the typed text stays.
    type(edit("Edit2"), QStringLiteral("R\u00A0中P"));
    replaceText(edit("Edit3"), QStringLiteral("1.1.✓2000"));
    combo("ComboBox3")->setCurrentIndex(0);
    clickAdd();
    // Only the kept characters reach the file, and the disc count is still its default 1.
    QCOMPARE(fixture_->fileBytes(), QByteArray("Abc\x88\r\nR\xA0P\r\nVery Easy\r\n1.1.2000\r\n1\r\n"));
}

void AddDialogTest::failedAppendLeavesListAndForm()
{
    const QByteArray stored = "Abc\r\nRPG\r\nNormal\r\n01.02.2003\r\n2\r\n";
    startWith(stored);
    open();
    // An empty form is refused first, so the message line is showing before the failed add.
    clickAdd();
    QVERIFY(messageLine()->isVisible());
    // The bound file is removed before the add, so writing the new game must fail.
    QVERIFY(QFile::remove(fixture_->listFile.boundListPath()));
    // Another program removed the file, and puts it back later; the user chooses to write both times.
    fixture_->dialogs.changedFileAnswers = {ChangedFileAnswer::WriteOver, ChangedFileAnswer::WriteOver};
    fillComplete(QStringLiteral("Lost"));
    clickAdd();

    // The failure shows one error naming the list file; the list keeps one game, no file is made,
    // and the dialog keeps its fields with the message line hidden.
    QCOMPARE(fixture_->dialogs.count(ScriptedDialogs::Kind::Error), 1);
    QVERIFY(fixture_->dialogs.last(ScriptedDialogs::Kind::Error)->text.contains(QStringLiteral("Data.sav")));
    QCOMPARE(fixture_->list.count(), std::size_t{1});
    QVERIFY(!QFile::exists(fixture_->listFile.boundListPath()));
    QVERIFY(fixture_->form->isVisible());
    QVERIFY(WindowInput::isRefused(&fixture_->mainWindow));
    QCOMPARE(edit("Edit1")->text(), QStringLiteral("Lost"));
    QVERIFY(combo("ComboBox1")->currentIndex() >= 0);
    QVERIFY(messageLine()->isHidden());

    // Once the file is back the same form goes in.
    QVERIFY(writeFileBytes(fixture_->listFile.boundListPath(), stored));
    clickAdd();
    // Each of the two adds met a changed file and used one scripted WriteOver answer.
    QCOMPARE(fixture_->dialogs.count(ScriptedDialogs::Kind::ChangedFile), 2);
    QCOMPARE(fixture_->list.count(), std::size_t{2});
    // The second add writes the stored record followed by the new one.
    QVERIFY(fixture_->fileBytes().startsWith(QByteArray(stored + "Lost\r\n")));
}

void AddDialogTest::fullListTakesNoMoreGames()
{
    GameStore games;
    // Fills the list up to one game below kMaxGames, with positions from 1.
    for (std::size_t i = 0; i + 1 < GameList::kMaxGames; ++i)
        games.append(i + 1, {"Game " + std::to_string(i), "RPG", "Normal", "00.00.0000", "1"});
    fixture_->list.replaceAll(std::move(games));

    open();
    fillComplete(QStringLiteral("Last"));
    clickAdd();
    QCOMPARE(fixture_->list.count(), GameList::kMaxGames);
    // The add that fills the list is the last game, at position kMaxGames.
    QCOMPARE(fixture_->list.position(GameList::kMaxGames - 1), GameList::kMaxGames);
    const QByteArray written = fixture_->fileBytes();
    QVERIFY(written.startsWith("Last\r\n"));

    open();
    fillComplete(QStringLiteral("One more"));
    clickAdd();
    // One more game is refused on the message line, and neither the list nor the file changes.
    QVERIFY(messageLine()->isVisible());
    QCOMPARE(messageLine()->text(), QStringLiteral("Список заполнен: в нём уже 65535 игр."));
    QCOMPARE(fixture_->list.count(), GameList::kMaxGames);
    QCOMPARE(fixture_->fileBytes(), written);
    QVERIFY(fixture_->form->isVisible());
}

// Enter presses only the button that has the focus: in a field it adds nothing. Escape closes nothing.
void AddDialogTest::enterInAFieldAndEscapeDoNothing()
{
    open();
    fillComplete(QStringLiteral("Keys"));
    // The buttons get only Escape; Enter on a focused button would press it and add or cancel.
    const std::pair<const char*, std::vector<Qt::Key>> presses[] = {
        {"Edit1", {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}},
        {"BitBtn1", {Qt::Key_Escape}},
        {"BitBtn2", {Qt::Key_Escape}}};
    for (const auto& [name, keys] : presses) {
        auto* control = find<QWidget>(name);
        control->setFocus();
        for (const Qt::Key key : keys)
            QTest::keyClick(control, key);
    }
    QVERIFY(fixture_->form->isVisible());
    QCOMPARE(fixture_->list.count(), std::size_t{0});
    QCOMPARE(fixture_->fileBytes(), QByteArray());
}

void AddDialogTest::tabOrder_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QStringList>("order");
    // Each Tab from the title field; the hidden fields are skipped, and after the buttons the
    // focus reaches the date field and then the title field again.
    QTest::newRow("first alternatives")
        << false
        << QStringList{QStringLiteral("ComboBox1"), QStringLiteral("CheckBox1"), QStringLiteral("CheckBox2"),
                       QStringLiteral("ComboBox3"), QStringLiteral("SpinEdit1"), QStringLiteral("BitBtn1"),
                       QStringLiteral("BitBtn2"),   QStringLiteral("Edit3"),     QStringLiteral("Edit1")};
    // With both boxes ticked, the disabled genre list and date field are skipped, and the two
    // alternative fields follow their boxes.
    QTest::newRow("second alternatives")
        << true
        << QStringList{QStringLiteral("CheckBox1"), QStringLiteral("Edit2"),     QStringLiteral("CheckBox2"),
                       QStringLiteral("ComboBox2"), QStringLiteral("ComboBox3"), QStringLiteral("SpinEdit1"),
                       QStringLiteral("BitBtn1"),   QStringLiteral("BitBtn2"),   QStringLiteral("Edit1")};
}

void AddDialogTest::tabOrder()
{
    QFETCH(bool, ticked);
    QFETCH(QStringList, order);
    // Ticks are set before open, so the dialog opens with its second alternatives already shown.
    box("CheckBox1")->setChecked(ticked);
    box("CheckBox2")->setChecked(ticked);
    open();
    QCOMPARE(focusedControl(), QStringLiteral("Edit1"));
    QStringList visited;
    for (qsizetype i = 0; i < order.size(); ++i) {
        // Keys go to whichever widget holds the focus, which for a number field is its inner text
        // field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(focusedControl());
    }
    QCOMPARE(visited, order);
}

// The genre and difficulty lists have the light blue of the input fields, not a button's shading.
void AddDialogTest::choiceListsAreInputFieldBlue()
{
    open();
    const QColor fieldBlue(184, 208, 240);
    for (const char* name : {"ComboBox1", "ComboBox3"}) {
        QComboBox* list = combo(name);
        const QImage shown = list->grab().toImage();
        // Sampled 6 pixels in from the left and at the middle, both at half height, in each choice
        // list and then in the title field.
        for (const QPoint at : {QPoint(6, list->height() / 2), QPoint(list->width() / 2, list->height() / 2)})
            QCOMPARE(shown.pixelColor(at), fieldBlue);
    }
    QCOMPARE(edit("Edit1")->grab().toImage().pixelColor(6, edit("Edit1")->height() / 2), fieldBlue);
}

// A style opens a pick-only list as a menu in the menu's colours; here it opens in the colours of its box,
// in the designed look and in a dark scheme alike.
void AddDialogTest::openedListsTakeTheirBoxColours()
{
    open();
    const QColor dark(0, 0, 0);
    const QColor yellow(254, 222, 1);
    for (const char* name : {"ComboBox1", "ComboBox3"}) {
        QComboBox* list = combo(name);
        // A dark background with yellow text checks that the opened list follows the box's own
        // colours, not only the designed ones.
        setControlColour(list, ColourProperty::Background, dark);
        setControlColour(list, ColourProperty::Text, yellow);
        list->setCurrentIndex(0);
        list->showPopup();
        QAbstractItemView* opened = list->view();
        QTRY_VERIFY(opened->isVisible());
        // The second row: neither the current item nor under the mouse.
        const QRect row = opened->visualRect(list->model()->index(1, 0));
        const QImage shown = opened->viewport()->grab(row).toImage();
        // Three pixels in from the row's right end lies past any text, so it shows the list's
        // background.
        QCOMPARE(shown.pixelColor(shown.width() - 3, shown.height() / 2), dark);
        int textPixels = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                textPixels += shown.pixelColor(x, y) == yellow ? 1 : 0;
        QVERIFY2(textPixels > 0, name);
        // The list is closed and waited for before the next box opens its own.
        list->hidePopup();
        QTRY_VERIFY(!opened->isVisible());
    }
}

// The tick boxes have a white ground of their own over the dialog's picture.
void AddDialogTest::checkBoxesStandOnWhite()
{
    open();
    for (const char* name : {"CheckBox1", "CheckBox2"}) {
        QCheckBox* tick = box(name);
        const QImage shown = tick->grab().toImage();
        // Two pixels from the right edge, one down from the top, lies in the box's own background.
        QCOMPARE(shown.pixelColor(shown.width() - 2, 1), QColor(Qt::white));
    }
}

// The style draws the focus of buttons and lists only in windows where the keyboard has moved it; in the
// entry dialogs it shows from the start.
void AddDialogTest::keyboardFocusShowsFromTheStart()
{
    open();
    // The dialog already counts as one where the keyboard moved the focus, so the focus frame is
    // drawn at once.
    QVERIFY(fixture_->form->testAttribute(Qt::WA_KeyboardFocusChange));
    QPushButton* add = find<QPushButton>("BitBtn1");
    const QImage unfocused = add->grab().toImage();
    add->setFocus();
    QVERIFY(add->hasFocus());
    // The button looks different once focused, so its focus frame is drawn without any keyboard
    // moves.
    QVERIFY(add->grab().toImage() != unfocused);
}

// The class is declared in this file, so its moc output is included here for Q_OBJECT to link.
QTEST_MAIN(AddDialogTest)
#include "tst_add_dialog.moc"
