/*
 * Asks the X server, over Qt's own xcb connection, which window manager is running, and only under
 * the one named in the check sets the window's _NET_WM_WINDOW_TYPE to toolbar, then dialog. Each
 * request is sent and its reply awaited at once, and the reply is freed through ReplyPtr. Any
 * failure along the way leaves the window untouched: another platform, no connection, no announced
 * manager, or a different name.
 */
#include "CloseOnlyTitleBar.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// xcb replies are allocated with malloc and must be released with free, so the unique_ptr's
// deleter calls std::free rather than delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t atom(xcb_connection_t* connection, const QByteArray& name)
{
    // only_if_exists is 0, so the server creates the atom if it does not exist yet; a failed
    // request gives no reply, and then XCB_ATOM_NONE.
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.constData()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The value of a window's property as bytes; empty when the window or the property does not exist.
QByteArray property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    // Reads from offset 0 at most 64 units of 32 bits (256 bytes), so a longer value is cut there;
    // a value of another type comes back with no bytes.
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, type, 0, 64), nullptr));
    if (!reply)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// The running window manager's name, as it announces it on the window named by the root window.
QByteArray windowManagerName(xcb_connection_t* connection, xcb_window_t root)
{
    const QByteArray check =
        property(connection, root, atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    // The check property holds a single 4-byte window id; any other size, including an empty
    // result, means no manager announced itself.
    if (check.size() != sizeof(xcb_window_t))
        return {};
    xcb_window_t manager = 0;
    std::memcpy(&manager, check.constData(), sizeof manager);
    return property(connection, manager, atom(connection, "_NET_WM_NAME"), atom(connection, "UTF8_STRING"));
}

} // namespace

namespace CloseOnlyTitleBar {

void describeToWindowManager(QWidget* window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
    // The name is compared byte for byte, with no terminator, so any other name or an empty one
    // returns here.
    if (windowManagerName(connection, root) != "Openbox")
        return;
    // The types are listed in order of preference: toolbar first, so that its buttons are left
    // off, and dialog after it.
    const std::array<xcb_atom_t, 2> kinds = {atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                                             atom(connection, "_NET_WM_WINDOW_TYPE_DIALOG")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(kinds.size()), kinds.data());
    // Flushed at once, so that the property reaches the server before the window is mapped.
    xcb_flush(connection);
}

} // namespace CloseOnlyTitleBar
