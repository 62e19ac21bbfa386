/*
 * Drives the statistics window TForm2 over a game list in a ListDocument kept in a temporary
 * folder, and checks what it shows: the genre table, the status label's text, colour and size, the
 * pie chart's slices and marks, the save button and the keyboard. Each test gets a fresh document,
 * a shown main window tracked by FormActivation, and the form built over it; open() shows the form
 * and waits for its focus. The figures are counted on activation, so tests change the list and
 * then call focusAnotherWindowAndBack() to see new numbers. ScriptedDialogs answers the form's
 * file dialogs from fileAnswers and records each dialog shown.
 */
#include "AnotherProgramWindow.h"
#include "FileBytes.h"
#include "FindControl.h"
#include "ListDocumentProbe.h"
#include "PaintCounter.h"
#include "ScriptedDialogs.h"
#include "Unit2/PieChart.h"
#include "Unit2/TForm2.h"
#include "list/GameList.h"
#include "list/Vocabulary.h"
#include "statistics/StatisticsReport.h"
#include "text/Cp1251.h"
#include "widgets/DesignLook.h"
#include "widgets/FormActivation.h"
#include "widgets/ShadowLabel.h"
#include "widgets/WindowInput.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// Each game is numbered one past the current count, so games from several calls get consecutive
// numbers.
void addGames(GameList& list, std::size_t count, const char* genre, const char* difficulty)
{
    for (std::size_t i = 0; i < count; ++i)
        list.append(list.count() + 1, {"Title", genre, difficulty, "01.01.2001", "1"});
}

// The five games whose report the report tests know by heart: RPG 2, Action 2, Quest 1, score 39.
void addExampleGames(GameList& list)
{
    addGames(list, 1, "RPG", "Hard");
    addGames(list, 1, "Action", "Normal");
    addGames(list, 1, "RPG", "Very Hard");
    addGames(list, 1, "Quest", "Easy");
    addGames(list, 1, "Action", "Nightmare");
}

// Converts each slice label with Cp1251::toUnicode so it compares with QString literals.
QStringList labels(const std::vector<PieSlice>& slices)
{
    QStringList result;
    for (const PieSlice& slice : slices)
        result << Cp1251::toUnicode(slice.label);
    return result;
}

} // namespace

class StatisticsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fillsTheWindowOnActivation();
    void recomputesOnEveryActivationWithinTheProgram();
    void emptyListShowsNothingAndKeepsTheStatusColour();
    void statusColourAndSize();
    void saveDoesNothingOnAnEmptyList();
    void saveWritesTheChosenFile();
    void failedSaveIsReported();
    void wideningWidensTheGenreColumn();
    void pieHasItsOwnCursor();
    void tabOrderAndKeysOfTheGenreList();
    void opensWithTheFocusOnTheChartAndEscapeCloses();
    void aQuickComputationNeverDrawsTheGauge();
    void marksNeitherOverlapNorLeaveTheChart_data();
    void marksNeitherOverlapNorLeaveTheChart();
    void aHugeGenreMakesAMarkOfItsShownBeginning();

private:
    // Finds a child of the form by object name; a wrong name gives whatever findControl returns
    // for none.
    template <typename T> T* control(const char* name) const { return findControl<T>(form_.get(), name); }
    QString text(const char* label) const { return control<ShadowLabel>(label)->text(); }
    int rows() const { return control<QTableView>("ListView1")->model()->rowCount(); }
    const std::vector<PieSlice>& slices() const { return control<PieChart>("Chart1")->slices(); }
    void open();
    void focusAnotherWindowAndBack();

    std::unique_ptr<QTemporaryDir> listFolder_;
    // list_ points into this document, so it is valid only while document_ lives.
    std::unique_ptr<ListDocument> document_;
    GameList* list_ = nullptr;
    ScriptedDialogs dialogs_;
    std::unique_ptr<QWidget> main_;
    std::unique_ptr<TForm2> form_;
    std::unique_ptr<QTemporaryDir> folder_;
};

