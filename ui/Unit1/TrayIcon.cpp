/*
 * Keeps the program's tray icon, with its popup menu, and makes the program's windows minimise and
 * restore together. The constructor parents the object to the main window, builds the icon from
 * picture 0 and builds the menu. The about, statistics, settings and exit items run the commands
 * the caller supplies. The three window-state items act on every visible program window and keep
 * at most one of themselves ticked. A watch on the focused window remembers the last active
 * program window, which a click on the icon brings back to the front. Once installWindowStateHooks
 * has run, each change into or out of minimised sets the taskbar button anew through shell_.
 */
#include "TrayIcon.h"

#include "MarkedPicture.h"
#include "SystemDesktopShell.h"
#include "widgets/NamedControl.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace {

// Unlike the main window's helper, this takes the whole resource path.
QIcon picture(const char* path)
{
    return QIcon(QLatin1String(path));
}

// An empty shortcut is still set, which leaves the item with none.
QAction* menuItem(QMenu* menu, const char* name, const QString& caption, const QIcon& icon,
                  const QKeySequence& shortcut = {})
{
    auto* action = menu->addAction(icon, caption);
    action->setObjectName(QLatin1String(name));
    // Shown only: the main menu's items carry these shortcuts.
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WidgetShortcut);
    return action;
}

// The program's windows on screen that minimise and restore together: the main window, the open child windows
// and any message box over them. Menus, tooltips and the tray icon's own window are not among them.
QList<QWidget*> programWindows()
{
    // Only visible normal windows and dialogs count. Windows that bypass the window manager are
    // left out.
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (window->isVisible() && (type == Qt::Window || type == Qt::Dialog) &&
            !window->windowFlags().testFlag(Qt::BypassWindowManagerHint))
            windows.append(window);
    }
    return windows;
}

} // namespace

// Being a child of the main window, this object is destroyed with it. shell_ points at the owned
// SystemDesktopShell.
TrayIcon::TrayIcon(QMainWindow& mainWindow, Commands commands)
    : QObject(&mainWindow)
    , mainWindow_(mainWindow)
    , systemShell_(std::make_unique<SystemDesktopShell>())
    , shell_(systemShell_.get())
{
    RxTrayIcon1 = control<QSystemTrayIcon>(this, "RxTrayIcon1", pictures_.icon(0));
    RxTrayIcon1->setToolTip(QStringLiteral("Ludarium  - -  v ") + QCoreApplication::applicationVersion());
    // The menu must be built before it is handed to the icon, because createMenu creates
    // popuptray.
    createMenu(commands);
    RxTrayIcon1->setContextMenu(popuptray.get());
    // Only a single click brings the program back; double, middle and context clicks are ignored
    // here.
    connect(RxTrayIcon1, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            RxTrayIcon1Click();
    });
    // Each focus change is checked against the program's windows, so lastActive_ follows the user
    // between the main and child windows.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &TrayIcon::rememberActiveWindow);
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::createMenu(const Commands& commands)
{
    // The menu has no parent, so the unique_ptr owns it. The main window sets its font separately
    // for the same reason.
    popuptray = std::make_unique<QMenu>();
    popuptray->setObjectName(QStringLiteral("popuptray"));
    QMenu* menu = popuptray.get();
    N17 = menuItem(menu, "N17", QStringLiteral("&О программе"), picture(":/Unit1/about.svg"),
                   QKeySequence(Qt::Key_F1));
    N16 = menuItem(menu, "N16", QStringLiteral("&Статистика"), picture(":/Unit1/statistics.svg"),
                   QKeySequence(Qt::Key_F3));
    N19 = menuItem(menu, "N19", QStringLiteral("&Настройки"), picture(":/Unit1/settings.svg"),
                   QKeySequence(Qt::ALT | Qt::Key_S));
    menu->addSeparator();
    N18 = menuItem(menu, "N18", QStringLiteral("Свернуть"), picture(":/tray/minimise.svg"));
    N26 = menuItem(menu, "N26", QStringLiteral("Развернуть"), picture(":/tray/maximise.svg"));
    N25 = menuItem(menu, "N25", QStringLiteral("Восстановить"), picture(":/tray/restore.svg"));
    menu->addSeparator();
    N15 = menuItem(menu, "N15", QStringLiteral("&Выход"), picture(":/Unit1/exit.svg"),
                   QKeySequence(Qt::Key_F10));
    // Each state item swaps between its plain icon and a ticked copy, both captured once when
    // connected. Using item as the context ends the connection with the item.
    for (QAction* item : {N18, N26, N25}) {
        item->setCheckable(true);
        connect(item, &QAction::toggled, item,
                [item, plain = item->icon(), marked = MarkedPicture::withTick(item->icon())](bool checked) {
                    item->setIcon(checked ? marked : plain);
                });
    }
    // Restore starts ticked, and that also fires toggled, so its icon starts marked.
    N25->setChecked(true);

    connect(N17, &QAction::triggered, this, commands.about);
    connect(N16, &QAction::triggered, this, commands.statistics);
    connect(N19, &QAction::triggered, this, commands.settings);
    connect(N18, &QAction::triggered, this, &TrayIcon::N18Click);
    connect(N26, &QAction::triggered, this, &TrayIcon::N26Click);
    connect(N25, &QAction::triggered, this, &TrayIcon::N25Click);
    connect(N15, &QAction::triggered, this, commands.exit);
}

