/*
 * Finds, counts and thresholds pixels of a colour in a DibImage, and draws outlines into one, all
 * in top-down coordinates. 24-bit images are read through TopDownRow as three bytes per pixel.
 * Palette images go through GetPixelColor and SetPixelColor, whose rows count from the bottom, so
 * a top-down y becomes height - 1 - y. The searches, counts and thresholding find nothing or
 * return 0 for an image without bits.
 */
#include <algorithm>
#include <cstdint>
#include <vector>

#include "toolkit/image_search.h"
#include "toolkit/pixel_kernels.h"
#include "toolkit/pixel_match.h"

namespace {

// Tests pixels in top-down coordinates, straight from the rows for 24-bit images and through
// the palette, colour for colour, for palette images.
class ColorTest {
  public:
    ColorTest(const DibImage& image, win::COLORREF color, int tolerance)
        : image_(image), target_(color), tolerance_(tolerance) {}

    // Palette images are matched exactly, whatever the tolerance, and their row pointer goes
    // unused; the row is flipped because GetPixelColor counts from the bottom.
    bool operator()(const win::BYTE* row, int x, int y) const {
        if (!image_.IsIndexed()) return target_.Matches(row + 3 * x, tolerance_);
        return target_.Matches(image_.GetPixelColor(x, image_.GetHeight() - 1 - y, true), 0);
    }

  private:
    const DibImage& image_;
    ChannelTarget target_;
    int tolerance_;
};

}  // namespace

// Mode 0 scans rows from the top for the leftmost or rightmost match; mode 1 scans rows from the
// top or bottom and stops at the first match, leftmost in its row. Any other mode or direction
// searches nothing and returns false.
bool FindColorExtremeInImage(const DibImage& image, win::COLORREF color, int tolerance, Rect area,
                             int mode, int direction, bool inclusive, Point& point) {
    point = {-1, -1};
    if (!image.GetBits(0)) return false;
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    // The clipped bounds are half-open and computed in 64 bits, so adding 1 for `inclusive` cannot
    // overflow. Example: a 100 x 60 image with area {10, 5, 200, 50}, inclusive, scans columns 10
    // to 99 and rows 5 to 50.
    const std::int64_t grow = inclusive ? 1 : 0;
    const int left = std::clamp(area.left, 0, width);
    const int top = std::clamp(area.top, 0, height);
    const int right = static_cast<int>(std::clamp<std::int64_t>(area.right + grow, 0, width));
    const int bottom = static_cast<int>(std::clamp<std::int64_t>(area.bottom + grow, 0, height));
    // An area starting past the image finds nothing; a right or bottom bound at or before its left
    // or top just runs no loop.
    if (left == width || top == height) return false;

    const ColorTest matches(image, color, tolerance);
    if (mode == 0 && (direction == 0 || direction == 1)) {
        for (int y = top; y < bottom; ++y) {
            const win::BYTE* row = TopDownRow(image, y);
            if (direction == 0) {
                // Only a column left of the best so far can replace it.
                const int end = point.x == -1 ? right : point.x;
                for (int x = left; x < end; ++x) {
                    if (matches(row, x, y)) {
                        point = {x, y};
                        break;
                    }
                }
            } else {
                // Only a column strictly right of the best can replace it, so among equal columns
                // the topmost row wins, as in the leftward scan.
                const int end = point.x == -1 ? left : point.x + 1;
                for (int x = right - 1; x >= end; --x) {
                    if (matches(row, x, y)) {
                        point = {x, y};
                        break;
                    }
                }
            }
        }
    } else if (mode == 1 && (direction == 0 || direction == 1)) {
        const int step = direction == 0 ? 1 : -1;
        // One condition bounds both directions; when bottom <= top the start row already fails it,
        // so nothing is scanned.
        for (int y = direction == 0 ? top : bottom - 1; y >= top && y < bottom; y += step) {
            const win::BYTE* row = TopDownRow(image, y);
            for (int x = left; x < right; ++x) {
                if (matches(row, x, y)) {
                    point = {x, y};
                    return true;
                }
            }
        }
    }
    return point.x != -1;
}

