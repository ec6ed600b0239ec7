#pragma once

#include <functional>
#include <vector>

class ClickWatcher;
class QAbstractButton;
class QScrollBar;
class QWidget;
class VoiceKeys;
class ZoomKeys;

// What a key, the mouse or the window system does in the main window: the
// place to start reading. installWindowInput puts every filter of it in place.
//
// Application-wide filters see an event before the widget it is sent to and
// before that widget's own filters, the last installed first. A key press is
// seen
//   1. by the window's ZoomKeys and VoiceKeys, which take the zoom's keys and
//      Ctrl+wheel (also the same keys from the answer prompt, which types
//      none of them) and F2 and F3;
//   2. then by HeldKeys, which keeps a repeat of a held key from pressing,
//      clicking, accepting or cancelling anything (a held arrow still moves a
//      scroll bar on, a held Ctrl+Plus zooms on);
//   3. last by KeyRepeats, the one rule of what a repeat is, which only notes
//      each key's release and the window system's own word on each press.
// Besides, as a native filter, CloseRequests hears the window system's close
// before the toolkit can drop it under the prompt.
//
// Then the filters of single controls: ScrollBarKeys on each scroll bar,
// OptionKeys on the option buttons, and the click rule (ClickWatcher) on the
// text boxes and captions; the picture has a click rule of its own
// (PictureBox). The window's listeners come after them, so that they see the
// keys that these take: the focus ring and the voices of the steps and the
// panel (app/).
//
// "The prompt is open" has one answer, PromptGuard::blocks: every handler of
// the window, every screen-reader action and the zoom's keys ask it.

struct WindowControls
{
    QWidget *window = nullptr;
    // Text boxes and captions: a click on one, and Space, Return or Enter
    // while it has the focus, is its click.
    std::vector<QWidget *> clickable;
    std::vector<QScrollBar *> scrollBars;
    // The option buttons, in tab order.
    std::vector<QAbstractButton *> optionGroup;
    // What the window system's close does.
    std::function<void()> onClose;
};

// The filters whose signals the window connects; children of the window.
struct WindowInput
{
    ZoomKeys *zoomKeys = nullptr;
    VoiceKeys *voiceKeys = nullptr;
    std::vector<ClickWatcher *> clicks; // one for each of `clickable`, in order
};

// Installs the filters above for `controls`: the application's one KeyRepeats
// and HeldKeys on the first call, then the window's own filters. Once for each
// window, after its controls are made and before its listeners.
WindowInput installWindowInput(const WindowControls &controls);
