/*
 * Checks that the program's own cell delegate on the game list and on the statistics genre list
 * draws pixel for pixel what Qt's styled delegate draws. A ten-record data file is written into a
 * temporary folder, and the program's windows are built over it. Each data row picks a list, an
 * optional colour scheme and whether the list holds focus. The test grabs the viewport once with
 * the program's delegate and once with the standard one, then compares the two pictures. On a
 * mismatch it saves both pictures and reports the bounding box of the differing pixels.
 */
#include "FileBytes.h"
#include "ScriptedDialogs.h"
#include "TestProgramWindows.h"
#include "text/Cp1251.h"
#include "widgets/ReportCellDelegate.h"

#include <QDir>
#include <QImage>
#include <QItemSelectionModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Qt's own way of drawing the cells, less the focus frame of each cell, which the row has instead.
class StandardCellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Only the focus flag is dropped after Qt fills the option, so any other difference in the
    // pictures comes from the program's delegate and not from the per-cell focus frame.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }
};

// Titles that fit their column and titles cut short, in both alphabets, beside every other field.
QByteArray listWithLongAndShortTitles()
{
    // Ten titles give ten records, so the test can make row 2 current with rows on both sides of
    // it.
    const char* titles[] = {
        "Doom",
        "Сталкер: Тень Чернобыля",
        "Вангеры: Хроники Тёмного Леса 3: часть 00412, издание коллекционера",
        "Star Wars: Knights of the Old Republic II – The Sith Lords, Restored Content",
        "Ё",
        "Heroes of Might and Magic 3: In the Wake of Gods № 2",
        "Космические рейнджеры 2: Доминаторы. Перезагрузка",
        "Tom Clancy's Splinter Cell",
        "Проклятые земли",
        "The Elder Scrolls Chronicles 7: часть 65535",
    };
    QByteArray bytes;
    // Day runs from 1 to 10, giving dates 11.03.2004 to 20.03.2004 and last fields of 1, 2, 3, 4,
    // 5, 0, 1, 2, 3, 4.
    int day = 1;
    for (const char* title : titles) {
        // Each record is five fields, each ending in CRLF; the texts are converted to CP1251
        // before they are written.
        for (const QByteArray& field :
             {QByteArray::fromStdString(Cp1251::fromUtf8(title)),
              QByteArray::fromStdString(Cp1251::fromUtf8("Ролевая игра")),
              QByteArray::fromStdString(Cp1251::fromUtf8("Очень сложно")),
              QByteArray(QByteArray::number(10 + day) + ".03.2004"), QByteArray::number(day % 6)})
            bytes += field + "\r\n";
        ++day;
    }
    return bytes;
}

// The smallest rectangle around every pixel in which the two pictures differ.
QRect differingArea(const QImage& a, const QImage& b)
{
    // Starts empty and grows by the union of 1×1 rectangles, so it stays empty when the pictures
    // match. It reads b at a's size, so the caller compares the sizes first.
    QRect area;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

} // namespace

class ReportCellsTest : public QObject {
    Q_OBJECT

private slots:
    void cellsLookAsQtDrawsThemInEveryScheme_data();
    void cellsLookAsQtDrawsThemInEveryScheme();
};

void ReportCellsTest::cellsLookAsQtDrawsThemInEveryScheme_data()
{
    // Scheme -1 leaves the designed colours alone; otherwise the number goes to ApplyColourScheme.
    QTest::addColumn<bool>("genreList");
    QTest::addColumn<int>("scheme");
    QTest::addColumn<bool>("focused");
    QTest::newRow("game list, designed colours") << false << -1 << true;
    // Eleven rows in all: the game list with designed colours, then schemes 0 to 3 with and
    // without focus, then two rows for the genre list.
    for (int scheme = 0; scheme < 4; ++scheme) {
        QTest::addRow("game list, scheme %d, focused", scheme) << false << scheme << true;
        QTest::addRow("game list, scheme %d, focus elsewhere", scheme) << false << scheme << false;
    }
    QTest::newRow("genre list of the statistics, designed colours") << true << -1 << true;
    QTest::newRow("genre list of the statistics, scheme 1") << true << 1 << true;
}

void ReportCellsTest::cellsLookAsQtDrawsThemInEveryScheme()
{
    QFETCH(bool, genreList);
    QFETCH(int, scheme);
    QFETCH(bool, focused);
    QTemporaryDir folder;
    QVERIFY(writeFileBytes(QDir(folder.path()).filePath(QStringLiteral("Data.sav")),
                           listWithLongAndShortTitles()));
    ScriptedDialogs dialogs;
    TestProgramWindows windows(dialogs, folder.path());
    windows.createSettingsWindow();
    if (scheme >= 0)
        windows.appearance.ApplyColourScheme(scheme);
    QWidget* window = genreList ? static_cast<QWidget*>(windows.form2.get()) : windows.form1.get();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTableView* list = genreList ? windows.form2->genreList() : windows.form1->listView();
    QTRY_VERIFY(list->model()->rowCount() > 0);

    QAbstractItemDelegate* quick = list->itemDelegate();
    QVERIFY(qobject_cast<ReportCellDelegate*>(quick));
    // Row 2 when the list has more than two rows, else row 0; the whole row is selected, so the
    // selection and current-row drawing are covered.
    list->selectionModel()->setCurrentIndex(list->model()->index(list->model()->rowCount() > 2 ? 2 : 0, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (focused)
        list->setFocus();
    else
        list->clearFocus();

    const QImage ours = list->viewport()->grab().toImage();
    // The view does not take ownership of the stack delegate, so the program's delegate is put
    // back before this one goes out of scope.
    StandardCellDelegate standard;
    list->setItemDelegate(&standard);
    const QImage qts = list->viewport()->grab().toImage();
    list->setItemDelegate(quick);

    QCOMPARE(ours.size(), qts.size());
    if (ours != qts) {
        ours.save(QDir(QDir::tempPath()).filePath(QStringLiteral("report-cells-ours.png")));
        qts.save(QDir(QDir::tempPath()).filePath(QStringLiteral("report-cells-qt.png")));
        const QRect area = differingArea(ours, qts);
        QFAIL(qPrintable(
            QStringLiteral("the cells differ from Qt's own within %1×%2 at (%3, %4); both pictures "
                           "are in the temporary folder")
                .arg(area.width())
                .arg(area.height())
                .arg(area.x())
                .arg(area.y())));
    }
}

QTEST_MAIN(ReportCellsTest)
#include "tst_report_cells.moc"
