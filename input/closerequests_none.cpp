#include "input/closerequests.h"

#include <QWidget>

#include <utility>

// Without libxcb there is no request of the window system to hear before the
// toolkit: the close takes the toolkit's own way (on Windows the window behind
// the modal prompt takes none).
CloseRequests::CloseRequests(QWidget *window, std::function<void()> onClose)
    : QObject(window)
    , m_window(window)
    , m_onClose(std::move(onClose))
{
}

CloseRequests::~CloseRequests() = default;

bool CloseRequests::nativeEventFilter(const QByteArray &, void *, qintptr *)
{
    return false;
}
