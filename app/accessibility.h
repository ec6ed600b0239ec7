#pragma once

#include "app/formcontrols.h"
#include "app/layout.h"

#include <QString>

#include <functional>

#include <vector>

namespace picture {
struct View;
}

// How screen readers see the window: the window itself as a top-level window
// named by its title, option buttons and check boxes whose "Toggle" is a real
// click, the picture as an image named by its view, the text boxes read
// whole, and the window's spoken notices
// (app/announcement.h); push buttons and scroll bars take a reader's press,
// steps and values as the toolkit's own do. None of these acts while the
// window waits in its answer prompt (PromptGuard). The program's one place
// that installs accessibility
// factories; installed once, before the first control is made.
void installAccessibleFactories();

// The names and descriptions that screen readers take for the controls, all
// given here. At build: each control after the caption it stands under or
// beside (layout::captionNames), the hint inside the picture by its text, the
// panel by a name of its own, and the picture as blank; check boxes, buttons
// and captions speak their own texts.
void nameControls(const FormControls &controls, const std::vector<layout::Control> &table);
// With each drawing: the labels inside the picture by their texts (`view`;
// nullptr before the first view), and the picture described by what it shows
// (`describe`, which PictureBox::setDescription runs only when the text is
// needed). Its name is its tooltip, the name of the view, which the window sets.
void nameDrawing(const FormControls &controls, const picture::View *view, std::function<QString()> describe);