bool TrayIcon::hasNotificationArea() const
{
    return shell_->hasNotificationArea();
}

void TrayIcon::setPicture(int number)
{
    RxTrayIcon1->setIcon(pictures_.icon(number));
}

void TrayIcon::setShown(bool shown)
{
    // On Wayland, Qt shows the icon only through a desktop's tray service; without one it would watch for an
    // X11 notification area, which cannot appear there, and warn that it cannot watch.
    if (shown && QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
        !QSystemTrayIcon::isSystemTrayAvailable())
        return;
    RxTrayIcon1->setVisible(shown);
}

void TrayIcon::setTaskbarButtonShown(bool shown)
{
    // The button is shown when asked for, and also whenever the tray icon is not actually on
    // screen, so the program is never left with neither. For example, shown=false with a visible
    // icon but no notification area still shows the button.
    const bool trayIconOnScreen = RxTrayIcon1->isVisible() && shell_->hasNotificationArea();
    shell_->setTaskbarButtonShown(shown || !trayIconOnScreen);
}

void TrayIcon::installWindowStateHooks(std::function<bool()> taskbarBoxTicked)
{
    taskbarBoxTicked_ = std::move(taskbarBoxTicked);
    // The filter on the main window starts only here, so state changes before this call leave the
    // taskbar button alone.
    mainWindow_.installEventFilter(this);
}

// Minimising, and restoring from minimised, would show the taskbar button again: each time, it is set anew
// from the taskbar check box as it is ticked now, confirmed with OK or not.
bool TrayIcon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &mainWindow_ && event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        // Only moves into or out of minimised count; switching between normal and maximised leaves
        // the button alone.
        const bool wasMinimised = change->oldState().testFlag(Qt::WindowMinimized);
        if (wasMinimised != programMinimised() && taskbarBoxTicked_)
            setTaskbarButtonShown(taskbarBoxTicked_());
    }
    // The event is always passed on, never swallowed.
    return QObject::eventFilter(watched, event);
}

void TrayIcon::rememberActiveWindow()
{
    for (QWidget* window : programWindows()) {
        // Windows without a native handle are skipped. Focus moving to a menu or out of the
        // program leaves lastActive_ unchanged.
        if (window->windowHandle() && window->windowHandle() == QGuiApplication::focusWindow()) {
            lastActive_ = window;
            return;
        }
    }
}

bool TrayIcon::programMinimised() const
{
    return mainWindow_.isMinimized();
}

void TrayIcon::minimiseProgram()
{
    // The main window's state stands for the whole program: if it is already minimised, nothing is
    // done.
    if (programMinimised())
        return;
    // The minimised flag is added to the window's other flags, so a maximised window comes back
    // maximised.
    for (QWidget* window : programWindows())
        window->setWindowState(window->windowState() | Qt::WindowMinimized);
}

void TrayIcon::restoreProgram()
{
    if (!programMinimised())
        return;
    // The main window last: its restore hook then finds the child windows back as well.
    QList<QWidget*> windows = programWindows();
    // The main window is taken out of the list and put at the end, so it is restored after the
    // others.
    windows.removeOne(&mainWindow_);
    windows.append(&mainWindow_);
    for (QWidget* window : windows) {
        if (window->isMinimized())
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
}

void TrayIcon::RxTrayIcon1Click()
{
    restoreProgram();
    // The last active window is used only while it is still shown; otherwise the main window comes
    // to the front.
    QWidget* front = lastActive_ && lastActive_->isVisible() ? lastActive_.data() : &mainWindow_;
    front->raise();
    front->activateWindow();
}

void TrayIcon::chooseMark(WindowStateItem item)
{
    // Choosing the ticked item again clears every tick. For example, with Restore ticked, another
    // Restore leaves none ticked, while Maximise ticks only Maximise.
    marked_ = marked_ == item ? std::nullopt : std::optional(item);
    N18->setChecked(marked_ == WindowStateItem::Minimise);
    N26->setChecked(marked_ == WindowStateItem::Maximise);
    N25->setChecked(marked_ == WindowStateItem::Restore);
}

void TrayIcon::N18Click()
{
    minimiseProgram();
    chooseMark(WindowStateItem::Minimise);
}

void TrayIcon::N26Click()
{
    restoreProgram();
    // The window is restored first, so that a minimised program comes back maximised rather than
    // staying minimised.
    mainWindow_.setWindowState(mainWindow_.windowState() | Qt::WindowMaximized);
    chooseMark(WindowStateItem::Maximise);
}

void TrayIcon::N25Click()
{
    restoreProgram();
    // Restore only clears maximised, after the program is back from minimised.
    if (mainWindow_.isMaximized())
        mainWindow_.setWindowState(mainWindow_.windowState() & ~Qt::WindowMaximized);
    chooseMark(WindowStateItem::Restore);
}
