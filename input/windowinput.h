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
// place to start reading. installWindowInput puts every filter in place, and
// an event meets them in this order:
//   1. the window's ZoomKeys and VoiceKeys (application-wide): the zoom's keys
//      and Ctrl+wheel, F2 and F3;
//   2. HeldKeys (application-wide): no repeat of a held key presses, clicks,
//      accepts or cancels anything;
//   3. KeyRepeats (application-wide): the one rule of what a repeat is; it
//      only notes releases and the window system's word on each press;
//   4. the controls' own: ScrollBarKeys, OptionKeys and the click rule
//      (ClickWatcher) of the text boxes and captions (the picture has its
//      own, PictureBox); then the window's listeners, installed after them
//      (the focus ring, the voices of the steps and the panel, app/).
// CloseRequests, a native filter, hears the window system's close before the
// toolkit can drop it under the prompt. "The prompt is open" is
// PromptGuard::blocks, which the handlers, the screen-reader actions and the
// zoom's keys ask.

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
