/*
 * Compares two in-memory pictures row by row, each row read as three bytes per pixel: `right`
 * against an equally high window of `left` that starts at `leftColumn`. Comparable guards both
 * entry points, so the row kernels stay inside both pictures.
 */
#include "screen/picture_difference.h"

#include <algorithm>

#include "toolkit/pixel_kernels.h"

namespace {

// Palette pictures are refused because rows are read as three bytes per pixel. A 200-wide `left`
// and a 100-wide `right` accept leftColumn 0 to 100.
bool Comparable(const DibImage& left, int leftColumn, const DibImage& right) {
    return left.GetBits() && right.GetBits() && !left.IsIndexed() && !right.IsIndexed() &&
           leftColumn >= 0 && leftColumn + right.GetWidth() <= left.GetWidth() &&
           left.GetHeight() == right.GetHeight();
}

}  // namespace

int AgreeingPixels(const DibImage& left, int leftColumn, const DibImage& right, int threshold) {
    if (!Comparable(left, leftColumn, right)) return 0;
    int count = 0;
    for (int y = 0; y < right.GetHeight(); ++y) {
        // Each row adds its width minus its differing pixels. The offset 3 * leftColumn moves the
        // left row pointer to the first compared pixel.
        count += right.GetWidth() - CountDifferingPixels(TopDownRow(left, y) + 3 * leftColumn,
                                                         TopDownRow(right, y), right.GetWidth(),
                                                         threshold);
    }
    return count;
}

bool DifferenceMask(const DibImage& left, int leftColumn, const DibImage& right, int threshold,
                    DibImage& mask) {
    // The mask is emptied first, so a false result leaves it without pixels.
    mask.Destroy();
    if (!Comparable(left, leftColumn, right) ||
        !mask.Create(right.GetWidth(), right.GetHeight(), 24, kImageTypeUnknown)) {
        return false;
    }
    for (int y = 0; y < right.GetHeight(); ++y) {
        win::BYTE* out = TopDownRow(mask, y);
        ForEachDifferingPixel(TopDownRow(left, y) + 3 * leftColumn, TopDownRow(right, y),
                              right.GetWidth(), threshold,
                              [&](int x) { std::fill_n(out + 3 * x, 3, win::BYTE{0xFF}); });
    }
    return true;
}
