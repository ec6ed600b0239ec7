#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <functional>

class QWidget;

// Hears the window system ask a window to close (a window manager's close
// button or Alt+F4, a task bar's close) before the toolkit does, and calls
// onClose instead. The toolkit drops such a request while a modal dialog
// blocks the window, and the answer prompt is one; so here the close always
// arrives, prompt or not. At work on X11 only (the xcb platform, in
// closerequests_xcb.cpp where libxcb is); elsewhere it does nothing and the
// close takes the toolkit's own way (closerequests_none.cpp).
class CloseRequests : public QObject, public QAbstractNativeEventFilter
{
public:
    // A child of `window`; it stops listening when the window goes.
    CloseRequests(QWidget *window, std::function<void()> onClose);
    ~CloseRequests() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    QWidget *m_window;
    std::function<void()> m_onClose;
    bool m_listening = false;
    quint32 m_protocolsAtom = 0;
    quint32 m_deleteAtom = 0;
};
