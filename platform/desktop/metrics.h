// What the platform sizes by the screen's resolution, for a program that reads the resolution and
// so sees the real one (as the companion does). Grown with the resolution: the caption bar and
// the menu bar with their fonts, the rows of popup menus, the default GUI font, and every font
// asked for in points (the dialogs' fonts, and with them dialog units). Kept as they are: the
// edges of frames, bitmaps, icons and cursors, and fonts asked for in pixels.
#pragma once

#include "win/win.h"

namespace desktop::detail {

// The resolution in dots per inch; any thread may read it, with or without Mutex().
int ScreenDpi();
// A resolution within what the desktop offers (half to five times 96).
int UsableDpi(int dpi);
// Call with Mutex() held: the desktop's settings keep the resolution too.
void SetScreenDpi(int dpi);

// A size laid out for 96 dots per inch, at the screen's resolution.
int ForScreen(int pixelsAt96);
int CaptionHeight();
int MenuBarHeight();
// The character height (negative, as a logical font's) of a font of so many points.
int FontHeightOfPoints(int points);

}  // namespace desktop::detail
