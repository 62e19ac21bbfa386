/*
 * Checks that after ApplicationSetup::apply, which initTestCase runs once for all tests, Qt's
 * standard message boxes and its widget-based file dialog show Russian text. It also checks that
 * file sizes, dates and types read in Russian, that message boxes have a close button, room for
 * their caption and a visible focus frame, and that new windows carry the application icon. Any
 * run of two or more Latin letters counts as an untranslated word. Modal message boxes are driven
 * by answered, which polls from a timer until the box appears and then answers it.
 */
#include "widgets/ApplicationSetup.h"
#include "widgets/QtDialogs.h"
#include "widgets/RussianFileDetails.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// After the program's start-up step, Qt's own dialogs read Russian and every window carries the emblem.
class StandardDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void messageBoxButtonsReadRussian();
    void fileDialogsReadRussian_data();
    void fileDialogsReadRussian();
    void fileDetailsReadRussian();
    void everyWindowCarriesTheEmblem();
    void messageBoxesHaveACloseButtonAndRoomForTheirCaption();

private:
    // Removes '&' mnemonic markers, so "&Да" compares equal to "Да".
    static QString shown(QString text) { return text.remove(QLatin1Char('&')); }
};

namespace {

// What answered records about a message box just before it presses the answer.
struct ShownBox {
    QSize size;
    Qt::WindowFlags flags;
    // The answering button, drawn with the focus and without it.
    QImage focused;
    QImage unfocused;
};

// Runs a question or a message and answers it with the given button as soon as it shows, noting how it was
// shown.
ShownBox answered(const std::function<void()>& ask, QMessageBox::StandardButton answer)
{
    ShownBox shown;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Waits until the box is actually visible and active, so the grabs show it as the user
        // sees it.
        if (!box || !box->isVisible() || !box->isActiveWindow())
            return;
        // Stopped first, so the box is measured and answered only once, even though the click
        // below runs more events.
        poll.stop();
        QAbstractButton* button = box->button(answer);
        // As the screen shows it: a grab of the widget alone would draw it apart from the window.
        const auto onScreen = [box, button] {
            button->repaint();
            // The button's rectangle in the box's own coordinates, which is what grabWindow on the
            // box's window expects.
            const QRect area(button->mapTo(box, QPoint(0, 0)), button->size());
            return box->screen()
                ->grabWindow(box->winId(), area.x(), area.y(), area.width(), area.height())
                .toImage();
        };
        button->setFocus();
        const QImage focused = onScreen();
        // The second grab is taken after clearFocus, so the two images differ only in the focus
        // drawing.
        button->clearFocus();
        shown = {box->size(), box->windowFlags(), focused, onScreen()};
        // Clicking the answer ends the modal loop, so ask returns and shown holds the recorded
        // values.
        button->click();
    });
    poll.start(10);
    ask();
    return shown;
}

// Matches two or more Latin letters in a row. A single letter or a unit like "2,25 КБ" passes,
// while "Name" or "Open" fails.
const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{2,}"));

} // namespace

void StandardDialogsTest::initTestCase()
{
    // Runs once, before any test, and changes the application for every test after it.
    ApplicationSetup::apply(*qApp);
}

void StandardDialogsTest::messageBoxButtonsReadRussian()
{
    // One box with all four buttons, so each can be looked up by its standard button value.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("t"), QStringLiteral("t"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
    const std::pair<QMessageBox::StandardButton, QString> expected[] = {
        {QMessageBox::Yes, QStringLiteral("Да")},
        {QMessageBox::No, QStringLiteral("Нет")},
        {QMessageBox::Ok, QStringLiteral("ОК")},
        {QMessageBox::Cancel, QStringLiteral("Отмена")},
    };
    for (const auto& [button, text] : expected)
        QCOMPARE(shown(box.button(button)->text()), text);
}

void StandardDialogsTest::fileDialogsReadRussian_data()
{
    QTest::addColumn<QFileDialog::AcceptMode>("mode");
    QTest::addColumn<QString>("accept");
    QTest::newRow("open") << QFileDialog::AcceptOpen << QStringLiteral("Открыть");
    QTest::newRow("save") << QFileDialog::AcceptSave << QStringLiteral("Сохранить");
}

void StandardDialogsTest::fileDialogsReadRussian()
{
    QFETCH(QFileDialog::AcceptMode, mode);
    QFETCH(QString, accept);
    QFileDialog dialog(nullptr, QStringLiteral("Заголовок"));
    // Forces Qt's own widget dialog, so its labels, model and buttons exist as children that
    // findChild can reach.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setNameFilters({QStringLiteral("Все файлы (*)")});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    QCOMPARE(shown(buttons->button(QDialogButtonBox::Cancel)->text()), QStringLiteral("Отмена"));
    const QList<QAbstractButton*> all = buttons->buttons();
    // Which button carries the accept text depends on the mode, so any button with that text is
    // enough.
    QVERIFY(std::ranges::any_of(all, [&](const QAbstractButton* b) { return shown(b->text()) == accept; }));

    // Each of these labels must exist, must not be empty and must hold no Latin word.
    for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
        auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
        QVERIFY2(label, name);
        QVERIFY2(!label->text().isEmpty() && !label->text().contains(latinWord), qPrintable(label->text()));
    }
    const QAbstractItemModel* files = dialog.findChild<QFileSystemModel*>();
    QVERIFY(files);
    for (int column = 0; column < files->columnCount(); ++column) {
        const QString caption = files->headerData(column, Qt::Horizontal).toString();
        QVERIFY2(!caption.contains(latinWord), qPrintable(caption));
    }
    // Only buttons that are visible are checked, because hidden ones are never shown to the user.
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->isVisible())
            QVERIFY2(!button->toolTip().contains(latinWord), qPrintable(button->toolTip()));
    }
}

