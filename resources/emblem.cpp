#include "resources/emblem.h"

#include <algorithm>

namespace resources {

// Draws the emblem by three fills on a unit square scaled by size and moved to origin. The handle
// runs from (0.66, 0.66) to (0.86, 0.86), the ring is centred at (0.42, 0.42), and the dot is
// drawn last, on top. Stroke widths are shares of size raised to at least minStroke; at size 25
// the ring stroke is 2.5.
void DrawEmblem(VectorCanvas& canvas, Point origin, float size, const EmblemColours& colours,
                float minStroke) {
    const auto at = [&](float u, float v) {
        return Point{origin.x + u * size, origin.y + v * size};
    };
    const auto stroke = [&](float share) { return std::max(share * size, minStroke); };
    const Point centre = at(0.42f, 0.42f);
    const float radius = 0.3f * size;
    canvas.Fill(Capsule(at(0.66f, 0.66f), at(0.86f, 0.86f), stroke(0.075f)), Solid(colours.handle));
    canvas.Fill(Outline(Disc(centre, radius + stroke(0.1f) / 2), stroke(0.1f)),
                Solid(colours.ring));
    canvas.Fill(Disc(centre, std::max(0.11f * size, minStroke)), Solid(colours.dot));
}

}  // namespace resources
