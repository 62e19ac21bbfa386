/*
 * Checks the CSV export and import items of TForm1's data menu. Each case writes Data.sav into a
 * fresh temporary folder, and start builds and shows the window over it. Items are triggered by
 * object name. ScriptedDialogs answers file, yes/no and changed-file dialogs from its lists in
 * order and records each dialog shown. Results are read back from those records, from the bytes
 * the list writes into Data.sav and from the row count of the list view.
 */
#include "FileBytes.h"
#include "FindControl.h"
#include "ListWrites.h"
#include "ScriptedDialogs.h"
#include "Unit1/TForm1.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// One game as five CRLF-ended lines: title, genre, difficulty, date, discs. For example,
// record("Doom") gives "Doom\r\nRPG\r\nNormal\r\n01.01.2000\r\n1\r\n"; concatenated records make a
// list of several games.
QByteArray record(const QByteArray& title, const QByteArray& genre = "RPG")
{
    return title + "\r\n" + genre + "\r\nNormal\r\n01.01.2000\r\n1\r\n";
}

const QByteArray kMark = "\xEF\xBB\xBF";
const QByteArray kHeader = QStringLiteral("Игра,Жанр,Сложность,Дата,CD\r\n").toUtf8();

} // namespace

// "Экспорт в CSV…" and "Импорт из CSV…" of the main window's "&Данные" menu.
class CsvCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theItemsComeLastInTheDataMenuWithPictures();
    void exportWritesTheListShownInItsOrder();
    void importTellsWhatComesAndAddsOnlyAfterYes_data();
    void importTellsWhatComesAndAddsOnlyAfterYes();
    void importWithNothingToAddOnlyTells();
    void importTellsAMissingColumnAndLeavesItEmptyOnlyAfterYes_data();
    void importTellsAMissingColumnAndLeavesItEmptyOnlyAfterYes();
    void importNamesTheDatesASpreadsheetMayHaveChangedAndTakesThemAsTheyAre();
    void importIntoAnEmptyListEnablesTheGameCommands();
    void aFailedAppendIsReportedAndTheListKept();

private:
    void start(const QByteArray& dataSav);
    QString path(const char* name) const { return folder->filePath(QLatin1String(name)); }
    QAction* item(const char* name) { return findControl<QAction>(window.get(), name); }
    int rows() const { return window->listView()->model()->rowCount(); }

    std::unique_ptr<QTemporaryDir> folder;
    ScriptedDialogs dialogs;
    // cleanup resets window before folder, so the window is gone before its folder is removed.
    std::unique_ptr<TForm1> window;
};

void CsvCommandsTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    dialogs = ScriptedDialogs();
}

void CsvCommandsTest::cleanup()
{
    window.reset();
    folder.reset();
}

