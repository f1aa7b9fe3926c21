// Anti-aliased drawing for the companion's own pictures (skin, button faces, marks, icons): shapes
// are signed distance functions in pixel units, negative inside, and each pixel takes the paint
// by the share of it that the shape covers.
#pragma once

#include <functional>
#include <vector>

#include "desktop/desktop.h"

namespace resources {

struct Rgb {
    float r = 0;
    float g = 0;
    float b = 0;
};

// An 0xRRGGBB colour as written in design tools.
constexpr Rgb Hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF), static_cast<float>((rgb >> 8) & 0xFF),
            static_cast<float>(rgb & 0xFF)};
}
// From a (t = 0) to b (t = 1).
Rgb Lerp(Rgb a, Rgb b, float t);

struct Point {
    float x;
    float y;
};

// How much of each pixel a picture covers, 0..1, top-down; e.g. rendered text.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<float> values;
};

// Signed distance from a point to a shape's edge.
using Shape = std::function<float(Point)>;
// The colour of the paint at a point.
using Paint = std::function<Rgb(Point)>;

Shape Box(float left, float top, float right, float bottom, float radius = 0);
Shape Disc(Point centre, float radius);
Shape Capsule(Point from, Point to, float radius);
// A closed polygon; the vertices may run either way round.
Shape Polygon(std::vector<Point> vertices);
Shape Union(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape from, Shape cut);
// The band of the given width that runs along the shape's edge, inside it.
Shape Outline(Shape shape, float width);
Shape Moved(Shape shape, float dx, float dy);
// The shape with its edge pushed out by `amount` pixels all round.
Shape Grown(Shape shape, float amount);

Paint Solid(Rgb colour);
// From `top` at row y0 to `bottom` at row y1, flat beyond.
Paint VerticalGradient(float y0, Rgb top, float y1, Rgb bottom);

// Hard edges leave every pixel either untouched or fully painted: pictures keyed on an exact
// background colour must not blend into it.
enum class Edge { kSmooth, kHard };

class VectorCanvas {
  public:
    // An opaque canvas, or a transparent one for pictures with an alpha channel (icons).
    VectorCanvas(int width, int height, Rgb background);
    VectorCanvas(int width, int height);
    // An opaque canvas holding a copy of the picture.
    explicit VectorCanvas(const desktop::BitmapPixels& picture);

    int Width() const { return width_; }
    int Height() const { return height_; }

    void Fill(const Shape& shape, const Paint& paint, Edge edge = Edge::kSmooth, float opacity = 1);
    // Paints through a coverage mask whose top-left corner lies at (left, top).
    void FillMask(const Coverage& mask, int left, int top, const Paint& paint, float opacity = 1);
    // Copies an opaque picture with its top-left corner at (x, y), clipped.
    void Paste(const desktop::BitmapPixels& picture, int x, int y);

    Rgb ColourAt(int x, int y) const;
    float AlphaAt(int x, int y) const;

    // Top-down COLORREF pixels; transparent parts come out as the colour beneath them.
    desktop::BitmapPixels Pixels() const;
    // Coverage 0..255 per pixel, top-down.
    std::vector<unsigned char> Alpha() const;

  private:
    void Blend(int x, int y, Rgb colour, float coverage);

    int width_;
    int height_;
    std::vector<Rgb> colour_;
    std::vector<float> alpha_;
};

}  // namespace resources
