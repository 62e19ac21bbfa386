#pragma once

#include "widgets/FormActivation.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Another window of the program, as a second child window that the tray menu opens. While a child window is
// open the main window passes the focus on to it, so the focus leaves the child for a window like this one.
class AnotherProgramWindow {
public:
    AnotherProgramWindow() { FormActivation::track(&window_); }

    // Shows it with the focus; false if the focus does not come.
    [[nodiscard]] bool takeFocus()
    {
        window_.show();
        window_.activateWindow();
        return QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == window_.windowHandle(); });
    }

private:
    QWidget window_;
};