void StatisticsWindowTest::init()
{
    listFolder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(listFolder_->isValid());
    document_ = std::make_unique<ListDocument>(listFolder_->path());
    list_ = &ListDocumentProbe::list(*document_);
    // Fresh dialogs for each test: no answers queued and no dialog recorded.
    dialogs_ = ScriptedDialogs();
    main_ = std::make_unique<QWidget>();
    FormActivation::track(main_.get());
    main_->show();
    // Waits until the main window has the focus, so each test starts with the program's main
    // window active.
    QTRY_COMPARE(QGuiApplication::focusWindow(), main_->windowHandle());
    form_ = std::make_unique<TForm2>(main_.get(), *document_, dialogs_);
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

void StatisticsWindowTest::cleanup()
{
    // The form goes before main_, the window it was built over, then the saved-report folder.
    form_.reset();
    main_.reset();
    folder_.reset();
}

void StatisticsWindowTest::open()
{
    // The figures are filled by this showing; waiting for the focus makes sure the activation has
    // happened.
    form_->openOverMainWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), form_->windowHandle());
}

void StatisticsWindowTest::focusAnotherWindowAndBack()
{
    AnotherProgramWindow other;
    // Another program's window takes the focus, then the form is activated again; the tests that
    // change the list rely on this to make the form count again.
    QVERIFY(other.takeFocus());
    form_->activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), form_->windowHandle());
}

void StatisticsWindowTest::fillsTheWindowOnActivation()
{
    addExampleGames(*list_);
    QCOMPARE(form_->objectName(), QStringLiteral("Form2"));
    QCOMPARE(form_->windowTitle(), QStringLiteral("Игровая статистика"));
    // Before the first showing the status still holds its initial text.
    QCOMPARE(text("LbStatus"), QStringLiteral("none"));
    open();

    auto* table = control<QTableView>("ListView1");
    // Checks the table model's consistency for as long as the tester lives, failing the test
    // through QtTest.
    QAbstractItemModelTester tester(table->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(rows(), 3);
    const QStringList expected[] = {{QStringLiteral("RPG"), QStringLiteral("2")},
                                    {QStringLiteral("Action"), QStringLiteral("2")},
                                    {QStringLiteral("Quest"), QStringLiteral("1")}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column)
            QCOMPARE(table->model()->index(row, column).data().toString(), expected[row][column]);
    }
    QCOMPARE(table->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Жанр"));
    QCOMPARE(table->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Количество"));
    // Five games with score 39 give the title checked here; lbgenre counts the three genres.
    QCOMPARE(text("LbStatus"), QStringLiteral("Новичок"));
    QCOMPARE(text("lbscore"), QStringLiteral("39"));
    QCOMPARE(text("lbgames"), QStringLiteral("5"));
    QCOMPARE(text("lbgenre"), QStringLiteral("3"));
    QCOMPARE(labels(slices()),
             QStringList({QStringLiteral("RPG"), QStringLiteral("Action"), QStringLiteral("Quest")}));

    auto* gauge = control<QProgressBar>("Gauge1");
    // The gauge is hidden after the counting; its maximum is the number of games, 5.
    QVERIFY(!gauge->isVisible());
    QCOMPARE(gauge->maximum(), 5);
    QVERIFY(control<PieChart>("Chart1")->isVisible());
    QVERIFY(table->isVisible());
}

void StatisticsWindowTest::recomputesOnEveryActivationWithinTheProgram()
{
    addExampleGames(*list_);
    open();
    QCOMPARE(text("lbgames"), QStringLiteral("5"));

    // Two Fighting games make 7 games and a fourth genre, so 4 rows and 4 slices.
    addGames(*list_, 2, "Fighting", "Easy");
    focusAnotherWindowAndBack();
    QCOMPARE(text("lbgames"), QStringLiteral("7"));
    QCOMPARE(rows(), 4);
    QCOMPARE(slices().size(), 4u);

    // Coming back from another program changes nothing: the program's active window stayed the same.
    addGames(*list_, 1, "Arcade", "Easy");
    // Emitting the signal by hand: the focus leaves the program and returns to the same form, with
    // no other window of the program active between.
    emit qGuiApp->focusWindowChanged(nullptr);
    emit qGuiApp->focusWindowChanged(form_->windowHandle());
    QCOMPARE(text("lbgames"), QStringLiteral("7"));

    // Closing empties the chart and enables the main window; the next showing starts afresh.
    form_->close();
    QVERIFY(slices().empty());
    QVERIFY(!WindowInput::isRefused(main_.get()));
    QCOMPARE(text("lbgames"), QStringLiteral("7"));
    main_->activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), main_->windowHandle());
    open();
    // 8 now includes the Arcade game added while the form was shown; Arcade makes a fifth genre.
    QCOMPARE(text("lbgames"), QStringLiteral("8"));
    QCOMPARE(rows(), 5);
    QCOMPARE(slices().size(), 5u);
}

