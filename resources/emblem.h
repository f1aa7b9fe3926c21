// The program's emblem, a magnifying glass over a red hint dot: the program icon and the skin's
// idle picture.
#pragma once

#include "resources/vector_canvas.h"

namespace resources {

struct EmblemColours {
    Rgb ring;
    Rgb handle;
    Rgb dot;
};

// Draws the emblem into the square of side `size` whose top-left corner is `origin`. Strokes are
// never thinner than `minStroke`, so that small sizes stay legible.
void DrawEmblem(VectorCanvas& canvas, Point origin, float size, const EmblemColours& colours,
                float minStroke = 0);

}  // namespace resources
