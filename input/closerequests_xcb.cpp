/*
 * Hears the window system's request to close one window ahead of the toolkit and runs the caller's
 * handler instead. The constructor looks up the two atoms that mark such a request, and joins the
 * application's native filters only if the platform is xcb and both were found. From then on each
 * native event is narrowed down to a delete message for this very window; whatever fails a test
 * goes on to the toolkit.
 */
#include "input/closerequests.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#include <utility>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, false, static_cast<uint16_t>(std::strlen(name)), name);
    // Waits for the server's answer, so the atoms are asked for once, at construction, and not for
    // each event. The reply is the caller's to free.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t found = reply->atom;
    std::free(reply);
    return found;
}

} // namespace

CloseRequests::CloseRequests(QWidget *window, std::function<void()> onClose)
    : QObject(window)
    , m_window(window)
    , m_onClose(std::move(onClose))
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    m_protocolsAtom = atom(x11->connection(), "WM_PROTOCOLS");
    m_deleteAtom = atom(x11->connection(), "WM_DELETE_WINDOW");
    if (m_protocolsAtom == XCB_ATOM_NONE || m_deleteAtom == XCB_ATOM_NONE)
        return;
    QCoreApplication::instance()->installNativeEventFilter(this);
    m_listening = true;
}

CloseRequests::~CloseRequests()
{
    if (m_listening)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool CloseRequests::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks an event sent by another client, as a window manager's request is: 161
    // becomes 33, the client message.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto *client = reinterpret_cast<const xcb_client_message_event_t *>(event);
    // The window's id only once it has one: asking for it would create it.
    const WId window = m_window->internalWinId();
    if (client->format != 32 || client->type != m_protocolsAtom || client->data.data32[0] != m_deleteAtom
        || window == 0 || client->window != window)
        return false;
    m_onClose();
    return true;
}
