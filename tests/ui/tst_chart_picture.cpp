/*
 * Checks the save command in the pie chart's context menu in the statistics window. init writes
 * six games of three genres into a temporary list, shows a tracked main widget and opens TForm2
 * over it, then waits for the chart's three slices. ScriptedDialogs answers each file dialog from
 * fileAnswers and records every dialog shown. Each check triggers the SaveChart action and reads
 * that record or the file written. cleanup drops the form before the main widget and the document
 * before its folder.
 */
#include "FindControl.h"
#include "ListDocumentProbe.h"
#include "ScriptedDialogs.h"
#include "Unit2/PieChart.h"
#include "Unit2/TForm2.h"
#include "list/GameList.h"
#include "widgets/FormActivation.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <set>

// "Сохранить диаграмму…" in the context menu of the statistics window's pie.
class ChartPictureTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theChartsContextMenuOffersToSaveIt();
    void savesThePieAsDrawn_data();
    void savesThePieAsDrawn();
    void aFolderThatTakesNoFileIsReported();

private:
    // Both lookups search the form by object name on every call, so they always see the live form
    // built by init.
    QAction* saveItem() { return findControl<QAction>(form_.get(), "SaveChart"); }
    PieChart* chart() { return findControl<PieChart>(form_.get(), "Chart1"); }

    // listFolder_ must outlive document_, which is built on its path; cleanup resets them in that
    // order.
    std::unique_ptr<QTemporaryDir> listFolder_;
    std::unique_ptr<ListDocument> document_;
    // Reassigned in init before the form is built, so no scripted answers or recorded dialogs
    // carry over from an earlier case.
    ScriptedDialogs dialogs_;
    std::unique_ptr<QWidget> main_;
    std::unique_ptr<TForm2> form_;
    std::unique_ptr<QTemporaryDir> folder_;
};

void ChartPictureTest::init()
{
    listFolder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(listFolder_->isValid());
    document_ = std::make_unique<ListDocument>(listFolder_->path());
    GameList& list = ListDocumentProbe::list(*document_);
    for (const char* genre : {"RPG", "RPG", "Quest", "Strategy", "RPG", "Quest"})
        list.append(list.count() + 1, {"Title", genre, "Normal", "", "1"});
    dialogs_ = ScriptedDialogs();
    main_ = std::make_unique<QWidget>();
    FormActivation::track(main_.get());
    main_->show();
    form_ = std::make_unique<TForm2>(main_.get(), *document_, dialogs_);
    form_->openOverMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    // Polled, because the chart may fill its slices only after the window is exposed.
    QTRY_COMPARE(chart()->slices().size(), std::size_t{3});
    folder_ = std::make_unique<QTemporaryDir>();
}

void ChartPictureTest::cleanup()
{
    // The form was opened over main_ and holds *document_, so it goes first.
    form_.reset();
    main_.reset();
    folder_.reset();
    document_.reset();
    listFolder_.reset();
}

void ChartPictureTest::theChartsContextMenuOffersToSaveIt()
{
    QCOMPARE(chart()->contextMenuPolicy(), Qt::ActionsContextMenu);
    QVERIFY(chart()->actions().contains(saveItem()));
    QCOMPARE(saveItem()->text(), QStringLiteral("Сохранить диаграмму…"));
    QVERIFY(!saveItem()->icon().isNull());

    // The dialog gets an empty name, and only the recorded request is inspected.
    dialogs_.fileAnswers = {QString()};
    saveItem()->trigger();
    const ScriptedDialogs::Shown* asked = dialogs_.last(ScriptedDialogs::Kind::SaveFile);
    QVERIFY(asked);
    QCOMPARE(asked->file.nameFilters,
             (QStringList{QStringLiteral("Рисунок PNG (*.png)"), QStringLiteral("Рисунок SVG (*.svg)")}));
    QCOMPARE(asked->file.defaultSuffix, QStringLiteral("png"));
}

void ChartPictureTest::savesThePieAsDrawn_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("png") << QStringLiteral("chart.png");
    QTest::newRow("svg") << QStringLiteral("chart.svg");
    QTest::newRow("svg, capital extension") << QStringLiteral("chart.SVG");
}

void ChartPictureTest::savesThePieAsDrawn()
{
    QFETCH(QString, name);
    const QString path = folder_->filePath(name);
    dialogs_.fileAnswers = {path};
    saveItem()->trigger();
    QCOMPARE(dialogs_.count(ScriptedDialogs::Kind::Error), 0);

    QImage picture;
    if (name.endsWith(QStringLiteral("png"))) {
        QVERIFY(picture.load(path, "PNG"));
        // A PNG has device pixels: a 400×300 chart at ratio 2 must give 800×600.
        QCOMPARE(picture.size(), chart()->size() * chart()->devicePixelRatio());
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        QVERIFY(svg.contains("<svg"));
        // The marks' texts are in the drawing, as text.
        for (const char* genre : {"RPG", "Quest", "Strategy"})
            QVERIFY2(svg.contains(genre), genre);
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.viewBox(), chart()->rect());
        // The page's size, in millimetres, is that of the chart at 96 pixels an inch.
        const QRegularExpression width(QStringLiteral("width=\"([0-9.]+)mm\""));
        const QRegularExpressionMatch match = width.match(QString::fromUtf8(svg));
        QVERIFY(match.hasMatch());
        // Millimetres are pixels × 25.4 / 96: a 480-pixel chart gives 127 mm, within 0.5.
        QVERIFY(qAbs(match.captured(1).toDouble() - chart()->width() * 25.4 / 96) < 0.5);
        // The SVG is rendered into a transparent image of the chart's logical size, so both
        // branches reach the same colour count.
        picture = QImage(chart()->size(), QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        renderer.render(&painter);
    }
    // The pie's slices are drawn in colours of their own over the grey background.
    std::set<QRgb> colours;
    // Every third pixel in each direction is sampled, and more than 20 distinct colours must
    // appear.
    for (int y = 0; y < picture.height(); y += 3) {
        for (int x = 0; x < picture.width(); x += 3)
            colours.insert(picture.pixel(x, y));
    }
    QVERIFY(colours.size() > 20);
}

void ChartPictureTest::aFolderThatTakesNoFileIsReported()
{
    // The fresh temporary folder has no "missing" subfolder, so the write cannot succeed and the
    // error must name the file.
    dialogs_.fileAnswers = {folder_->filePath(QStringLiteral("missing/chart.png"))};
    saveItem()->trigger();
    const ScriptedDialogs::Shown* error = dialogs_.last(ScriptedDialogs::Kind::Error);
    QVERIFY(error);
    QVERIFY(error->text.contains(QStringLiteral("chart.png")));
}

QTEST_MAIN(ChartPictureTest)
#include "tst_chart_picture.moc"