void StatisticsWindowTest::emptyListShowsNothingAndKeepsTheStatusColour()
{
    open();
    QCOMPARE(rows(), 0);
    // An empty list gives one slice with the label checked here, a zero value and nothing else
    // set.
    QCOMPARE(slices(), (std::vector<PieSlice>{{Cp1251::fromUtf8("Пусто"), 0, {}, false}}));
    QCOMPARE(text("LbStatus"), QStringLiteral("Ламер! :o)"));
    for (const char* number : {"lbscore", "lbgames", "lbgenre"})
        QCOMPARE(text(number), QStringLiteral("0"));
    auto* status = control<ShadowLabel>("LbStatus");
    QCOMPARE(status->textColor(), QColor(Qt::white));
    QCOMPARE(status->font().pointSize(), 8);

    // 251 Very Easy RPG games reach the highest title.
    addGames(*list_, 251, "RPG", "Very Easy");
    focusAnotherWindowAndBack();
    QCOMPARE(text("LbStatus"), QStringLiteral("W i z a r d !!!"));

    // Clearing brings back the lowest title, yet colour and size stay as the last count left them:
    // white 8 pt before any count, green 9 pt after this one.
    list_->clear();
    focusAnotherWindowAndBack();
    QCOMPARE(text("LbStatus"), QStringLiteral("Ламер! :o)"));
    QCOMPARE(status->textColor(), QColor(0, 255, 0));
    QCOMPARE(status->font().pointSize(), 9);
    QCOMPARE(rows(), 0);
}

void StatisticsWindowTest::statusColourAndSize()
{
    struct Case {
        std::size_t games;
        const char* difficulty;
        QString title;
        QColor colour;
        int points;
    };
    // The same 131 games give different titles, colours and sizes by difficulty, so the status
    // depends on more than the number of games.
    const Case cases[] = {
        {4, "Very Easy", QStringLiteral("Ламер! :o)"), QColor(255, 0, 0), 8},
        {131, "Hardcore", QStringLiteral("W i z a r d !!!"), QColor(0, 255, 0), 9},
        {131, "Very Hard", QStringLiteral("О т е ц "), QColor(255, 0, 0), 8},
    };
    open();
    auto* status = control<ShadowLabel>("LbStatus");
    for (const Case& c : cases) {
        list_->clear();
        addGames(*list_, c.games, "RPG", c.difficulty);
        focusAnotherWindowAndBack();
        QCOMPARE(status->text(), c.title);
        QCOMPARE(status->textColor(), c.colour);
        QCOMPARE(status->font().pointSize(), c.points);
    }
}

void StatisticsWindowTest::saveDoesNothingOnAnEmptyList()
{
    open();
    // An answer is queued, yet the empty list must stop the save before any dialog is shown.
    dialogs_.fileAnswers = {folder_->filePath(QStringLiteral("GamesLog.txt"))};
    QTest::mouseClick(control<QPushButton>("BitBtn3"), Qt::LeftButton);
    QVERIFY(dialogs_.shown.empty());
    QVERIFY(QDir(folder_->path()).isEmpty());
}

