/*
 * Rasterises signed distance shapes with paints onto a float canvas. Shapes and paints are
 * closures over their parameters, evaluated at pixel centres; Union, Intersect and Subtract take
 * the min or max of distances, which keeps the sign, and so the edge, right. Fill, FillMask and
 * Paste all write per-pixel float colour and alpha, and Pixels and Alpha round to bytes only at
 * the end.
 */
#include "resources/vector_canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace resources {
namespace {

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// Clamping before rounding turns out-of-range values such as 300 or -2 into 255 or 0 rather than
// wrapping.
unsigned char Channel(float value) {
    return static_cast<unsigned char>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

}  // namespace

Rgb Lerp(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The box is shrunk by radius on every side and the distance to that core then reduced by radius,
// which rounds the corners. Example: Box(0, 0, 10, 4, 1) at its centre (5, 2) gives qx -4 and qy
// -1, so 0 + -1 - 1 = -2, two pixels inside.
Shape Box(float left, float top, float right, float bottom, float radius) {
    const Point centre{(left + right) / 2, (top + bottom) / 2};
    const float halfWidth = (right - left) / 2 - radius;
    const float halfHeight = (bottom - top) / 2 - radius;
    return [=](Point p) {
        const float qx = std::abs(p.x - centre.x) - halfWidth;
        const float qy = std::abs(p.y - centre.y) - halfHeight;
        return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
               radius;
    };
}

Shape Disc(Point centre, float radius) {
    return [=](Point p) { return Length(p.x - centre.x, p.y - centre.y) - radius; };
}

Shape Capsule(Point from, Point to, float radius) {
    const float ex = to.x - from.x;
    const float ey = to.y - from.y;
    // The floor stops a capsule whose ends coincide from dividing by zero; t is then 0 and it
    // draws a disc.
    const float lengthSquared = std::max(ex * ex + ey * ey, 1e-6f);
    return [=](Point p) {
        const float wx = p.x - from.x;
        const float wy = p.y - from.y;
        const float t = std::clamp((wx * ex + wy * ey) / lengthSquared, 0.0f, 1.0f);
        return Length(wx - ex * t, wy - ey * t) - radius;
    };
}

Shape Polygon(std::vector<Point> vertices) {
    return [vertices = std::move(vertices)](Point p) {
        float nearest = std::numeric_limits<float>::max();
        bool inside = false;
        // j starts at the last vertex and trails i, so the closing edge from the last vertex to
        // the first is visited too.
        for (size_t i = 0, j = vertices.size() - 1; i < vertices.size(); j = i++) {
            const Point a = vertices[i];
            const Point b = vertices[j];
            const float ex = b.x - a.x;
            const float ey = b.y - a.y;
            const float wx = p.x - a.x;
            const float wy = p.y - a.y;
            const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
            nearest = std::min(nearest, Length(wx - ex * t, wy - ey * t));
            // Even-odd rule: each edge crossed by a rightward ray from p flips inside. The first
            // test skips horizontal edges, so ey is never zero in the division.
            if ((a.y > p.y) != (b.y > p.y) && p.x < ex * (p.y - a.y) / ey + a.x) inside = !inside;
        }
        return inside ? -nearest : nearest;
    };
}

Shape Union(Shape a, Shape b) {
    return [=](Point p) { return std::min(a(p), b(p)); };
}

Shape Intersect(Shape a, Shape b) {
    return [=](Point p) { return std::max(a(p), b(p)); };
}

Shape Subtract(Shape from, Shape cut) {
    // Negating the cut turns its inside into outside, so the max is negative only inside from and
    // outside cut.
    return [=](Point p) { return std::max(from(p), -cut(p)); };
}

Shape Outline(Shape shape, float width) {
    return [=](Point p) {
        const float d = shape(p);
        // Negative only where -width < d < 0. Example with width 1: d = -0.5 gives -0.5, inside
        // the band; d = -2 gives 1, outside it.
        return std::max(d, -d - width);
    };
}

Shape Moved(Shape shape, float dx, float dy) {
    return [=](Point p) { return shape({p.x - dx, p.y - dy}); };
}

Shape Grown(Shape shape, float amount) {
    return [=](Point p) { return shape(p) - amount; };
}

Paint Solid(Rgb colour) {
    return [=](Point) { return colour; };
}

Paint VerticalGradient(float y0, Rgb top, float y1, Rgb bottom) {
    return
        [=](Point p) { return Lerp(top, bottom, std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

VectorCanvas::VectorCanvas(int width, int height, Rgb background)
    : width_(width),
      height_(height),
      colour_(static_cast<size_t>(width) * height, background),
      alpha_(static_cast<size_t>(width) * height, 1.0f) {}

// With alpha 0 the first Blend ignores the default black colour, since the old colour is weighted
// by its alpha.
VectorCanvas::VectorCanvas(int width, int height)
    : width_(width),
      height_(height),
      colour_(static_cast<size_t>(width) * height),
      alpha_(static_cast<size_t>(width) * height, 0.0f) {}

VectorCanvas::VectorCanvas(const desktop::BitmapPixels& picture)
    : VectorCanvas(picture.width, picture.height, Rgb{}) {
    Paste(picture, 0, 0);
}

void VectorCanvas::Paste(const desktop::BitmapPixels& picture, int x, int y) {
    for (int py = 0; py < picture.height; ++py) {
        for (int px = 0; px < picture.width; ++px) {
            const int cx = x + px;
            const int cy = y + py;
            if (cx < 0 || cy < 0 || cx >= width_ || cy >= height_) continue;
            const win::COLORREF c = picture.pixels[static_cast<size_t>(py) * picture.width + px];
            const size_t i = static_cast<size_t>(cy) * width_ + cx;
            colour_[i] = {static_cast<float>(win::GetRValue(c)),
                          static_cast<float>(win::GetGValue(c)),
                          static_cast<float>(win::GetBValue(c))};
            alpha_[i] = 1;
        }
    }
}

void VectorCanvas::Fill(const Shape& shape, const Paint& paint, Edge edge, float opacity) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Point centre{x + 0.5f, y + 0.5f};
            const float d = shape(centre);
            // A smooth edge maps d from -0.5 to 0.5 onto coverage 1 to 0, so a pixel whose centre
            // lies on the edge gets half; a hard edge counts d = 0 as inside.
            const float coverage =
                edge == Edge::kHard ? (d <= 0 ? 1.0f : 0.0f) : std::clamp(0.5f - d, 0.0f, 1.0f);
            // Pixels with no coverage are never blended, so their colour and alpha stay as they
            // were.
            if (coverage > 0) Blend(x, y, paint(centre), coverage * opacity);
        }
    }
}

void VectorCanvas::FillMask(const Coverage& mask, int left, int top, const Paint& paint,
                            float opacity) {
    for (int my = 0; my < mask.height; ++my) {
        for (int mx = 0; mx < mask.width; ++mx) {
            const int x = left + mx;
            const int y = top + my;
            if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
            const float c = mask.values[static_cast<size_t>(my) * mask.width + mx];
            if (c > 0) Blend(x, y, paint({x + 0.5f, y + 0.5f}), c * opacity);
        }
    }
}

Rgb VectorCanvas::ColourAt(int x, int y) const {
    return colour_[static_cast<size_t>(y) * width_ + x];
}

float VectorCanvas::AlphaAt(int x, int y) const {
    return alpha_[static_cast<size_t>(y) * width_ + x];
}

desktop::BitmapPixels VectorCanvas::Pixels() const {
    desktop::BitmapPixels out;
    out.width = width_;
    out.height = height_;
    out.pixels.reserve(colour_.size());
    for (const Rgb& c : colour_)
        out.pixels.push_back(win::RGB(Channel(c.r), Channel(c.g), Channel(c.b)));
    return out;
}

std::vector<unsigned char> VectorCanvas::Alpha() const {
    std::vector<unsigned char> out;
    out.reserve(alpha_.size());
    for (float a : alpha_)
        out.push_back(Channel(a * 255));
    return out;
}

// Straight-alpha source-over: the new alpha is the coverage plus what shows through below, and the
// colour is the weighted mix divided by that alpha. Example: white at coverage 0.25 over opaque
// red gives below 0.75, alpha 1 and colour (255, 63.75, 63.75).
void VectorCanvas::Blend(int x, int y, Rgb colour, float coverage) {
    const size_t i = static_cast<size_t>(y) * width_ + x;
    const float below = alpha_[i] * (1 - coverage);
    const float alpha = coverage + below;
    const Rgb old = colour_[i];
    colour_[i] = {(colour.r * coverage + old.r * below) / alpha,
                  (colour.g * coverage + old.g * below) / alpha,
                  (colour.b * coverage + old.b * below) / alpha};
    alpha_[i] = alpha;
}

}  // namespace resources
