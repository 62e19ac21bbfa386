#include "AnotherProgramWindow.h"
#include "widgets/ChildWindow.h"
#include "widgets/FormActivation.h"
#include "widgets/WindowInput.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

class CountingWindow final : public ChildWindow {
public:
    using ChildWindow::ChildWindow;
    int activations = 0;

protected:
    void FormActivate() override { ++activations; }
};

} // namespace

class ChildWindowTest : public QObject {
    Q_OBJECT

private slots:
    void closingHidesAndEnablesTheMainWindow();
    void activationCountsOnlyChangesBetweenOwnWindows();
    void aSecondChildWindowOpensOverTheFirst();
    void theMainWindowPassesTheFocusToTheLastChildWindowShown();
    void theTitleBarOffersOnlyClosing();
};

void ChildWindowTest::closingHidesAndEnablesTheMainWindow()
{
    QWidget main;
    FormActivation::track(&main);
    main.show();
    CountingWindow child(&main);
    QSignalSpy closed(&child, &ChildWindow::closed);
    child.openOverMainWindow();
    QVERIFY(WindowInput::isRefused(&main));
    QVERIFY(!WindowInput::isRefused(&child));
    child.close();
    QVERIFY(!child.isVisible());
    QVERIFY(!WindowInput::isRefused(&main));
    QCOMPARE(closed.count(), 1);
}

void ChildWindowTest::activationCountsOnlyChangesBetweenOwnWindows()
{
    QWidget main;
    FormActivation::track(&main);
    main.show();
    QTRY_COMPARE(QGuiApplication::focusWindow(), main.windowHandle());
    CountingWindow child(&main);
    child.openOverMainWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), child.windowHandle());
    QCOMPARE(child.activations, 1);

    // Focus to another window of the program and back.
    AnotherProgramWindow other;
    QVERIFY(other.takeFocus());
    child.activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), child.windowHandle());
    QCOMPARE(child.activations, 2);

    // A message box is not one of the program's windows: closing it is no activation.
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    QMessageBox::information(&child, QStringLiteral("t"), QStringLiteral("t"));
    child.activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), child.windowHandle());
    QCOMPARE(child.activations, 2);

    // Closed and shown again with no other window taking the focus in between: an activation all the same.
    child.close();
    child.openOverMainWindow();
    QTRY_COMPARE(child.activations, 3);
}

// The tray menu opens a second child window while the first is open: both take input, and the main window
// takes input again as soon as either closes.
void ChildWindowTest::aSecondChildWindowOpensOverTheFirst()
{
    QWidget main;
    main.show();
    CountingWindow first(&main);
    CountingWindow second(&main);
    auto* field = new QLineEdit(&second);
    first.openOverMainWindow();
    second.openOverMainWindow();
    QVERIFY(first.isVisible() && second.isVisible());
    QVERIFY(WindowInput::isRefused(&main));
    QTRY_COMPARE(QGuiApplication::focusWindow(), second.windowHandle());
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("ok"));
    QCOMPARE(field->text(), QStringLiteral("ok"));
    first.close();
    QVERIFY(!WindowInput::isRefused(&main));
    QVERIFY(second.isVisible());
    second.close();
    QVERIFY(!WindowInput::isRefused(&main));
}

// A click on the main window, or the window manager activating it, brings the child window in front of it
// forward with the focus, as the owner of a modal dialog does; keys then go to the child. The child keeps
// what it shows: for the program its active window has not changed.
void ChildWindowTest::theMainWindowPassesTheFocusToTheLastChildWindowShown()
{
    QWidget main;
    FormActivation::track(&main);
    main.show();
    QTRY_COMPARE(QGuiApplication::focusWindow(), main.windowHandle());
    CountingWindow first(&main);
    CountingWindow second(&main);
    first.openOverMainWindow();
    second.openOverMainWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), second.windowHandle());
    // Another program's window, which the focus leaves for the main window.
    QWidget elsewhere;
    elsewhere.show();

    const std::pair<const char*, std::function<void()>> ways[] = {
        {"activation", [&main] { main.activateWindow(); }},
        {"click", [&main] { QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10)); }},
    };
    for (const auto& [way, reachMainWindow] : ways) {
        elsewhere.activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), elsewhere.windowHandle());
        reachMainWindow();
        QTRY_VERIFY2(QGuiApplication::focusWindow() == second.windowHandle(), way);
    }
    QCOMPARE(first.activations, 1);
    QCOMPARE(second.activations, 1);
}

void ChildWindowTest::theTitleBarOffersOnlyClosing()
{
    CountingWindow child(nullptr);
    const Qt::WindowFlags flags = child.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(child.windowType(), Qt::Dialog);
}

QTEST_MAIN(ChildWindowTest)
#include "tst_child_window.moc"