void StatisticsWindowTest::saveWritesTheChosenFile()
{
    addExampleGames(*list_);
    open();
    auto* save = control<QPushButton>("BitBtn3");
    QCOMPARE(save->text(), QStringLiteral("Сохранить"));
    QCOMPARE(save->toolTip(), QStringLiteral("Сохранить статистику в файл"));

    // Cancelled: nothing is written.
    QTest::mouseClick(save, Qt::LeftButton);
    // No answer is queued, so the dialog counts as cancelled.
    QCOMPARE(dialogs_.count(ScriptedDialogs::Kind::SaveFile), 1);
    const FileDialogOptions& first = dialogs_.last(ScriptedDialogs::Kind::SaveFile)->file;
    QCOMPARE(first.proposedName, QStringLiteral("GamesLog.txt"));
    QCOMPARE(first.nameFilters,
             QStringList({QStringLiteral("TextFile (*.txt)"), QStringLiteral("Другие файлы (*)")}));
    QCOMPARE(first.defaultSuffix, QStringLiteral("txt"));
    QVERIFY(QDir(folder_->path()).isEmpty());

    const QString path = folder_->filePath(QStringLiteral("Мой отчёт.txt"));
    dialogs_.fileAnswers = {path};
    QTest::mouseClick(save, Qt::LeftButton);
    // The file holds exactly the report the statistics code formats for the same list, byte for
    // byte.
    const std::string expected = FormatStatisticsReport(CalculateStatistics(*list_));
    QCOMPARE(readFileBytes(path), QByteArray::fromStdString(expected));
    // The games line is written encoded with Cp1251::fromUtf8, not as UTF-8.
    QVERIFY(readFileBytes(path).contains("\x95    " + Cp1251::fromUtf8("Количество игр: 5")));

    // The next save offers the name chosen last.
    QTest::mouseClick(save, Qt::LeftButton);
    // The second save offers the full path chosen last, not the default name.
    QCOMPARE(dialogs_.last(ScriptedDialogs::Kind::SaveFile)->file.proposedName, path);
    QCOMPARE(dialogs_.count(ScriptedDialogs::Kind::Error), 0);
}

void StatisticsWindowTest::failedSaveIsReported()
{
    addExampleGames(*list_);
    open();
    // A file in a folder that does not exist cannot be written: one error naming the file, and the
    // window stays open.
    dialogs_.fileAnswers = {folder_->filePath(QStringLiteral("missing/GamesLog.txt"))};
    QTest::mouseClick(control<QPushButton>("BitBtn3"), Qt::LeftButton);
    QCOMPARE(dialogs_.count(ScriptedDialogs::Kind::Error), 1);
    QVERIFY(dialogs_.last(ScriptedDialogs::Kind::Error)->text.contains(QStringLiteral("GamesLog.txt")));
    QVERIFY(form_->isVisible());
}

void StatisticsWindowTest::wideningWidensTheGenreColumn()
{
    addExampleGames(*list_);
    open();
    // The count column keeps 97 px and the genre column takes the rest of the viewport; widening
    // by 120 px goes entirely to the genre column.
    QCOMPARE(form_->minimumSize(), QSize(664, 404));
    auto* table = control<QTableView>("ListView1");
    const int genre = table->columnWidth(0);
    const int count = table->columnWidth(1);
    QCOMPARE(count, 97);
    QCOMPARE(genre + count, table->viewport()->width());

    form_->resize(form_->width() + 120, form_->height() + 50);
    QTRY_COMPARE(table->columnWidth(0), genre + 120);
    QCOMPARE(table->columnWidth(1), 97);
    // After the form grows by 50 px in height the table is 162 px high.
    QCOMPARE(table->height(), 162);
}

