#pragma once

#include <functional>

class QWidget;
class ZoomKeys;

// What happens when a key is pressed, or the mouse or a screen reader acts,
// in the main window: the place to start reading.
//
// The application-wide filters, which see an event before the widget it is
// sent to and before that widget's own filters. The toolkit calls them in the
// reverse order of their installation; installWindowInput installs them so
// that each key press is seen
//   1. by the window's ZoomKeys (app/zoomkeys.h), which takes the zoom's keys
//      and Ctrl+wheel in the window, and the same keys from its answer prompt;
//   2. then by HeldKeys (app/heldkeys.h), which keeps a repeat of a held key
//      from pressing, clicking, accepting or cancelling anything (so a held
//      Ctrl+Plus still zooms on, as a held arrow moves a scroll bar on);
//   3. last by KeyRepeats (picture/keyrepeats.h), the one rule of what a
//      repeat is, which only notes each key's release and the window system's
//      own word on each press.
// Besides, as a native filter, CloseRequests (app/closerequests.h) hears the
// window system's close before the toolkit can drop it under the prompt.
//
// Then the filters of single controls, which the form builder and the window
// put in place: the click rule of text boxes, captions and the picture
// (ClickWatcher, picture/clickwatcher.h), the scroll bars' keys
// (ScrollBarKeys), the option buttons' arrows (OptionKeys), the focus ring
// (FocusRing), and the voices that tell a screen reader of a step or a new
// panel text (StepVoice, PanelVoice), which only listen.
//
// The voice's keys, F2 (on and off) and F3 (the last text again), are
// shortcuts of the window (MainForm::wireHandlers, app/narration.h), not
// filters, so that no other event passes through them; the toolkit gives them
// no repeat of a held key and keeps them from the window while its prompt is
// open.
//
// "The prompt is open" has one answer, PromptGuard::blocks
// (app/promptguard.h): every handler of the window, every screen-reader
// action, the zoom's keys and the panel's voice ask it.

// Installs the application-wide filters for `window` in the order above: the
// application's one KeyRepeats and HeldKeys on the first call, then the
// window's own ZoomKeys and CloseRequests, both children of the window.
// `onClose` is what the window system's close does. Returns the window's
// ZoomKeys, for its signals.
ZoomKeys *installWindowInput(QWidget *window, std::function<void()> onClose);
