/*
 * Speaks to the X server over the toolkit's own connection, for two ends of one launch: giving a
 * window the focus with the launch's time, and telling the launcher that the launch is complete.
 * Both functions first find the root window of the target's screen, because their messages are
 * sent there, and both finish with a flush, since the requests otherwise stay in the connection's
 * buffer. A missing reply from the server counts as no answer and is not reported.
 */
#include "x11_activation.h"

#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace {

// Replies are allocated by xcb with malloc and belong to the caller, so they are released with
// free, not delete.
struct FreeDeleter {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, FreeDeleter>;

// The 0 asks the server to create the atom if it does not exist yet, so XCB_ATOM_NONE comes back
// only when the request fails.
xcb_atom_t atom(xcb_connection_t* connection, const QByteArray& name)
{
    const ReplyPointer<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(name.size()), name.constData()), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Whether the window manager takes activation requests: without one, a
// program gives itself the focus directly.
bool windowManagerActivates(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t activeWindow)
{
    // The length is counted in units of four bytes, so up to 1024 atoms are read.
    const ReplyPointer<xcb_get_property_reply_t> supported(xcb_get_property_reply(connection,
        xcb_get_property(connection, 0, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 1024),
        nullptr));
    // A property that is not set still gives a reply, with format 0.
    if (!supported || supported->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    // The value's length is in bytes: 40 bytes are 10 atoms.
    const int count = xcb_get_property_value_length(supported.get()) / int(sizeof(xcb_atom_t));
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == activeWindow) {
            return true;
        }
    }
    return false;
}

// The root window of the screen the window is on; none when the server
// does not know the window.
std::optional<xcb_window_t> rootOf(xcb_connection_t* connection, xcb_window_t window)
{
    const ReplyPointer<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    return tree ? std::optional(tree->root) : std::nullopt;
}

// A value of a startup-notification message, quoted where the protocol asks.
QByteArray startupMessageValue(const QByteArray& value)
{
    // An id without these characters goes out as it is; one such as a b"c becomes "a b\"c".
    if (!value.contains(' ') && !value.contains('"') && !value.contains('\\')) {
        return value;
    }
    QByteArray quoted = "\"";
    for (const char c : value) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

bool activateWithStartupTime(QWidget& window, const QByteArray& desktopStartupId)
{
    // The last marker counts, as the text before it may contain the same letters. In
    // app-12_TIME4711 it is found at 6, and the number starts 5 further on: 4711. Without a marker
    // isNumber stays false.
    const qsizetype marker = desktopStartupId.lastIndexOf("_TIME");
    bool isNumber = false;
    const xcb_timestamp_t time = marker < 0 ? 0 : desktopStartupId.mid(marker + 5).toUInt(&isNumber);
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Zero is refused because X reads it as the current time, not as the time of a launch.
    if (!isNumber || time == 0 || x11 == nullptr) {
        return false;
    }
    xcb_connection_t* connection = x11->connection();
    const auto target = xcb_window_t(window.winId());
    const std::optional<xcb_window_t> root = rootOf(connection, target);
    if (!root) {
        return false;
    }
    const xcb_atom_t activeWindow = atom(connection, "_NET_ACTIVE_WINDOW");
    if (windowManagerActivates(connection, *root, activeWindow)) {
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = target;
        request.type = activeWindow;
        // From an application, at the time of the user's start.
        request.data.data32[0] = 1;
        request.data.data32[1] = time;
        // Sent to the root with the two substructure masks, which is how a request reaches the
        // window manager rather than the window itself.
        xcb_send_event(connection, 0, *root,
            XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
            reinterpret_cast<const char*>(&request));
    } else {
        // The server ignores this if the focus has changed since the given time, so a late request
        // does not take it from a newer window.
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, target, time);
    }
    xcb_flush(connection);
    return true;
}

void completeStartup(QWidget& window, const QByteArray& desktopStartupId)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (desktopStartupId.isEmpty() || x11 == nullptr) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    const auto sender = xcb_window_t(window.winId());
    const std::optional<xcb_window_t> root = rootOf(connection, sender);
    if (!root) {
        return;
    }
    // The text with its terminating zero, in client messages of 20 bytes:
    // the first of one type, the rest of another.
    const QByteArray message = "remove: ID=" + startupMessageValue(desktopStartupId) + '\0';
    const xcb_atom_t first = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t next = atom(connection, "_NET_STARTUP_INFO");
    xcb_client_message_event_t part{};
    part.response_type = XCB_CLIENT_MESSAGE;
    part.format = 8;
    part.window = sender;
    constexpr qsizetype partBytes = sizeof(part.data.data8);
    // With the id app-12_TIME4711 the message has 11 + 15 + 1 = 27 bytes and goes out in two
    // parts, of 20 and 7. Only the part at 0 has the type that begins a message.
    for (qsizetype at = 0; at < message.size(); at += partBytes) {
        part.type = at == 0 ? first : next;
        // The same structure serves for each part, so it is cleared, or a short last part would
        // carry bytes of the one before.
        std::memset(part.data.data8, 0, partBytes);
        std::memcpy(part.data.data8, message.constData() + at, std::min(partBytes, message.size() - at));
        xcb_send_event(
            connection, 0, *root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&part));
    }
    xcb_flush(connection);
}