void StatisticsWindowTest::pieHasItsOwnCursor()
{
    addExampleGames(*list_);
    open();
    auto* chart = control<PieChart>("Chart1");
    chart->setPieCursor(QCursor(Qt::CrossCursor));
    // Mouse moves are sent to the chart directly, so the real pointer never moves.
    const auto moveTo = [chart](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, chart->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(chart, &move);
    };
    moveTo(chart->rect().center());
    QCOMPARE(chart->cursor().shape(), Qt::CrossCursor);
    // At (6, 6) the mouse is off the pie, and the chart shows the arrow.
    moveTo(QPoint(6, 6));
    QCOMPARE(chart->cursor().shape(), Qt::ArrowCursor);
    moveTo(chart->rect().center());
    // Closing the form puts the arrow back even with the mouse last over the pie.
    form_->close();
    QCOMPARE(chart->cursor().shape(), Qt::ArrowCursor);
}

// Counting hides the chart for a moment; the focus still starts on it, and comes back to it on every showing.
void StatisticsWindowTest::opensWithTheFocusOnTheChartAndEscapeCloses()
{
    addExampleGames(*list_);
    auto* chart = control<PieChart>("Chart1");
    // Two showings, since the focus must return to the chart on each one, not only the first.
    for (int showing = 0; showing < 2; ++showing) {
        open();
        QTRY_COMPARE(QApplication::focusWidget(), chart);
        QTest::keyClick(chart, Qt::Key_Escape);
        QVERIFY(form_->isHidden());
        QVERIFY(!WindowInput::isRefused(main_.get()));
        main_->activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), main_->windowHandle());
    }
}

void StatisticsWindowTest::tabOrderAndKeysOfTheGenreList()
{
    addExampleGames(*list_);
    open();
    auto* chart = control<PieChart>("Chart1");
    auto* genres = control<QTableView>("ListView1");
    control<QPushButton>("BitBtn3")->setFocus();
    // Images of the chart with and without the focus must differ, so the chart draws its focus.
    const QImage unfocused = chart->grab().toImage();
    chart->setFocus();
    QVERIFY2(chart->grab().toImage() != unfocused, "the chart shows its focus");
    // The report's figures follow the window's own controls.
    for (QWidget* next :
         {static_cast<QWidget*>(control<QPushButton>("BitBtn3")),
          static_cast<QWidget*>(control<QPushButton>("BitBtn1")), static_cast<QWidget*>(genres),
          control<QWidget>("LbStatus"), control<QWidget>("lbscore"), control<QWidget>("lbgames"),
          control<QWidget>("lbgenre"), static_cast<QWidget*>(chart)}) {
        // Each Tab moves the focus on from the current widget, starting at the chart.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }

    genres->setFocus();
    const auto selectedRow = [genres] {
        const QModelIndexList rows = genres->selectionModel()->selectedRows();
        return rows.size() == 1 ? rows.front().row() : -1;
    };
    // Down selects the first row when none is selected; End selects the last of the three genres,
    // Home the first.
    QTest::keyClick(genres, Qt::Key_Down);
    QCOMPARE(selectedRow(), 0);
    QTest::keyClick(genres, Qt::Key_End);
    QCOMPARE(selectedRow(), 2);
    QTest::keyClick(genres, Qt::Key_Home);
    QCOMPARE(selectedRow(), 0);
    // Tab leaves the list without clearing its selection.
    QTest::keyClick(genres, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("LbStatus"));
    QCOMPARE(selectedRow(), 0);
}

void StatisticsWindowTest::marksNeitherOverlapNorLeaveTheChart_data()
{
    QTest::addColumn<QStringList>("genres");
    QTest::addColumn<int>("gamesEach");
    QStringList twenty;
    // One game in each genre of the add dialog gives twenty equal slices.
    for (const Text& genre : AddDialogGenres())
        twenty << Cp1251::toUnicode(genre);
    QTest::newRow("twenty genres of 5 % each") << twenty << 1;
    QStringList longNames;
    // left(24) drops the %1 and the space before it, so the name ends in the digit i right after
    // the last word.
    for (int i = 0; i < 8; ++i)
        longNames << QStringLiteral("Очень длинный жанр номер %1").left(24) + QString::number(i);
    QTest::newRow("eight long genres") << longNames << 3;
    QTest::newRow("one genre") << QStringList{QStringLiteral("RPG")} << 5;
    QTest::newRow("two genres") << QStringList{QStringLiteral("RPG"), QStringLiteral("Quest")} << 2;
}

void StatisticsWindowTest::marksNeitherOverlapNorLeaveTheChart()
{
    QFETCH(QStringList, genres);
    QFETCH(int, gamesEach);
    for (const QString& genre : genres)
        addGames(*list_, static_cast<std::size_t>(gamesEach), Cp1251::fromUnicode(genre)->c_str(), "Normal");
    open();
    auto* chart = control<PieChart>("Chart1");
    QCOMPARE(slices().size(), static_cast<std::size_t>(genres.size()));
    // Checked at the chart's shown size and again 300 by 200 px larger.
    for (const QSize size : {chart->size(), chart->size() + QSize(300, 200)}) {
        chart->resize(size);
        const std::vector<QRectF> frames = chart->markFrames();
        QCOMPARE(frames.size(), slices().size());
        // Each mark must stay at least 2 px inside every edge of the chart.
        const QRectF inside = QRectF(chart->rect()).adjusted(2, 2, -2, -2);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            QVERIFY2(inside.contains(frames[i]),
                     qPrintable(QStringLiteral("mark %1 leaves the chart").arg(i)));
            // Every pair of marks is tested once for overlap.
            for (std::size_t j = i + 1; j < frames.size(); ++j)
                QVERIFY2(!frames[i].intersects(frames[j]),
                         qPrintable(QStringLiteral("marks %1 and %2").arg(i).arg(j)));
        }
    }
}

