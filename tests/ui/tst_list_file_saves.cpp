/*
 * Checks that each command saving to a user-chosen file — list export, CSV export, the statistics
 * report and the chart picture — refuses any target that is the list file. This holds whether the
 * target is reached by its own name, a symbolic link or a hard link. A refusal shows one error
 * naming the chosen path and leaves every file as it was. init() creates those names in a
 * temporary folder before the windows open, and save() answers the save dialog with a path and
 * fires one command. After a refusal the same command must still save to another name. After an
 * external list is imported and refreshed, both it and Data.sav are refused.
 */
#include "FileBytes.h"
#include "FindControl.h"
#include "ScriptedDialogs.h"
#include "TestProgramWindows.h"
#include "widgets/FormActivation.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <unistd.h>

namespace {

// One game in five CRLF-ended lines; the genre defaults to RPG.
QByteArray record(const QByteArray& title, const QByteArray& genre = "RPG")
{
    return title + "\r\n" + genre + "\r\nNormal\r\n01.01.2000\r\n1\r\n";
}

const QByteArray kDataSav = record("Quake", "FPS") + record("Doom", "FPS") + record("Fallout");
const QByteArray kExternal = record("Arcanum");

// The four save commands under test. Report and ChartPicture are reached through the second
// window, form2.
enum class Route { ListExport, CsvExport, Report, ChartPicture };

} // namespace

// Registers Route with Qt's meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(Route)

// Every save to a file that the user chooses refuses the files that hold the list, whatever name leads to
// them, and writes nothing.
class ListFileSavesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aSaveOverTheListIsRefused_data();
    void aSaveOverTheListIsRefused();
    void theListShownIsGuardedAfterItIsLoaded();

private:
    QString path(const char* name) const { return folder_->filePath(QLatin1String(name)); }
    void save(Route route, const QString& chosen);

    std::unique_ptr<QTemporaryDir> folder_;
    ScriptedDialogs dialogs_;
    std::unique_ptr<TestProgramWindows> windows_;
};

void ListFileSavesTest::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    QVERIFY(writeFileBytes(path("Data.sav"), kDataSav));
    QVERIFY(writeFileBytes(path("ext.lu"), kExternal));
    // symlink.sav points to Data.sav by a relative target, and hardlink.sav is a second name for
    // the same file. Neither has Data.sav's name, so a refusal must look past the name that was
    // chosen.
    QCOMPARE(::symlink("Data.sav", QFile::encodeName(path("symlink.sav")).constData()), 0);
    QCOMPARE(::link(QFile::encodeName(path("Data.sav")).constData(),
                    QFile::encodeName(path("hardlink.sav")).constData()),
             0);
    dialogs_ = ScriptedDialogs();
    windows_ = std::make_unique<TestProgramWindows>(dialogs_, folder_->path());
    windows_->createSettingsWindow();
    windows_->form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows_->form1.get()));
}

void ListFileSavesTest::cleanup()
{
    windows_.reset();
    folder_.reset();
}

// Scripts the next file dialog to answer with the given path, then runs one command. The report
// and chart routes first open form2 over the main window and wait until it holds the focus,
// because their button and action live there. Each route must show exactly one save dialog, so a
// route that never reaches the dialog fails here.
void ListFileSavesTest::save(Route route, const QString& chosen)
{
    dialogs_.fileAnswers = {chosen};
    switch (route) {
    case Route::ListExport:
        findControl<QAction>(windows_->form1.get(), "N20")->trigger();
        break;
    case Route::CsvExport:
        findControl<QAction>(windows_->form1.get(), "ExportCsv")->trigger();
        break;
    case Route::Report:
    case Route::ChartPicture:
        windows_->form2->openOverMainWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), windows_->form2->windowHandle());
        if (route == Route::Report)
            QTest::mouseClick(findControl<QPushButton>(windows_->form2.get(), "BitBtn3"), Qt::LeftButton);
        else
            findControl<QAction>(windows_->form2.get(), "SaveChart")->trigger();
        break;
    }
    QCOMPARE(dialogs_.count(ScriptedDialogs::Kind::SaveFile), 1);
}

