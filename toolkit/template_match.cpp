#include <algorithm>
#include <cstdlib>
#include <vector>

#include "toolkit/image_search.h"

namespace {

std::vector<const win::BYTE*> RowsFromTop(const DibImage& image) {
    std::vector<const win::BYTE*> rows(static_cast<std::size_t>(image.GetHeight()));
    for (int y = 0; y < image.GetHeight(); ++y)
        rows[y] = TopDownRow(image, y);
    return rows;
}

template <typename PositionTest>
bool FirstInRasterOrder(int width, int height, int tw, int th, Point start, PositionTest matchesAt,
                        Point& point) {
    for (int y = std::max(start.y, 0); y <= height - th; ++y) {
        for (int x = y == start.y ? std::max(start.x, 0) : 0; x <= width - tw; ++x) {
            if (matchesAt(x, y)) {
                point = {x + tw / 2, y + th / 2};
                return true;
            }
        }
    }
    return false;
}

// Exact comparison of palette images, colour for colour, the tolerance not applying.
bool SearchPaletteTemplate(const DibImage& image, const DibImage& templ, Point start,
                           Point& point) {
    const int height = image.GetHeight();
    const int th = templ.GetHeight();
    auto same = [](win::RGBQUAD a, win::RGBQUAD b) {
        return a.rgbRed == b.rgbRed && a.rgbGreen == b.rgbGreen && a.rgbBlue == b.rgbBlue;
    };
    auto matchesAt = [&](int x, int y) {
        for (int r = 0; r < th; ++r) {
            for (int c = 0; c < templ.GetWidth(); ++c) {
                if (!same(image.GetPixelColor(x + c, height - 1 - (y + r), true),
                          templ.GetPixelColor(c, th - 1 - r, true))) {
                    return false;
                }
            }
        }
        return true;
    };
    return FirstInRasterOrder(image.GetWidth(), height, templ.GetWidth(), th, start, matchesAt,
                              point);
}

}  // namespace

bool SearchTemplateInImage(const DibImage& image, const DibImage& templ, int tolerance,
                           int allowance, Point& point, Point start) {
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    const int tw = templ.GetWidth();
    const int th = templ.GetHeight();
    if (!image.GetBits(0) || !templ.GetBits(0) || tw > width || th > height || allowance < 0) {
        return false;
    }
    if (image.IsIndexed() || templ.IsIndexed())
        return SearchPaletteTemplate(image, templ, start, point);

    const std::vector<const win::BYTE*> rows = RowsFromTop(image);
    const std::vector<const win::BYTE*> templateRows = RowsFromTop(templ);
    const int rowBytes = 3 * tw;
    // Two walks: byte by byte is measurably faster for the exact search, the hot loop of every
    // tick, while the fuzzy one has to count whole pixels.
    auto exactAt = [&](int x, int y) {
        for (int r = 0; r < th; ++r) {
            const win::BYTE* a = rows[y + r] + 3 * x;
            const win::BYTE* b = templateRows[r];
            for (int k = 0; k < rowBytes; ++k) {
                if (std::abs(a[k] - b[k]) > tolerance) return false;
            }
        }
        return true;
    };
    auto fuzzyAt = [&](int x, int y) {
        int differing = 0;
        for (int r = 0; r < th; ++r) {
            const win::BYTE* a = rows[y + r] + 3 * x;
            const win::BYTE* b = templateRows[r];
            for (int k = 0; k < rowBytes; k += 3) {
                if (std::abs(a[k] - b[k]) > tolerance ||
                    std::abs(a[k + 1] - b[k + 1]) > tolerance ||
                    std::abs(a[k + 2] - b[k + 2]) > tolerance) {
                    if (++differing > allowance) return false;
                }
            }
        }
        return true;
    };
    if (allowance == 0) return FirstInRasterOrder(width, height, tw, th, start, exactAt, point);
    return FirstInRasterOrder(width, height, tw, th, start, fuzzyAt, point);
}
