/*
 * Draws into pixel buffers stored row by row from the top, using inclusive boxes: Bounds of a 4×3
 * image runs 0..3 by 0..2. Each drawing call clips to the image, either per pixel through SetPixel
 * or by intersecting boxes first. Templates are drawn from resources once per id and cached under
 * a lock.
 */
#include "sim/image.h"

#include <cstring>
#include <map>
#include <mutex>

#include "resources/bitmap_registry.h"

namespace sim {

Image MakeImage(int width, int height, win::COLORREF colour) {
    Image image;
    ResetImage(image, width, height, colour);
    return image;
}

void ResetImage(Image& image, int width, int height, win::COLORREF colour) {
    // Negative sizes become 0, giving an empty image whose Bounds ends at -1.
    image.width = std::max(width, 0);
    image.height = std::max(height, 0);
    image.pixels.assign(static_cast<size_t>(image.width) * image.height, colour);
}

Box Bounds(const Image& image) {
    return {0, 0, image.width - 1, image.height - 1};
}

win::COLORREF PixelAt(const Image& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return 0;
    return image.pixels[static_cast<size_t>(y) * image.width + x];
}

void SetPixel(Image& image, int x, int y, win::COLORREF colour) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    image.pixels[static_cast<size_t>(y) * image.width + x] = colour;
}

void FillBox(Image& image, const Box& box, win::COLORREF colour) {
    const Box clipped = box.Intersection(Bounds(image));
    for (int y = clipped.top; y <= clipped.bottom; ++y) {
        for (int x = clipped.left; x <= clipped.right; ++x) {
            image.pixels[static_cast<size_t>(y) * image.width + x] = colour;
        }
    }
}

void FrameBox(Image& image, const Box& box, win::COLORREF colour) {
    FillBox(image, {box.left, box.top, box.right, box.top}, colour);
    FillBox(image, {box.left, box.bottom, box.right, box.bottom}, colour);
    FillBox(image, {box.left, box.top, box.left, box.bottom}, colour);
    FillBox(image, {box.right, box.top, box.right, box.bottom}, colour);
}

void FillDisc(Image& image, int cx, int cy, int radius, win::COLORREF colour) {
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            // Adding radius to r² rounds the edge outward: for radius 2 the limit is 6, so (2,1)
            // at d 5 is drawn, though it lies above 4.
            if (x * x + y * y <= radius * radius + radius) SetPixel(image, cx + x, cy + y, colour);
        }
    }
}

void FrameCircle(Image& image, int cx, int cy, int radius, win::COLORREF colour) {
    const int outer = radius * radius + radius;
    // The ring keeps what passes this test for radius but fails it for radius − 2: radius 5 keeps
    // d from 13 to 30.
    const int inner = (radius - 2) * (radius - 2) + (radius - 2);
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            const int d = x * x + y * y;
            if (d <= outer && d > inner) SetPixel(image, cx + x, cy + y, colour);
        }
    }
}

void Blit(Image& dest, const Image& source, int x, int y) {
    CopyRegion(dest, x, y, source, Bounds(source));
}

void CopyRegion(Image& dest, int x, int y, const Image& source, const Box& region) {
    // The destination's bounds are moved into source coordinates. Copying region.left 10 to x 4
    // gives dx −6, so a destination 20 wide takes source columns 6 to 25.
    const int dx = x - region.left;
    const int dy = y - region.top;
    // What of region lies in the source and lands in the destination, copied row by row.
    const Box from =
        region.Intersection(Bounds(source)).Intersection(Bounds(dest).Offset(-dx, -dy));
    if (from.Empty()) return;
    for (int sy = from.top; sy <= from.bottom; ++sy) {
        const win::COLORREF* in =
            source.pixels.data() + static_cast<size_t>(sy) * source.width + from.left;
        win::COLORREF* out =
            dest.pixels.data() + static_cast<size_t>(sy + dy) * dest.width + from.left + dx;
        std::memmove(out, in, static_cast<size_t>(from.Width()) * sizeof(win::COLORREF));
    }
}

// Entries are never erased and std::map does not move its nodes, so a returned reference stays
// valid as other ids are added.
const Image& TemplateImage(int id) {
    static std::mutex mutex;
    static std::map<int, Image> cache;
    const std::lock_guard<std::mutex> lock(mutex);
    auto it = cache.find(id);
    if (it == cache.end()) {
        Image image;
        resources::DrawBitmap(id, image);
        it = cache.emplace(id, std::move(image)).first;
    }
    return it->second;
}

// The box is returned whole, not clipped to dest as the copy is.
Box DrawTemplateAt(Image& dest, int id, win::POINT centre) {
    const Image& image = TemplateImage(id);
    const Box box = TemplateBox(centre, image.width, image.height);
    Blit(dest, image, box.left, box.top);
    return box;
}

}  // namespace sim
