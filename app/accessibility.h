#pragma once

// How screen readers see the window: the window itself as a top-level window
// named by its title, option buttons and check boxes whose "Toggle" is a real
// click, and the picture as an image named by its view. The program's one
// place that installs accessibility factories; installed once, before the
// first control is made.
void installAccessibleFactories();
