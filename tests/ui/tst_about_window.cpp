/*
 * Qt Test cases for the about window, TForm3. Each test gets a fresh, shown and focused plain
 * QWidget as the main window, with a TForm3 built over it. The TForm3 is handed a
 * RecordingUrlOpener, so link activations land in opener_.opened rather than on the desktop. Tests
 * that need the window on screen call open(), which waits until the focus has moved to it.
 * Controls are looked up by object name through findControl, which stops the run on a missing
 * name. The last test builds a real TForm1 instead, to check that its menu command opens the
 * window.
 */
#include "FileBytes.h"
#include "FindControl.h"
#include "ScriptedDialogs.h"
#include "Unit1/TForm1.h"
#include "unit3/FrameAnimator.h"
#include "unit3/TForm3.h"
#include "unit3/UrlOpener.h"
#include "widgets/FormActivation.h"
#include "widgets/ShadowLabel.h"
#include "widgets/WindowInput.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include <memory>

using namespace std::chrono_literals;

namespace {

// Keeps the addresses handed to the desktop instead of opening them.
class RecordingUrlOpener final : public UrlOpener {
public:
    // Addresses are kept in the order the links were activated, and the tests compare them by
    // index.
    void open(const QUrl& url) override { opened.push_back(url); }
    std::vector<QUrl> opened;
};

// The green channel must be above 100 and beat red and blue by more than 20 each. (0,180,0) counts
// as green; (120,130,110) does not, because 130 is not above 140.
bool isGreen(QRgb pixel)
{
    return qGreen(pixel) > 100 && qGreen(pixel) > qRed(pixel) + 20 && qGreen(pixel) > qBlue(pixel) + 20;
}

} // namespace

class AboutWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowAndTexts();
    void designColoursAndFonts();
    void linksOpenTheirAddressesThroughTheDesktop();
    void linksAreReachableByKeyboard();
    void animationStandsOnTheSeventhFrameAndRunsRound();
    void framesShowGreenLettersOnBlackWithAMovingShimmer();
    void opensOverTheMainWindowWithTheFocusOnExit();
    void everyWayOfClosingEnablesTheMainWindow();
    void theMainWindowsAboutCommandOpensIt();

private:
    // The lookup is always made inside form_, so two windows having a control of the same name
    // cannot mix them up.
    template <typename T> T* control(const char* name) const { return findControl<T>(form_.get(), name); }
    void open();
    void clickLink(const char* name);

    // opener_ is declared before form_, so it outlives the window it was handed to.
    RecordingUrlOpener opener_;
    std::unique_ptr<QWidget> main_;
    std::unique_ptr<TForm3> form_;
};

// One test object runs every case, so the opener's record from the previous case is cleared first.
// The main window is tracked and must hold the focus before the about window exists, so every case
// starts with the focus in the same place.
void AboutWindowTest::init()
{
    opener_.opened.clear();
    main_ = std::make_unique<QWidget>();
    main_->resize(761, 437);
    FormActivation::track(main_.get());
    main_->show();
    QTRY_COMPARE(QGuiApplication::focusWindow(), main_->windowHandle());
    form_ = std::make_unique<TForm3>(main_.get(), opener_);
}

// The about window goes first, because it was built over main_.
void AboutWindowTest::cleanup()
{
    form_.reset();
    main_.reset();
}

// Waiting for the focus here is what lets the later key and mouse events reach the about window.
void AboutWindowTest::open()
{
    form_->openOverMainWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), form_->windowHandle());
}

// The point is given in the label's own coordinates, so the click lands on its centre.
void AboutWindowTest::clickLink(const char* name)
{
    auto* link = control<QLabel>(name);
    QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, link->rect().center());
}