void CsvCommandsTest::start(const QByteArray& dataSav)
{
    // Must run before any item lookup, since the window is created here; empty bytes give an empty
    // list.
    QVERIFY(writeFileBytes(path("Data.sav"), dataSav));
    window = std::make_unique<TForm1>(dialogs, folder->path());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void CsvCommandsTest::theItemsComeLastInTheDataMenuWithPictures()
{
    start({});
    const QList<QAction*> items = findControl<QMenu>(window.get(), "N24")->actions();
    QStringList names;
    for (const QAction* action : items)
        names << action->objectName();
    // The two CSV items must follow the four existing items, in this order.
    QCOMPARE(names,
             (QStringList{QStringLiteral("N20"), QStringLiteral("N21"), QStringLiteral("N22"),
                          QStringLiteral("N23"), QStringLiteral("ExportCsv"), QStringLiteral("ImportCsv")}));
    QCOMPARE(item("ExportCsv")->text(), QStringLiteral("Экспорт в CSV…"));
    QCOMPARE(item("ImportCsv")->text(), QStringLiteral("Импорт из CSV…"));
    for (const char* name : {"ExportCsv", "ImportCsv"}) {
        QVERIFY(!item(name)->icon().isNull());
        QVERIFY(item(name)->isEnabled());
        QVERIFY(item(name)->shortcut().isEmpty());
    }
}

void CsvCommandsTest::exportWritesTheListShownInItsOrder()
{
    // The second title holds a comma and quotes, so the export must quote the field and double the
    // inner quotes. The third title is raw bytes in the list file and is expected back in UTF-8.
    start(record("Quake", "FPS") + record("Doom, \"Ultimate\"") + record("\xC4\xEE\xEC"));
    item("N28")->trigger(); // sorted by title: the file keeps its order, the export follows the list shown
    dialogs.fileAnswers = {path("out.csv")};
    item("ExportCsv")->trigger();

    const ScriptedDialogs::Shown* asked = dialogs.last(ScriptedDialogs::Kind::SaveFile);
    QVERIFY(asked);
    QCOMPARE(asked->file.title, QStringLiteral("Экспорт в CSV"));
    QCOMPARE(asked->file.proposedName, QStringLiteral("gamelist.csv"));
    QCOMPARE(asked->file.defaultSuffix, QStringLiteral("csv"));
    // Lines follow the list as shown, not the file (Quake comes first there); fields are
    // comma-separated and lines end in CRLF.
    QCOMPARE(readFileBytes(path("out.csv")),
             kMark + kHeader + "\"Doom, \"\"Ultimate\"\"\",RPG,Normal,01.01.2000,1\r\n" +
                 "Quake,FPS,Normal,01.01.2000,1\r\n" + QStringLiteral("Дом").toUtf8() +
                 ",RPG,Normal,01.01.2000,1\r\n");
    QCOMPARE(dialogs.count(ScriptedDialogs::Kind::Error), 0);

    // The next export offers the file chosen last.
    dialogs.fileAnswers = {QString()};
    item("ExportCsv")->trigger();
    QCOMPARE(dialogs.last(ScriptedDialogs::Kind::SaveFile)->file.proposedName, path("out.csv"));
}

void CsvCommandsTest::importTellsWhatComesAndAddsOnlyAfterYes_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void CsvCommandsTest::importTellsWhatComesAndAddsOnlyAfterYes()
{
    QFETCH(bool, answer);
    const QByteArray before = record("Doom");
    start(before);
    QVERIFY(
        writeFileBytes(path("in.csv"), QStringLiteral("Жанр;Игра\r\nFPS;DOOM\r\nFPS;Quake\r\nRPG;quake\r\n"
                                                      "RPG;日本\r\nQuest;\"Сталкер\"\r\n")
                                           .toUtf8()));
    dialogs.fileAnswers = {path("in.csv")};
    dialogs.yesNoAnswers = {answer};
    item("ImportCsv")->trigger();

    QCOMPARE(dialogs.last(ScriptedDialogs::Kind::OpenFile)->file.title, QStringLiteral("Импорт из CSV"));
    const ScriptedDialogs::Shown* question = dialogs.last(ScriptedDialogs::Kind::YesNo);
    QVERIFY(question);
    QCOMPARE(question->caption, QStringLiteral("Импорт из CSV"));
    for (const QString& part : {QStringLiteral("будет добавлено игр: 2"), QStringLiteral("пропущено: 3"),
                                QStringLiteral("«DOOM» — такая игра уже есть в списке"),
                                QStringLiteral("«quake» — название повторяется"),
                                QStringLiteral("«日本» — символ, которого нет в кодировке Windows-1251")})
        QVERIFY2(question->text.contains(part), qPrintable(question->text));

    // The file names no difficulty, date or discs: those fields stay empty.
    const QByteArray after =
        before + "Quake\r\nFPS\r\n\r\n\r\n\r\n" + "\xD1\xF2\xE0\xEB\xEA\xE5\xF0\r\nQuest\r\n\r\n\r\n\r\n";
    // On no, Data.sav keeps exactly the original record.
    QCOMPARE(writtenListBytes(*window, path("Data.sav")), answer ? after : before);
    QCOMPARE(rows(), answer ? 3 : 1);
    if (answer) {
        // Row index 2 is the third game: its first column shows its number 3, and its second shows
        // the title without quotes.
        QCOMPARE(window->listView()->model()->index(2, 0).data().toString(), QStringLiteral("3"));
        QCOMPARE(window->listView()->model()->index(2, 1).data().toString(), QStringLiteral("Сталкер"));
    }
    QCOMPARE(dialogs.count(ScriptedDialogs::Kind::Error), 0);
}

void CsvCommandsTest::importNamesTheDatesASpreadsheetMayHaveChangedAndTakesThemAsTheyAre()
{
    const QByteArray before = record("Doom");
    start(before);
    // A two-digit year and a bare number stand in the date column; both must be named in the
    // question and stored unchanged.
    QVERIFY(writeFileBytes(path("in.csv"), "Quake,FPS,Normal,16.11.04,1\r\nThief,RPG,Hard,40652,2\r\n"));
    dialogs.fileAnswers = {path("in.csv")};
    dialogs.yesNoAnswers = {true};
    item("ImportCsv")->trigger();

    const ScriptedDialogs::Shown* question = dialogs.last(ScriptedDialogs::Kind::YesNo);
    QVERIFY(question);
    // Nothing is stored otherwise than the file has it: a plain question.
    QCOMPARE(question->icon, MessageIcon::Question);
    for (const QString& part : {QStringLiteral("программа электронных таблиц"),
                                QStringLiteral("«Quake» — 16.11.04"), QStringLiteral("«Thief» — 40652")})
        QVERIFY2(question->text.contains(part), qPrintable(question->text));
    QCOMPARE(writtenListBytes(*window, path("Data.sav")),
             before + "Quake\r\nFPS\r\nNormal\r\n16.11.04\r\n1\r\nThief\r\nRPG\r\nHard\r\n40652\r\n2\r\n");
}

void CsvCommandsTest::importTellsAMissingColumnAndLeavesItEmptyOnlyAfterYes_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<bool>("answer");
    // With a header the columns are known by their names; without one by what they hold, so that the date
    // stays a date.
    const QByteArray named = "sep=;\r\nName;Genre;Date;CD\r\nQuake;FPS;22.06.1996;1\r\n";
    const QByteArray unnamed = "Quake,FPS,22.06.1996,1\r\n";
    QTest::newRow("header, yes") << named << true;
    QTest::newRow("header, no") << named << false;
    QTest::newRow("no header, yes") << unnamed << true;
    QTest::newRow("no header, no") << unnamed << false;
}

