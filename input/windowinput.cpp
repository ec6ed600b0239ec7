/*
 * Puts one window's input filters in place and returns those whose signals the caller connects.
 * The filter installed last is asked first, so the application-wide ones go in here in the reverse
 * of the order in which events meet them.
 */
#include "input/windowinput.h"

#include "input/clickwatcher.h"
#include "input/closerequests.h"
#include "input/heldkeys.h"
#include "input/keyrepeats.h"
#include "input/optionkeys.h"
#include "input/scrollbarkeys.h"
#include "input/voicekeys.h"
#include "input/zoomkeys.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

WindowInput installWindowInput(const WindowControls &controls)
{
    QCoreApplication *app = QCoreApplication::instance();
    // Shared by later calls; it turns null when the application deletes the filter, so a new
    // application object would get its own.
    static QPointer<HeldKeys> heldKeys;
    if (!heldKeys) {
        KeyRepeats::install();
        heldKeys = new HeldKeys(app);
        app->installEventFilter(heldKeys);
    }
    WindowInput input;
    input.voiceKeys = new VoiceKeys(controls.window);
    app->installEventFilter(input.voiceKeys);
    input.zoomKeys = new ZoomKeys(controls.window);
    app->installEventFilter(input.zoomKeys);
    new CloseRequests(controls.window, controls.onClose);

    for (QScrollBar *bar : controls.scrollBars)
        new ScrollBarKeys(bar);
    // OptionKeys takes the first button as its parent and cannot be given an empty group.
    if (!controls.optionGroup.empty())
        new OptionKeys(controls.optionGroup);
    for (QWidget *control : controls.clickable)
        input.clicks.push_back(new ClickWatcher(control));
    return input;
}
