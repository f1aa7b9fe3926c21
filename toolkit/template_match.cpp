#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <vector>

#include "toolkit/image_search.h"
#include "toolkit/pixel_kernels.h"
#include "toolkit/pixel_match.h"

namespace {

std::vector<const win::BYTE*> RowsFromTop(const DibImage& image) {
    std::vector<const win::BYTE*> rows(static_cast<std::size_t>(image.GetHeight()));
    for (int y = 0; y < image.GetHeight(); ++y)
        rows[y] = TopDownRow(image, y);
    return rows;
}

int FirstColumn(int y, Point start) {
    return y == start.y ? std::max(start.x, 0) : 0;
}

template <typename PositionTest>
bool FirstInRasterOrder(int width, int height, int tw, int th, Point start, PositionTest matchesAt,
                        Point& point) {
    for (int y = std::max(start.y, 0); y <= height - th; ++y) {
        for (int x = FirstColumn(y, start); x <= width - tw; ++x) {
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

// What both searches check before they search a 24-bit image.
bool Searchable(const DibImage& image, const DibImage& templ, int allowance) {
    return image.GetBits(0) && templ.GetBits(0) && templ.GetWidth() <= image.GetWidth() &&
           templ.GetHeight() <= image.GetHeight() && allowance >= 0;
}

// A template pixel tested at 16 positions in one step: its place in the template and its
// colour repeated 16 times.
struct Probe {
    int x = 0;
    int y = 0;
    std::array<win::BYTE, 3 * kPixelsPerStep> step{};

    Probe(const std::vector<const win::BYTE*>& templateRows, int px, int py) : x(px), y(py) {
        for (int i = 0; i < kPixelsPerStep; ++i)
            std::copy_n(templateRows[py] + 3 * px, 3, step.begin() + 3 * i);
    }
};

int ChannelDistance(const win::BYTE* a, const win::BYTE* b) {
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

// The template pixel farthest in colour from its first one: where the first pixel matches the
// page's background, this one usually does not.
Probe FarthestFromFirst(const std::vector<const win::BYTE*>& templateRows, int tw) {
    int bestX = 0;
    int bestY = 0;
    int bestDistance = 0;
    for (int y = 0; y < static_cast<int>(templateRows.size()); ++y) {
        for (int x = 0; x < tw; ++x) {
            const int distance = ChannelDistance(templateRows[y] + 3 * x, templateRows[0]);
            if (distance > bestDistance) {
                bestDistance = distance;
                bestX = x;
                bestY = y;
            }
        }
    }
    return Probe(templateRows, bestX, bestY);
}

// Positions are tested 16 at a time on two template pixels; only where both match is the whole
// template compared, a row of bytes at a time. The first match in raster order is that of the
// plain walk.
bool SearchExact(const DibImage& image, const DibImage& templ, int tolerance, Point start,
                 Point& point) {
    const int width = image.GetWidth();
    const int tw = templ.GetWidth();
    const int th = templ.GetHeight();
    const std::vector<const win::BYTE*> rows = RowsFromTop(image);
    const std::vector<const win::BYTE*> templateRows = RowsFromTop(templ);
    const Probe first(templateRows, 0, 0);
    const Probe second = FarthestFromFirst(templateRows, tw);
    auto wholeAt = [&](int x, int y) {
        for (int r = 0; r < th; ++r) {
            if (!BytesAgree(rows[y + r] + 3 * x, templateRows[r], 3 * tw, tolerance)) return false;
        }
        return true;
    };
    auto probesAt = [&](int x, int y) {
        return PixelsAgree(rows[y + first.y] + 3 * (x + first.x), first.step.data(), tolerance) &&
               PixelsAgree(rows[y + second.y] + 3 * (x + second.x), second.step.data(), tolerance);
    };
    auto found = [&](int x, int y) {
        point = {x + tw / 2, y + th / 2};
        return true;
    };
    const int lastX = width - tw;
    for (int y = std::max(start.y, 0); y <= image.GetHeight() - th; ++y) {
        const win::BYTE* firstRow = rows[y + first.y] + 3 * first.x;
        const win::BYTE* secondRow = rows[y + second.y] + 3 * second.x;
        int x = FirstColumn(y, start);
        for (; x + kPixelsPerStep - 1 <= lastX; x += kPixelsPerStep) {
            // The pixel far from the first is the likelier to fail on a plain background.
            std::uint64_t candidates =
                ~DifferingPixelBits(secondRow + 3 * x, second.step.data(), tolerance) &
                kStepPixelBits;
            if (candidates != 0)
                candidates &= ~DifferingPixelBits(firstRow + 3 * x, first.step.data(), tolerance);
            for (; candidates != 0; candidates &= candidates - 1) {
                const int candidate = x + std::countr_zero(candidates) / 3;
                if (wholeAt(candidate, y)) return found(candidate, y);
            }
        }
        for (; x <= lastX; ++x) {
            if (probesAt(x, y) && wholeAt(x, y)) return found(x, y);
        }
    }
    return false;
}

}  // namespace

bool SearchTemplateInImage(const DibImage& image, const DibImage& templ, int tolerance,
                           int allowance, Point& point, Point start) {
    if (!Searchable(image, templ, allowance)) return false;
    if (image.IsIndexed() || templ.IsIndexed())
        return SearchPaletteTemplate(image, templ, start, point);
    if (allowance == 0) return SearchExact(image, templ, tolerance, start, point);

    const std::vector<const win::BYTE*> rows = RowsFromTop(image);
    const std::vector<const win::BYTE*> templateRows = RowsFromTop(templ);
    const int tw = templ.GetWidth();
    auto fuzzyAt = [&](int x, int y) {
        int differing = 0;
        for (int r = 0; r < templ.GetHeight(); ++r) {
            differing += CountDifferingPixels(rows[y + r] + 3 * x, templateRows[r], tw, tolerance);
            if (differing > allowance) return false;
        }
        return true;
    };
    return FirstInRasterOrder(image.GetWidth(), image.GetHeight(), tw, templ.GetHeight(), start,
                              fuzzyAt, point);
}

bool SearchTemplateInImagePlain(const DibImage& image, const DibImage& templ, int tolerance,
                                int allowance, Point& point, Point start) {
    if (!Searchable(image, templ, allowance)) return false;
    if (image.IsIndexed() || templ.IsIndexed())
        return SearchPaletteTemplate(image, templ, start, point);

    const std::vector<const win::BYTE*> rows = RowsFromTop(image);
    const std::vector<const win::BYTE*> templateRows = RowsFromTop(templ);
    const int tw = templ.GetWidth();
    auto differingAt = [&](int x, int y, int limit) {
        int differing = 0;
        for (int r = 0; r < templ.GetHeight(); ++r) {
            for (int c = 0; c < tw; ++c) {
                if (!PixelsAgree(rows[y + r] + 3 * (x + c), templateRows[r] + 3 * c, tolerance) &&
                    ++differing > limit) {
                    return differing;
                }
            }
        }
        return differing;
    };
    return FirstInRasterOrder(
        image.GetWidth(), image.GetHeight(), tw, templ.GetHeight(), start,
        [&](int x, int y) { return differingAt(x, y, allowance) <= allowance; }, point);
}