void StandardDialogsTest::fileDetailsReadRussian()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    QFile file(folder.filePath(QStringLiteral("gamelist.lu")));
    // 2304 bytes is exactly 2.25 × 1024, so the size should read as "2,25 КБ", with a Russian
    // decimal comma.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(2304, 'x')) == 2304);
    file.close();
    QFileSystemModel files;
    const QModelIndex root = files.setRootPath(folder.path());
    // QFileSystemModel fills its rows in the background, so this waits until the file and the
    // folder are both listed.
    QTRY_COMPARE(files.rowCount(root), 2);
    const QModelIndex list = files.index(folder.filePath(QStringLiteral("gamelist.lu")), 1);
    QCOMPARE(RussianFileDetails::russianText(files, list), QStringLiteral("2,25 КБ"));
    // Column 3 is the date. It must match the Russian short date format for the file's last
    // change.
    const QString date = RussianFileDetails::russianText(files, list.siblingAtColumn(3));
    QCOMPARE(date, QLocale(QLocale::Russian).toString(files.lastModified(list), QLocale::ShortFormat));
    QVERIFY2(!date.contains(latinWord), qPrintable(date));
    const QModelIndex sub = files.index(folder.filePath(QStringLiteral("sub")), 2);
    // Column 2 of the model itself already reads "Папка" for the folder, and the folder's size
    // column is empty.
    QCOMPARE(files.data(sub).toString(), QStringLiteral("Папка"));
    QVERIFY(RussianFileDetails::russianText(files, sub.siblingAtColumn(1)).isEmpty());

    // The file dialog sees the files through these details.
    RussianFileDetails details;
    details.setSourceModel(&files);
    QCOMPARE(details.data(details.mapFromSource(list)).toString(), QStringLiteral("2,25 КБ"));
    QCOMPARE(details.data(details.mapFromSource(sub)).toString(), QStringLiteral("Папка"));
}

// The window manager draws the caption in a bold font between the window's icon and its close button; a short
// text under the caption must not leave the caption cut.
void StandardDialogsTest::messageBoxesHaveACloseButtonAndRoomForTheirCaption()
{
    QtDialogs dialogs;
    QFont titleFont = QApplication::font();
    // The caption font is taken to be the application font in bold.
    titleFont.setBold(true);
    const QString caption = QStringLiteral("Умница!");
    // tell is answered with OK and askYesNo with No. Each box is recorded before it closes.
    const ShownBox told = answered(
        [&] { dialogs.tell(nullptr, caption, QStringLiteral("Вот и слава Богу!"), MessageIcon::None); },
        QMessageBox::Ok);
    const ShownBox asked =
        answered([&] { dialogs.askYesNo(nullptr, caption, QStringLiteral("Да?"), MessageIcon::None); },
                 QMessageBox::No);
    for (const ShownBox& shown : {told, asked}) {
        QVERIFY(shown.flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(shown.flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!shown.flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!shown.flags.testFlag(Qt::WindowMaximizeButtonHint));
        // The box must be at least 100 pixels wider than the caption text, which leaves room for
        // the icon and the close button on either side.
        QVERIFY2(shown.size.width() >= QFontMetrics(titleFont).horizontalAdvance(caption) + 100,
                 qPrintable(QString::number(shown.size.width())));
        // The focused button carries the program's dotted frame along its edges, inside the style's border.
        int framed = 0;
        // Compares row 3 of both grabs from x = 3 to width - 4. For an 80-pixel button at least 20
        // of those pixels must differ.
        for (int x = 3; x < shown.focused.width() - 3; ++x)
            framed += shown.focused.pixelColor(x, 3) != shown.unfocused.pixelColor(x, 3) ? 1 : 0;
        QVERIFY2(framed >= shown.focused.width() / 4, qPrintable(QString::number(framed)));
    }
}

void StandardDialogsTest::everyWindowCarriesTheEmblem()
{
    QVERIFY(!QApplication::windowIcon().isNull());
    // The application icon at 32×32 serves as the reference image.
    const QImage emblem = QApplication::windowIcon().pixmap(32, 32).toImage();
    QVERIFY(!emblem.isNull());
    QWidget window;
    // A plain widget made after setup, which sets no icon of its own, must show that same image.
    QCOMPARE(window.windowIcon().pixmap(32, 32).toImage(), emblem);
}

QTEST_MAIN(StandardDialogsTest)
#include "tst_standard_dialogs.moc"
