#include "SystemDesktopShell.h"

#include <QApplication>
#include <QEvent>
#include <QSystemTrayIcon>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// _NET_WM_STATE client message actions.
constexpr std::uint32_t kRemoveState = 0;
constexpr std::uint32_t kAddState = 1;
// The message comes from a normal application.
constexpr std::uint32_t kSourceApplication = 1;

template <typename Reply> using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t* x11Connection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

struct StateAtoms {
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t skipTaskbar = XCB_ATOM_NONE;
};

const StateAtoms& stateAtoms(xcb_connection_t* connection)
{
    static const StateAtoms atoms{internAtom(connection, "_NET_WM_STATE"),
                                  internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR")};
    return atoms;
}

// The windows that have a taskbar entry of their own: the main window, the child windows and dialogs. Menus,
// tooltips and the tray icon's own window are not managed by the window manager.
bool hasTaskbarEntry(const QWidget* widget)
{
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && (type == Qt::Window || type == Qt::Dialog) &&
           !widget->windowFlags().testFlag(Qt::BypassWindowManagerHint);
}

// A window not yet mapped carries its initial state in its own _NET_WM_STATE property, which the window
// manager reads when it maps the window.
void setInitialState(xcb_connection_t* connection, xcb_window_t window, bool skipTaskbar)
{
    const StateAtoms& atoms = stateAtoms(connection);
    std::vector<xcb_atom_t> states;
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, atoms.state, XCB_ATOM_ATOM, 0, 1024),
                               nullptr),
        &std::free);
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        states.assign(first, first + xcb_get_property_value_length(reply.get()) / sizeof(xcb_atom_t));
    }
    const bool present = std::find(states.begin(), states.end(), atoms.skipTaskbar) != states.end();
    if (present == skipTaskbar)
        return;
    if (skipTaskbar)
        states.push_back(atoms.skipTaskbar);
    else
        std::erase(states, atoms.skipTaskbar);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atoms.state, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(states.size()), states.data());
}

// A mapped window asks the window manager to change its state, by a message to the root window.
void requestState(xcb_connection_t* connection, xcb_window_t window, bool skipTaskbar)
{
    const XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
    if (!geometry)
        return;
    const StateAtoms& atoms = stateAtoms(connection);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atoms.state;
    message.data.data32[0] = skipTaskbar ? kAddState : kRemoveState;
    message.data.data32[1] = atoms.skipTaskbar;
    message.data.data32[3] = kSourceApplication;
    xcb_send_event(connection, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
}

} // namespace

SystemDesktopShell::SystemDesktopShell(QObject* parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

SystemDesktopShell::~SystemDesktopShell()
{
    qApp->removeEventFilter(this);
}

bool SystemDesktopShell::hasNotificationArea() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void SystemDesktopShell::setTaskbarButtonShown(bool shown)
{
    buttonShown_ = shown;
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && hasTaskbarEntry(window))
            requestState(connection, static_cast<xcb_window_t>(window->winId()), !shown);
    }
    xcb_flush(connection);
}

bool SystemDesktopShell::eventFilter(QObject* watched, QEvent* event)
{
    // A window's own show event comes after its native window is made and before it is mapped; the
    // spontaneous ones come from the window system for windows it already manages.
    if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        xcb_connection_t* connection = hasTaskbarEntry(widget) ? x11Connection() : nullptr;
        if (connection) {
            setInitialState(connection, static_cast<xcb_window_t>(widget->winId()), !buttonShown_);
            xcb_flush(connection);
        }
    }
    return QObject::eventFilter(watched, event);
}
