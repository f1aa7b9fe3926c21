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

// Makes LoadBitmapA on the simulated desktop serve these bitmaps. Call after desktop::Reset.
void Install();

}  // namespace resources
