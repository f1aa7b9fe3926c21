#include "resources/mark_art.h"

#include "resources/vector_canvas.h"

namespace resources {
namespace {

constexpr Rgb kWhite = Hex(0xFFFFFF);
constexpr Rgb kRim = Hex(0x5E0A0D);
constexpr float kRimWidth = 1.5f;

// The rim's outer edge is hard, so that no pixel blends towards the transparent white; inside
// it the red is smooth.
VectorCanvas DrawMark(const Shape& body, float top, float bottom) {
    VectorCanvas canvas(kMarkSize, kMarkSize, kWhite);
    canvas.Fill(Grown(body, kRimWidth), Solid(kRim), Edge::kHard);
    canvas.Fill(body, VerticalGradient(top, Hex(0xF4434A), bottom, Hex(0xC41C23)));
    return canvas;
}

}  // namespace

desktop::BitmapPixels DrawPointerMark() {
    // The head's right-angled corner sits on the hot spot pixel's top-left corner, so that pixel
    // is the first one painted red.
    const float x = kPointerHotSpot.x;
    const float y = kPointerHotSpot.y;
    const Shape head = Polygon({{x, y}, {x + 9, y}, {x, y + 9}});
    const Shape shaft = Capsule({x + 3, y + 3}, {x + 8, y + 8}, 1.9f);
    return DrawMark(Union(head, shaft), y, y + 10).Pixels();
}

desktop::BitmapPixels DrawDotMark() {
    const Point centre{kDotCentre.x + 0.5f, kDotCentre.y + 0.5f};
    VectorCanvas dot = DrawMark(Disc(centre, 5), centre.y - 5, centre.y + 5);
    dot.Fill(Disc({centre.x - 1.7f, centre.y - 1.7f}, 1.6f), Solid(Hex(0xFFA3A6)), Edge::kSmooth,
             0.8f);
    return dot.Pixels();
}

}  // namespace resources
