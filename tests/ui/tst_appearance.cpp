#include "FileBytes.h"
#include "ScriptedDialogs.h"
#include "Unit1/TForm1.h"
#include "Unit2/PieChart.h"
#include "Unit2/TForm2.h"
#include "Unit4/TForm4.h"
#include "Unit6/TForm6.h"
#include "options/CursorSetTable.h"
#include "options/WindowAppearance.h"
#include "unit3/TForm3.h"
#include "unit3/UrlOpener.h"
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
#include <QUrl>

#include <map>
#include <memory>
#include <set>

namespace {

class IgnoringUrlOpener final : public UrlOpener {
public:
    void open(const QUrl&) override {}
};

QByteArray record(const char* title, const char* genre)
{
    return QByteArray(title) + "\r\n" + genre + "\r\nNormal\r\n01.01.2000\r\n1\r\n";
}

} // namespace

// All the program's windows that exist, created as at start-up, and the appearance that reaches into them.
class AppearanceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void cursorPicturesHaveTheirSizesHotSpotsAndColours();
    void everyCursorAssignmentShowsItsSlot();
    void windowsShowTheirCursorOverLabelsAndPicturesOnly();
    void thePieShowsItsCursorOverThePieOnly();

private:
    QWidget* window(const char* name) const
    {
        const auto found = windows_.find(QLatin1String(name));
        return found == windows_.end() ? nullptr : found->second;
    }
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
    void movePointer(QWidget* widget, QPoint at);
    QPoint onThePie(PieChart* chart);
    // The pie needs its place on the screen and its slices.
    void showStatistics();

    QTemporaryDir folder_;
    ScriptedDialogs dialogs_;
    IgnoringUrlOpener opener_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm4> form4_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm6> form6_;
    std::map<QString, QWidget*> windows_;
    WindowAppearance appearance_;
};

void AppearanceTest::initTestCase()
{
    QVERIFY(writeFileBytes(folder_.filePath(QStringLiteral("Data.sav")),
                           record("A", "RPG") + record("B", "Quest") + record("C", "RPG")));
    form1_ = std::make_unique<TForm1>(dialogs_, folder_.path());
    form3_ = std::make_unique<TForm3>(form1_.get(), opener_);
    form4_ = std::make_unique<TForm4>(form1_.get(), form1_->gameList(), form1_->listFile(), dialogs_);
    form2_ = std::make_unique<TForm2>(form1_.get(), form1_->gameList(), dialogs_);
    form6_ = std::make_unique<TForm6>(form1_.get(), form1_->gameList(), form1_->listFile(), dialogs_);
    for (QWidget* form : std::initializer_list<QWidget*>{form1_.get(), form2_.get(), form3_.get(),
                                                         form4_.get(), form6_.get()})
        windows_.emplace(form->objectName(), form);
    appearance_.LoadCursors();
}

void AppearanceTest::cleanupTestCase()
{
    form6_.reset();
    form2_.reset();
    form4_.reset();
    form3_.reset();
    form1_.reset();
}

std::vector<std::pair<QString, QWidget*>> AppearanceTest::namedControls() const
{
    std::vector<std::pair<QString, QWidget*>> controls;
    for (const auto& [name, form] : windows_) {
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            const QString controlName = widget->objectName();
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
    const QCursor outside = chart->cursor();
    for (int y = 0; y < chart->height(); y += 4) {
        for (int x = 0; x < chart->width(); x += 4) {
            movePointer(chart, QPoint(x, y));
            if (!(chart->cursor() == outside))
                return {x, y};
        }
    }
    return {};
}

void AppearanceTest::movePointer(QWidget* widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void AppearanceTest::cursorPicturesHaveTheirSizesHotSpotsAndColours()
{
    const CursorSlots& cursorSlots = appearance_.cursors();
    std::set<qint64> pictures;
    std::map<int, QImage> images;
    for (int slot = CursorSlots::kFirstSlot; slot <= CursorSlots::kLastSlot; ++slot) {
        const QCursor& cursor = cursorSlots.cursor(slot);
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        const QImage image = cursor.pixmap().toImage();
        QCOMPARE(image.size(), QSize(32, 32));
        const QPoint hotSpot = slot <= 4 ? QPoint(2, 2) : QPoint(0, 0);
        QCOMPARE(cursor.hotSpot(), hotSpot);
        // The tip of the figure is where the pointer points.
        QVERIFY2(qAlpha(image.pixel(hotSpot)) > 128, qPrintable(QString::number(slot)));
        pictures.insert(image.cacheKey());
        images[slot] = image.convertToFormat(QImage::Format_ARGB32);
    }
    const auto count = [](const QImage& image, auto&& test) {
        int found = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) == 255 && test(image.pixel(x, y)))
                    ++found;
        return found;
    };
    const auto grey = [](QRgb p) {
        return qAbs(qRed(p) - qGreen(p)) < 12 && qAbs(qGreen(p) - qBlue(p)) < 12 && qRed(p) > 120;
    };
    const auto yellow = [](QRgb p) { return qRed(p) > 200 && qGreen(p) > 170 && qBlue(p) < 80; };
    const auto red = [](QRgb p) { return qRed(p) > 180 && qGreen(p) < 80 && qBlue(p) < 80; };
    for (int slot = 1; slot <= 4; ++slot)
        QVERIFY(count(images[slot], grey) > 80);
    QVERIFY(count(images[2], yellow) > 25);
    QVERIFY(count(images[4], red) > 25);
    QVERIFY(count(images[5], grey) > 80);
    QCOMPARE(count(images[5], yellow), 0);
    QVERIFY(count(images[6], yellow) > 80);
    QVERIFY(count(images[7], yellow) > 80);
    QVERIFY(images[6] != images[7]);
    for (int slot = 1; slot <= 4; ++slot)
        QVERIFY(images[slot] != images[slot % 4 + 1]);
}

