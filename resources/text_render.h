// One line of text in the system's sans-serif font, for the captions drawn into our pictures.
#pragma once

#include <string>

#include "resources/vector_canvas.h"

namespace resources {

// The text at an em height of `pixelHeight` pixels (a font height of -pixelHeight), as coverage
// of a box as wide as the text's advance and as high as the font's line; empty when no font can
// be had.
Coverage RenderText(const std::string& text, int pixelHeight, bool bold);

}  // namespace resources
