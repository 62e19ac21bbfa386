#pragma once

#include "DesktopShell.h"

#include <QObject>

// The desktop the program runs on. On X11 the taskbar button is the window manager's skip-taskbar state
// (_NET_WM_STATE_SKIP_TASKBAR) of each of the program's windows; elsewhere the button cannot be hidden and
// stays.
class SystemDesktopShell final : public QObject, public DesktopShell {
    Q_OBJECT

public:
    explicit SystemDesktopShell(QObject* parent = nullptr);
    ~SystemDesktopShell() override;

    bool hasNotificationArea() const override;
    void setTaskbarButtonShown(bool shown) override;

protected:
    // Gives every window of the program that is about to be mapped the present state, since the window
    // manager forgets it whenever a window is hidden.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool buttonShown_ = true;
};