// The whole image as an inclusive rectangle, e.g. {0, 0, 99, 59} for 100 x 60.
int CountColorInImage(const DibImage& image, win::COLORREF color, int tolerance) {
    return CountColorInImage(image, color, tolerance,
                             {0, 0, image.GetWidth() - 1, image.GetHeight() - 1});
}

// The area is inclusive and clipped to the image; a clip with no columns returns 0, and one with
// no rows skips the loops. Unlike FindColorExtremeInImage, palette images here honour the
// tolerance.
int CountColorInImage(const DibImage& image, win::COLORREF color, int tolerance, Rect area) {
    if (!image.GetBits(0)) return 0;
    const int left = std::max(area.left, 0);
    const int top = std::max(area.top, 0);
    const int right = std::min(area.right, image.GetWidth() - 1);
    const int bottom = std::min(area.bottom, image.GetHeight() - 1);
    if (left > right) return 0;
    const ChannelTarget target(color);
    int count = 0;
    if (image.IsIndexed()) {
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                if (target.Matches(image.GetPixelColor(x, image.GetHeight() - 1 - y, true),
                                   tolerance))
                    ++count;
            }
        }
        return count;
    }
    // Each row against a row of the colour, as one picture is compared with another.
    const int width = right - left + 1;
    // Bytes go blue, green, red, the order of a 24-bit row, so each image row compares byte for
    // byte with this one.
    std::vector<win::BYTE> colorRow(3 * static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
        colorRow[3 * x] = win::GetBValue(color);
        colorRow[3 * x + 1] = win::GetGValue(color);
        colorRow[3 * x + 2] = win::GetRValue(color);
    }
    for (int y = top; y <= bottom; ++y)
        count += width - CountDifferingPixels(TopDownRow(image, y) + 3 * left, colorRow.data(),
                                              width, tolerance);
    return count;
}

// Repaints every pixel as `color` when it matches and `background` otherwise, and returns the
// number of matches. The palette path walks rows without flipping, since every pixel is visited
// and order does not matter.
int ThresholdImage(DibImage& image, win::COLORREF color, win::COLORREF background, int tolerance) {
    if (!image.GetBits(0)) return 0;
    const ChannelTarget target(color);
    int count = 0;
    if (image.IsIndexed()) {
        for (int y = 0; y < image.GetHeight(); ++y) {
            for (int x = 0; x < image.GetWidth(); ++x) {
                const bool match = target.Matches(image.GetPixelColor(x, y, true), tolerance);
                image.SetPixelColor(x, y, match ? color : background);
                if (match) ++count;
            }
        }
        return count;
    }
    const win::BYTE ink[3] = {win::GetBValue(color), win::GetGValue(color), win::GetRValue(color)};
    const win::BYTE paper[3] = {win::GetBValue(background), win::GetGValue(background),
                                win::GetRValue(background)};
    for (int y = 0; y < image.GetHeight(); ++y) {
        win::BYTE* row = TopDownRow(image, y);
        for (int x = 0; x < image.GetWidth(); ++x) {
            win::BYTE* pixel = row + 3 * x;
            const bool match = target.Matches(pixel, tolerance);
            std::copy_n(match ? ink : paper, 3, pixel);
            if (match) ++count;
        }
    }
    return count;
}

// Paints the top and bottom rows over the columns clipped to the image, then the left and right
// columns on the rows between. Example: {2, 3, 5, 7} paints columns 2 to 5 on rows 3 and 7, and
// rows 4 to 6 on columns 2 and 5.
void OutlineInImage(DibImage& image, Rect rect, win::COLORREF color) {
    const int height = image.GetHeight();
    // SetPixelColor counts rows from the bottom and ignores pixels outside the image.
    auto paint = [&](int x, int y) { image.SetPixelColor(x, height - 1 - y, color); };
    for (int x = std::max(rect.left, 0); x <= std::min(rect.right, image.GetWidth() - 1); ++x) {
        paint(x, rect.top);
        paint(x, rect.bottom);
    }
    // Starts below the top row and stops above the bottom one, so corners are not painted again;
    // clipping keeps y within 0 to height - 1.
    for (int y = std::max(rect.top, -1) + 1; y < std::min(rect.bottom, height); ++y) {
        paint(rect.left, y);
        paint(rect.right, y);
    }
}
