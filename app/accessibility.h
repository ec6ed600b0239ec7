#pragma once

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
