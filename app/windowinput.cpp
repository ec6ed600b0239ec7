#include "app/windowinput.h"

#include "app/closerequests.h"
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
    new CloseRequests(window, std::move(onClose));
    return zoomKeys;
}