void CsvCommandsTest::importTellsAMissingColumnAndLeavesItEmptyOnlyAfterYes()
{
    QFETCH(QByteArray, csv);
    QFETCH(bool, answer);
    const QByteArray before = record("Doom");
    start(before);
    QVERIFY(writeFileBytes(path("in.csv"), csv));
    dialogs.fileAnswers = {path("in.csv")};
    dialogs.yesNoAnswers = {answer};
    item("ImportCsv")->trigger();

    const ScriptedDialogs::Shown* question = dialogs.last(ScriptedDialogs::Kind::YesNo);
    QVERIFY(question);
    for (const QString& part :
         {QStringLiteral("будет добавлено игр: 1,\nпропущено: 0."),
          QStringLiteral("В файле нет колонки «Сложность»: у всех игр это поле останется пустым."),
          QStringLiteral("Добавить игры в список?")})
        QVERIFY2(question->text.contains(part), qPrintable(question->text));
    QCOMPARE(question->icon, MessageIcon::Warning);
    QCOMPARE(writtenListBytes(*window, path("Data.sav")),
             answer ? before + "Quake\r\nFPS\r\n\r\n22.06.1996\r\n1\r\n" : before);
    QCOMPARE(rows(), answer ? 2 : 1);
    QCOMPARE(dialogs.count(ScriptedDialogs::Kind::Error), 0);
}

void CsvCommandsTest::importWithNothingToAddOnlyTells()
{
    start(record("Doom"));
    // The only row repeats the existing game, so nothing can be added: a Tell is shown, no
    // question is asked and the file is unchanged.
    QVERIFY(writeFileBytes(path("in.csv"), "Doom\r\n"));
    dialogs.fileAnswers = {path("in.csv")};
    item("ImportCsv")->trigger();
    QCOMPARE(dialogs.count(ScriptedDialogs::Kind::YesNo), 0);
    const ScriptedDialogs::Shown* told = dialogs.last(ScriptedDialogs::Kind::Tell);
    QVERIFY(told);
    QVERIFY(told->text.contains(QStringLiteral("будет добавлено игр: 0")));
    QCOMPARE(writtenListBytes(*window, path("Data.sav")), record("Doom"));
}

void CsvCommandsTest::importIntoAnEmptyListEnablesTheGameCommands()
{
    start({});
    // The button is disabled while the list is empty; the import must enable it along with the
    // other game commands.
    QVERIFY(!findControl<QPushButton>(window.get(), "BitBtn1")->isEnabled());
    QVERIFY(writeFileBytes(path("in.csv"), kMark + kHeader + "A,RPG,Normal,,1\r\nB,RPG,Normal,,2\r\n"));
    dialogs.fileAnswers = {path("in.csv")};
    dialogs.yesNoAnswers = {true};
    item("ImportCsv")->trigger();
    QCOMPARE(rows(), 2);
    for (const char* name : {"BitBtn1", "BitBtn4"})
        QVERIFY(findControl<QPushButton>(window.get(), name)->isEnabled());
    for (const char* name : {"N14", "N6", "N7", "N13", "N8"})
        QVERIFY(item(name)->isEnabled());
}

void CsvCommandsTest::aFailedAppendIsReportedAndTheListKept()
{
    start(record("Doom"));
    QVERIFY(writeFileBytes(path("in.csv"), "Quake\r\n"));
    dialogs.fileAnswers = {path("in.csv")};
    dialogs.yesNoAnswers = {true};
    // Data.sav is removed after the window loaded it, so the import meets a changed list file and
    // gets WriteOver as its scripted answer.
    QVERIFY(QFile::remove(path("Data.sav")));
    // Another program removed the list file; the user chooses to write all the same. The write fails, and the
    // list is as it was.
    dialogs.changedFileAnswers = {ChangedFileAnswer::WriteOver};
    item("ImportCsv")->trigger();
    // The list writes are settled before the error is looked up.
    settleListWrites(*window);
    const ScriptedDialogs::Shown* error = dialogs.last(ScriptedDialogs::Kind::Error);
    QVERIFY(error);
    QVERIFY(error->text.contains(QStringLiteral("Data.sav")));
    QVERIFY(error->text.contains(QStringLiteral("остались прежними")));
    QCOMPARE(rows(), 1);
    // The failed write neither adds a row nor recreates the file.
    QVERIFY(!QFile::exists(path("Data.sav")));

    // A file that cannot be read is told with its name.
    dialogs.fileAnswers = {path("missing.csv")};
    item("ImportCsv")->trigger();
    QVERIFY(dialogs.last(ScriptedDialogs::Kind::Error)->text.contains(QStringLiteral("missing.csv")));
}

QTEST_MAIN(CsvCommandsTest)
#include "tst_csv_commands.moc"
