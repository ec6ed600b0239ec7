#pragma once

// How screen readers see the window: the window itself as a top-level window
// named by its title, and option buttons and check boxes whose "Toggle" is a
// real click, and text boxes read whole (app/readoutaccessible.h), and the
// window's spoken notices (app/speech.h). Installed once, before the first control is made.
void installAccessibleFactories();