void AboutWindowTest::windowAndTexts()
{
    QCOMPARE(form_->objectName(), QStringLiteral("Form3"));
    QCOMPARE(form_->windowTitle(), QStringLiteral("Информация о программе"));
    QVERIFY(!form_->windowIcon().isNull());
    QCOMPARE(form_->minimumSize(), QSize(503, 231));
    QCOMPARE(form_->maximumSize(), QSize(503, 231));
    QVERIFY(form_->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(form_->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Nothing has opened it yet, so building the window must not show it.
    QVERIFY(!form_->isVisible());

    const std::pair<const char*, QString> labels[] = {
        {"RxLabel5", QStringLiteral("E-mail: URL:")},
        {"RxLabel3", QStringLiteral("ICQ Uin:")},
        {"Label1",
         QStringLiteral("Чем больше писем Вы напишите, тем лучше будет третья версия этой программы !")},
        {"Label3", QStringLiteral("Final & Last version of Ludarium 2!")},
    };
    for (const auto& [name, text] : labels)
        QCOMPARE(control<QLabel>(name)->text(), text);
    QVERIFY(
        control<ShadowLabel>("RxLabel1")
            ->text()
            .startsWith(QStringLiteral("Все свои вопросы, замечания, пожелания, рекомендации, отзывы или "
                                       "вообще, что-либо отличающееся от вирусов, присылайте на мыло.\n")));
    QVERIFY(control<QLabel>("RxLabel6")->text().startsWith(QStringLiteral("made in\n")));
    auto* credit = control<ShadowLabel>("RxLabel2");
    QVERIFY(!credit->text().isEmpty());
    // The credit sits in the right half, ends left of Button1, and is at least as wide as its size
    // hint, so its text is not cut off.
    QVERIFY(credit->geometry().center().x() > form_->width() / 2);
    QVERIFY(credit->geometry().right() < control<QWidget>("Button1")->x());
    QVERIFY(credit->width() >= credit->sizeHint().width());
    QCOMPARE(control<QPushButton>("Button1")->text(), QStringLiteral("Выход"));

    // "E-mail:" and "URL:" take a line each, beside their links.
    auto* captions = control<QLabel>("RxLabel5");
    // Wrapping is on, and the label is narrower than its whole text yet wide enough for "E-mail:",
    // so each caption takes its own line. The URL link therefore lies below the e-mail link.
    QVERIFY(captions->wordWrap());
    const QFontMetrics metrics(captions->font());
    QVERIFY(captions->width() < metrics.horizontalAdvance(captions->text()));
    QVERIFY(captions->width() >= metrics.horizontalAdvance(QStringLiteral("E-mail:")));
    QVERIFY(control<QLabel>("Label8")->y() > control<QLabel>("Label2")->y());

    auto* number = control<QLineEdit>("Edit1");
    QVERIFY(number->isReadOnly());
    QVERIFY(!number->text().isEmpty());
    // Every character of the read-only field must be a digit.
    for (const QChar digit : number->text())
        QVERIFY(digit.isDigit());

    // The animation stands in its raised frame at the top centre.
    auto* animation = control<FrameAnimator>("RxGIFAnimator1");
    QCOMPARE(animation->size(), QSize(295, 54));
    // The centres must match exactly, with no tolerance.
    QCOMPARE(animation->geometry().center().x(), form_->width() / 2);
    auto* frame = control<QFrame>("Bevel1");
    QCOMPARE(frame->frameShadow(), QFrame::Raised);
    QVERIFY(frame->geometry().contains(animation->geometry()));
    // Image1 covers the whole client area of the window.
    QCOMPARE(control<QLabel>("Image1")->geometry(), form_->rect());
}

void AboutWindowTest::designColoursAndFonts()
{
    struct Look {
        const char* name;
        QColor colour;
        int pixelSize;
        bool bold;
    };
    // A pixelSize of -1 skips the size check, which is used only for RxLabel6; its colour and
    // boldness are still compared.
    const Look looks[] = {
        {"RxLabel5", QColor(0, 0, 128), 12, true}, {"RxLabel3", QColor(0, 0, 128), 12, true},
        {"Label2", QColor(0, 0, 255), 12, true},   {"Label8", QColor(0, 0, 255), 12, true},
        {"Label1", QColor(4, 39, 206), 13, true},  {"Label3", QColor(255, 128, 0), 21, true},
        {"RxLabel6", QColor(0, 174, 0), -1, true},
    };
    for (const Look& look : looks) {
        const QLabel* label = control<QLabel>(look.name);
        QCOMPARE(label->palette().color(QPalette::WindowText), look.colour);
        QCOMPARE(label->font().bold(), look.bold);
        if (look.pixelSize > 0)
            QCOMPARE(label->font().pixelSize(), look.pixelSize);
    }
    // Both links show a cross cursor and use Arial.
    for (const char* link : {"Label2", "Label8"}) {
        QCOMPARE(control<QLabel>(link)->cursor().shape(), Qt::CrossCursor);
        QVERIFY(control<QLabel>(link)->font().families().contains(QStringLiteral("Arial")));
    }
    QVERIFY(control<QLabel>("Label1")->font().families().contains(QStringLiteral("Times New Roman")));
    QVERIFY(control<QLabel>("Label3")->font().families().contains(QStringLiteral("Copperplate Gothic Bold")));

    auto* text = control<ShadowLabel>("RxLabel1");
    QCOMPARE(text->textColor(), QColor(Qt::black));
    QCOMPARE(text->shadowColor(), QColor(128, 0, 0));
    QVERIFY(!text->font().bold());
    auto* credit = control<ShadowLabel>("RxLabel2");
    QCOMPARE(credit->textColor(), QColor(184, 208, 240));
    QCOMPARE(credit->shadowColor(), QColor(Qt::black));
    QVERIFY(credit->shadowSize() > 0);

    auto* number = control<QLineEdit>("Edit1");
    QCOMPARE(number->palette().color(QPalette::Base), QColor(166, 202, 240));
    QCOMPARE(number->palette().color(QPalette::Text), QColor(Qt::black));
    QVERIFY(number->font().bold());
}

void AboutWindowTest::linksOpenTheirAddressesThroughTheDesktop()
{
    open();
    clickLink("Label2");
    clickLink("Label8");
    QCOMPARE(opener_.opened.size(), 2u);
    QCOMPARE(opener_.opened[0], QUrl(QStringLiteral("mailto:") + control<QLabel>("Label2")->text()));
    QCOMPARE(opener_.opened[0].scheme(), QStringLiteral("mailto"));
    QCOMPARE(opener_.opened[1], QUrl(QStringLiteral("http://") + control<QLabel>("Label8")->text()));
    QCOMPARE(opener_.opened[1].host(), QStringLiteral("www.example.org"));
    // Nothing is told about the outcome, and the window stays as it was.
    QVERIFY(form_->isVisible());
    // Activating a link shows no message box and leaves the focus in the about window.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(QGuiApplication::focusWindow(), form_->windowHandle());

    // A press that ends off the link opens nothing.
    auto* link = control<QLabel>("Label2");
    QTest::mousePress(link, Qt::LeftButton, Qt::NoModifier, link->rect().center());
    // The press starts at the centre, but the release is 20 px right and below the bottom-right
    // corner, outside the label, so the count stays at two.
    QTest::mouseRelease(link, Qt::LeftButton, Qt::NoModifier, link->rect().bottomRight() + QPoint(20, 20));
    QCOMPARE(opener_.opened.size(), 2u);
}

// Focus starts on Button1. Tab moves to the mail link, which Return activates, then to the web
// link, which Space activates, then on to Edit1. That makes two addresses, one for each key.
void AboutWindowTest::linksAreReachableByKeyboard()
{
    open();
    QTRY_COMPARE(QApplication::focusWidget(), control<QWidget>("Button1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("Label2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("Label8"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("Edit1"));
    QCOMPARE(opener_.opened.size(), 2u);
    QCOMPARE(opener_.opened[0].scheme(), QStringLiteral("mailto"));
    QCOMPARE(opener_.opened[1].scheme(), QStringLiteral("http"));
}

void AboutWindowTest::animationStandsOnTheSeventhFrameAndRunsRound()
{
    auto* animation = control<FrameAnimator>("RxGIFAnimator1");
    // There are ten frames of 250 ms each. Before the window opens, the animation stands on index
    // 6, the seventh frame, and does not advance.
    QCOMPARE(animation->frameCount(), 10);
    QCOMPARE(animation->frameTime(), 250ms);
    QCOMPARE(animation->currentFrame(), 6);

    open();
    // Opening starts the timer, so the next frame, 7, follows; starting from 9, the animation
    // wraps round to 0.
    QTRY_COMPARE(animation->currentFrame(), 7);
    animation->setCurrentFrame(9);
    QTRY_COMPARE(animation->currentFrame(), 0);
}

void AboutWindowTest::framesShowGreenLettersOnBlackWithAMovingShimmer()
{
    open();
    auto* animation = control<FrameAnimator>("RxGIFAnimator1");
    std::vector<QImage> frames;
    for (int index = 0; index < animation->frameCount(); ++index) {
        animation->setCurrentFrame(index);
        // Each frame is set by hand and grabbed at once, so the timer's advance plays no part.
        frames.push_back(animation->grab().toImage());
    }
    for (const QImage& frame : frames) {
        QCOMPARE(frame.size(), QSize(295, 54));
        QCOMPARE(frame.pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(frame.pixel(294, 53), qRgb(0, 0, 0));
        // `green` counts pixels that pass isGreen. `other` counts non-black pixels whose green is
        // below red or blue. Dim or greyish pixels fall into neither count.
        int green = 0, other = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                const QRgb pixel = frame.pixel(x, y);
                if (isGreen(pixel))
                    ++green;
                else if (pixel != qRgb(0, 0, 0) && qGreen(pixel) < qMax(qRed(pixel), qBlue(pixel)))
                    ++other;
            }
        }
        QVERIFY2(green > 1000, qPrintable(QString::number(green)));
        QCOMPARE(other, 0);
    }
    // Every frame differs from the one before it, the first from the last included.
    for (std::size_t i = 0; i < frames.size(); ++i)
        QVERIFY(frames[i] != frames[(i + 1) % frames.size()]);
}

void AboutWindowTest::opensOverTheMainWindowWithTheFocusOnExit()
{
    open();
    QVERIFY(form_->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), control<QWidget>("Button1"));
    // Frame centres are compared to within 2 px on each axis, and the offset is printed on
    // failure.
    const QPoint offset = form_->frameGeometry().center() - main_->frameGeometry().center();
    QVERIFY2(qAbs(offset.x()) <= 2 && qAbs(offset.y()) <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
}

void AboutWindowTest::everyWayOfClosingEnablesTheMainWindow()
{
    const std::function<void()> closings[] = {
        [this] { QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton); },
        [this] { QTest::keyClick(control<QPushButton>("Button1"), Qt::Key_Return); },
        [this] { QTest::keyClick(control<QPushButton>("Button1"), Qt::Key_Space); },
        [this] { QTest::keyClick(form_.get(), Qt::Key_Escape); },
        // The title bar's close button.
        [this] { form_->close(); },
    };
    // Each of the five ways runs twice, so reopening after every kind of close is covered too.
    // While the window is open the main window refuses input; after closing it takes input again.
    for (int round = 0; round < 2; ++round) {
        for (const auto& close : closings) {
            open();
            QVERIFY(WindowInput::isRefused(main_.get()));
            close();
            QVERIFY(!form_->isVisible());
            QVERIFY(!WindowInput::isRefused(main_.get()));
        }
    }
    // None of the closings activates a link.
    QVERIFY(opener_.opened.empty());
}

void AboutWindowTest::theMainWindowsAboutCommandOpensIt()
{
    QTemporaryDir folder;
    // An empty Data.sav is written; a zero-byte write returns 0, so writeFileBytes reports
    // success.
    QVERIFY(writeFileBytes(folder.filePath(QStringLiteral("Data.sav")), {}));
    ScriptedDialogs dialogs;
    TForm1 mainWindow(dialogs, folder.path());
    TForm3 about(&mainWindow, opener_);
    // Only the about child is set, and that is all the F1 command needs here.
    TForm1::ChildWindows children;
    children.about = &about;
    mainWindow.setChildWindows(children);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));

    auto* command = mainWindow.findChild<QAction*>(QStringLiteral("N9"));
    QVERIFY(command);
    QCOMPARE(command->text(), QStringLiteral("&О программе"));
    QCOMPARE(command->shortcut(), QKeySequence(Qt::Key_F1));
    // Triggering the action runs the same path as F1. The window must open with the main window
    // refusing input and the focus on Button1, and clicking Button1 must undo both.
    command->trigger();
    QVERIFY(about.isVisible());
    QVERIFY(WindowInput::isRefused(&mainWindow));
    QTRY_COMPARE(QApplication::focusWidget(), findControl<QWidget>(&about, "Button1"));
    findControl<QPushButton>(&about, "Button1")->click();
    QVERIFY(!about.isVisible());
    QVERIFY(!WindowInput::isRefused(&mainWindow));
}

// The .moc include is required because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(AboutWindowTest)
#include "tst_about_window.moc"
