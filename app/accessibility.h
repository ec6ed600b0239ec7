#pragma once

// How screen readers see the window: the window itself as a top-level window
// named by its title, and option buttons and check boxes whose "Toggle" is a
// real click. Push buttons and scroll bars take a reader's press, steps and
// values as the toolkit's own do. None of these acts while the window waits
// in its answer prompt (PromptGuard). Installed once, before the first
// control is made.
void installAccessibleFactories();