void ListFileSavesTest::aSaveOverTheListIsRefused_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("chosen");
    // Every route is paired with each of the three names for the list: twelve rows in all.
    const std::pair<const char*, Route> routes[] = {{"list", Route::ListExport},
                                                    {"csv", Route::CsvExport},
                                                    {"report", Route::Report},
                                                    {"chart", Route::ChartPicture}};
    for (const auto& [routeName, route] : routes) {
        for (const char* chosen : {"Data.sav", "symlink.sav", "hardlink.sav"})
            QTest::addRow("%s to %s", routeName, chosen) << route << QString::fromLatin1(chosen);
    }
}

void ListFileSavesTest::aSaveOverTheListIsRefused()
{
    QFETCH(Route, route);
    QFETCH(QString, chosen);
    const QString chosenPath = folder_->filePath(chosen);
    save(route, chosenPath);

    // Exactly one error, and its text quotes the chosen path in native separators, not the file it
    // leads to.
    QCOMPARE(dialogs_.count(ScriptedDialogs::Kind::Error), 1);
    QCOMPARE(
        dialogs_.last(ScriptedDialogs::Kind::Error)->text,
        QStringLiteral("В файле «%1» хранится список игр, сохранить в него нельзя.\nВыберите другой файл.")
            .arg(QDir::toNativeSeparators(chosenPath)));
    QCOMPARE(readFileBytes(path("Data.sav")), kDataSav);
    // The link itself must survive and not be replaced by a regular file.
    QVERIFY(QFileInfo(path("symlink.sav")).isSymLink());
    QCOMPARE(readFileBytes(path("hardlink.sav")), kDataSav);

    // Another name is saved to as before.
    dialogs_ = ScriptedDialogs();
    const QString other = path("saved.out");
    dialogs_.fileAnswers = {other};
    // form2 is still open from the first save, so the report and chart commands are reached
    // directly without reopening it.
    if (route == Route::Report)
        QTest::mouseClick(findControl<QPushButton>(windows_->form2.get(), "BitBtn3"), Qt::LeftButton);
    else if (route == Route::ChartPicture)
        findControl<QAction>(windows_->form2.get(), "SaveChart")->trigger();
    else
        findControl<QAction>(windows_->form1.get(), route == Route::ListExport ? "N20" : "ExportCsv")
            ->trigger();
    QCOMPARE(dialogs_.count(ScriptedDialogs::Kind::Error), 0);
    // A non-empty file at the new name shows the save went through.
    QVERIFY(QFileInfo(other).size() > 0);
}

// Imports ext.lu through N21 and refreshes through N31, so that ext.lu is the list shown. From
// then on, saves over ext.lu and saves over Data.sav must both be refused, for each of three
// routes.
void ListFileSavesTest::theListShownIsGuardedAfterItIsLoaded()
{
    dialogs_.fileAnswers = {path("ext.lu")};
    findControl<QAction>(windows_->form1.get(), "N21")->trigger();
    findControl<QAction>(windows_->form1.get(), "N31")->trigger();
    // cleanPath normalises separators and dot segments, so the bound path compares equal to the
    // folder path.
    QCOMPARE(QDir::cleanPath(windows_->form1->document().file().boundListPath()), path("ext.lu"));

    for (const Route route : {Route::ListExport, Route::CsvExport, Route::Report}) {
        // The record is cleared before each save so that count() sees only that save's dialogs.
        dialogs_.shown.clear();
        save(route, path("ext.lu"));
        QCOMPARE(dialogs_.count(ScriptedDialogs::Kind::Error), 1);
        QCOMPARE(readFileBytes(path("ext.lu")), kExternal);
        dialogs_.shown.clear();
        save(route, path("Data.sav"));
        QCOMPARE(dialogs_.count(ScriptedDialogs::Kind::Error), 1);
        QCOMPARE(readFileBytes(path("Data.sav")), kDataSav);
        // form2 is closed after each route so that the report route opens it afresh next time.
        windows_->form2->close();
    }
}

QTEST_MAIN(ListFileSavesTest)
#include "tst_list_file_saves.moc"
