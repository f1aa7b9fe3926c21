// Small pictures drawn in tests, addressed top-down as the toolkit's callers address them.
#pragma once

#include <vector>

#include "toolkit/dib_image.h"

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<win::COLORREF> pixels;  // top-down rows

    Picture(int w, int h, win::COLORREF fill) : width(w), height(h), pixels(w * h, fill) {}
    win::COLORREF& at(int x, int y) { return pixels[y * width + x]; }
    win::COLORREF at(int x, int y) const { return pixels[y * width + x]; }
    // Copies `part` with its top-left corner at (x, y).
    void Paste(const Picture& part, int x, int y) {
        for (int r = 0; r < part.height; ++r)
            for (int c = 0; c < part.width; ++c)
                at(x + c, y + r) = part.pixels[r * part.width + c];
    }
};

// A 24-bit image of the picture.
inline void ToImage(const Picture& picture, DibImage& image) {
    image.Create(picture.width, picture.height, 24, 0);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            image.SetPixelColor(x, picture.height - 1 - y, picture.pixels[y * picture.width + x]);
}

// A template whose pixels all differ from each other and from grey backgrounds.
inline Picture Pattern(int w, int h) {
    Picture p(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.at(x, y) =
                win::RGB(static_cast<win::BYTE>(40 + x * 9), static_cast<win::BYTE>(200 - y * 7),
                         static_cast<win::BYTE>((x * 31 + y * 17) % 256));
    return p;
}
