#include "widgets/ChildWindow.h"
#include "widgets/FormActivation.h"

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
};

void ChildWindowTest::closingHidesAndEnablesTheMainWindow()
{
    QWidget main;
    FormActivation::track(&main);
    main.show();
    CountingWindow child(&main);
    QSignalSpy closed(&child, &ChildWindow::closed);
    child.showOverMainWindow();
    main.setEnabled(false);
    QVERIFY(child.isEnabled());
    child.close();
    QVERIFY(!child.isVisible());
    QVERIFY(main.isEnabled());
    QCOMPARE(closed.count(), 1);
}

void ChildWindowTest::activationCountsOnlyChangesBetweenOwnWindows()
{
    QWidget main;
    FormActivation::track(&main);
    main.show();
    QTRY_COMPARE(QGuiApplication::focusWindow(), main.windowHandle());
    CountingWindow child(&main);
    child.showOverMainWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), child.windowHandle());
    QCOMPARE(child.activations, 1);

    // Focus to another window of the program and back.
    main.activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), main.windowHandle());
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
    child.showOverMainWindow();
    QTRY_COMPARE(child.activations, 3);
}

QTEST_MAIN(ChildWindowTest)
#include "tst_child_window.moc"
