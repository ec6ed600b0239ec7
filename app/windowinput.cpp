#include "app/windowinput.h"

#ifdef COULOMB_HAVE_XCB
#include "app/closerequests.h"
#endif
#include "app/heldkeys.h"
#include "app/zoomkeys.h"
#include "picture/keyrepeats.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <utility>

ZoomKeys *installWindowInput(QWidget *window, std::function<void()> onClose)
{
    QCoreApplication *app = QCoreApplication::instance();
    static QPointer<HeldKeys> heldKeys;
    if (!heldKeys) {
        KeyRepeats::install();
        heldKeys = new HeldKeys(app);
        app->installEventFilter(heldKeys);
    }
    auto *zoomKeys = new ZoomKeys(window);
    app->installEventFilter(zoomKeys);
#ifdef COULOMB_HAVE_XCB
    new CloseRequests(window, std::move(onClose));
#else
    // Elsewhere the toolkit's own close is all there is (see docs/windows.md:
    // Windows keeps a close behind a modal prompt from the window).
    (void)onClose;
#endif
    return zoomKeys;
}