void AppearanceTest::checkCursors(int index)
{
    for (const CursorAssignment& assignment : cursorAssignments()) {
        if (!window(assignment.window))
            continue;
        QWidget* shown = control(assignment.window, assignment.control);
        const QString where = QStringLiteral("%1 %2 in set %3")
                                  .arg(QLatin1String(assignment.window), QLatin1String(assignment.control))
                                  .arg(index);
        QVERIFY2(shown, qPrintable(where));
        const int slot = index == 0 ? assignment.classicSlot : assignment.newSlot;
        const QCursor expected =
            slot == kStandardArrow ? QCursor(Qt::ArrowCursor) : appearance_.cursors().cursor(slot);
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
    form2_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form2_.get()));
    form2_->FormActivate();
    QVERIFY(!form2_->findChild<PieChart*>(QStringLiteral("Chart1"))->slices().empty());
}

void AppearanceTest::everyCursorAssignmentShowsItsSlot()
{
    showStatistics();
    // 0 is the classic set; every other index, no choice included, the new one.
    for (const int index : {0, 1, 0, 5, -1, 255, 0}) {
        appearance_.ApplyCursorSet(index);
        checkCursors(index);
    }
}

void AppearanceTest::windowsShowTheirCursorOverLabelsAndPicturesOnly()
{
    const CursorSlots& cursorSlots = appearance_.cursors();
    const auto cursorOf = [this](const char* name) { return control("Form3", name)->cursor(); };
    appearance_.ApplyCursorSet(1);
    for (const char* name : {"Image1", "Label1", "Label3", "RxLabel1", "RxGIFAnimator1", "Button1"})
        QVERIFY2(cursorOf(name) == cursorSlots.cursor(7), name);
    appearance_.ApplyCursorSet(0);
    for (const char* name : {"Image1", "Label1", "Label3", "RxLabel1", "RxGIFAnimator1"})
        QVERIFY2(cursorOf(name) == cursorSlots.cursor(3), name);
    QVERIFY(cursorOf("Button1") == cursorSlots.cursor(4));
    // Controls with a cursor of their own keep it in both sets: the links their cross-hair, the number field
    // the pointer of a read-only field.
    for (const int index : {0, 1}) {
        appearance_.ApplyCursorSet(index);
        QCOMPARE(cursorOf("Label2").shape(), Qt::CrossCursor);
        QCOMPARE(cursorOf("Label8").shape(), Qt::CrossCursor);
        QCOMPARE(cursorOf("Edit1").shape(), Qt::ArrowCursor);
    }
}

void AppearanceTest::thePieShowsItsCursorOverThePieOnly()
{
    showStatistics();
    auto* chart = form2_->findChild<PieChart*>(QStringLiteral("Chart1"));
    const CursorSlots& cursorSlots = appearance_.cursors();
    for (const auto& [index, pieSlot, windowSlot] : {std::tuple{0, 2, 1}, std::tuple{1, 6, 5}}) {
        appearance_.ApplyCursorSet(index);
        movePointer(chart, onThePie(chart));
        QVERIFY(chart->cursor() == cursorSlots.cursor(pieSlot));
        movePointer(chart, QPoint(2, 2));
        QVERIFY(chart->cursor() == cursorSlots.cursor(windowSlot));
        QVERIFY(chart->cursor() == form2_->cursor());
    }
}

QTEST_MAIN(AppearanceTest)
#include "tst_appearance.moc"