// A damaged list can hold a genre of megabytes: its mark shows only the beginning that the genre list shows.
void StatisticsWindowTest::aHugeGenreMakesAMarkOfItsShownBeginning()
{
    // 1 << 20 gives a genre of 1,048,576 letters W.
    list_->append(1, {"Title", Text(1 << 20, 'W'), "Normal", "01.01.2001", "1"});
    open();
    auto* chart = control<PieChart>("Chart1");
    const std::vector<QRectF> frames = chart->markFrames();
    QCOMPARE(frames.size(), 1u);
    const QFontMetricsF metrics(DesignLook::arial(12, true));
    const QString shown(static_cast<qsizetype>(Cp1251::kShownLength), QLatin1Char('W'));
    QVERIFY(frames[0].width() > metrics.horizontalAdvance(shown));
    // The mark is wider than the shown beginning but narrower than that beginning with an ellipsis
    // and a percentage, plus 10 px.
    QVERIFY(frames[0].width() < metrics.horizontalAdvance(shown + QStringLiteral("… 100.00%")) + 10);
    // The table shows the same beginning followed by an ellipsis.
    QCOMPARE(control<QTableView>("ListView1")->model()->index(0, 0).data().toString(), shown + u'…');
}

// Drawing the gauge costs far more than counting the games; when the counting ends within 50 ms, as it does
// for the largest list, the gauge is not drawn at all.
void StatisticsWindowTest::aQuickComputationNeverDrawsTheGauge()
{
    // 3000 games make the first count, with the window shown and exposed so a paint of the gauge
    // would be seen.
    addGames(*list_, 3000, "RPG", "Hard");
    open();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    auto* gauge = control<QProgressBar>("Gauge1");
    // Counts the paint events the gauge gets from here on.
    PaintCounter counter;
    gauge->installEventFilter(&counter);
    addGames(*list_, 1, "RPG", "Hard");
    focusAnotherWindowAndBack();
    QCOMPARE(text("lbgames"), QStringLiteral("3001"));
    // Processes pending events so a paint queued by the second count would already have reached
    // the counter.
    QTest::qWait(0);
    QCOMPARE(counter.paints, 0);
    QVERIFY(!gauge->isVisible());
}

QTEST_MAIN(StatisticsWindowTest)
#include "tst_statistics_window.moc"
