// Every bitmap resource of the program by numeric id, drawn by our own code on first use: the
// game's templates, the dialog's skin, its button faces and the picture panel's marks.
#pragma once

#include <vector>

#include "desktop/desktop.h"

namespace resources {

// Fills out with the bitmap's top-down pixels; false for an unknown id.
bool DrawBitmap(int id, desktop::BitmapPixels& out);

// The ids DrawBitmap knows, in ascending order.
std::vector<int> BitmapIds();

// Makes the simulated desktop serve the program's resources: these bitmaps to LoadBitmapA, the
// icons and the cursor of icon_art.h to LoadIconA, LoadImageA and LoadCursorA, the menus and the
// dialog templates.
void Install();

}  // namespace resources
