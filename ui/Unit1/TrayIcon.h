#pragma once

#include "TrayPictures.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class DesktopShell;
class QAction;
class QMainWindow;
class QMenu;
class QSystemTrayIcon;
class QWidget;

// The main window's icon in the notification area with its menu, the window-state commands of that menu, the
// taskbar button, and the hooks that keep the taskbar button hidden across minimising and restoring.
// Minimising and restoring act on the program as a whole: the main window and every open child window
// together.
class TrayIcon final : public QObject {
    Q_OBJECT

public:
    // The main window's commands that the tray menu offers too.
    struct Commands {
        std::function<void()> about;
        std::function<void()> statistics;
        std::function<void()> settings;
        std::function<void()> exit;
    };

    TrayIcon(QMainWindow& mainWindow, Commands commands);
    ~TrayIcon() override;

    // Tests put a substitute for the desktop here; the real one is used until then.
    void setDesktopShell(DesktopShell& shell) { shell_ = &shell; }
    bool hasNotificationArea() const;

    // Shows picture number 0 to 6.
    void setPicture(int number);
    void setShown(bool shown);
    // Hides the taskbar button only while the tray icon is on screen, so the program can always be reached.
    void setTaskbarButtonShown(bool shown);

    // The minimise and restore hooks: each time the program is minimised or restored, by whatever means, the
    // taskbar button follows what taskbarBoxTicked says at that moment.
    void installWindowStateHooks(std::function<bool()> taskbarBoxTicked);

    const TrayPictures& pictures() const { return pictures_; }
    QSystemTrayIcon* icon() const { return RxTrayIcon1; }
    QMenu* menu() const { return popuptray.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class WindowStateItem { Minimise, Maximise, Restore };

    void createMenu(const Commands& commands);
    void RxTrayIcon1Click();
    void N18Click();
    void N26Click();
    void N25Click();
    void chooseMark(WindowStateItem item);
    void minimiseProgram();
    void restoreProgram();
    bool programMinimised() const;
    void rememberActiveWindow();

    QMainWindow& mainWindow_;
    TrayPictures pictures_;
    std::unique_ptr<DesktopShell> systemShell_;
    DesktopShell* shell_;
    std::function<bool()> taskbarBoxTicked_;
    // The program's window that was active last: the main window or an open child window.
    QPointer<QWidget> lastActive_;
    // At most one window-state item carries the mark: the one chosen last, unless it was chosen twice.
    std::optional<WindowStateItem> marked_ = WindowStateItem::Restore;

    QSystemTrayIcon* RxTrayIcon1 = nullptr;
    // Without a parent, so that it stays usable while a child window has disabled the main window.
    std::unique_ptr<QMenu> popuptray;
    QAction* N17 = nullptr;
    QAction* N16 = nullptr;
    QAction* N19 = nullptr;
    QAction* N18 = nullptr;
    QAction* N26 = nullptr;
    QAction* N25 = nullptr;
    QAction* N15 = nullptr;
};
