#pragma once

// What only the desktop can do for the program: tell whether it has a notification area for the tray icon,
// and show or hide the program's taskbar button. Tests put a substitute in its place.
class DesktopShell {
public:
    virtual ~DesktopShell() = default;

    virtual bool hasNotificationArea() const = 0;
    // Shows or hides the taskbar entries of the main window and of every child window, open or opened later.
    virtual void setTaskbarButtonShown(bool shown) = 0;
};
