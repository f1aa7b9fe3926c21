#include "screen/picture_difference.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool Comparable(const DibImage& left, int leftColumn, const DibImage& right) {
    return left.GetBits() && right.GetBits() && !left.IsIndexed() && !right.IsIndexed() &&
           leftColumn >= 0 && leftColumn + right.GetWidth() <= left.GetWidth() &&
           left.GetHeight() == right.GetHeight();
}

bool Agree(const win::BYTE* a, const win::BYTE* b, int threshold) {
    return std::abs(a[0] - b[0]) <= threshold && std::abs(a[1] - b[1]) <= threshold &&
           std::abs(a[2] - b[2]) <= threshold;
}

}  // namespace

int AgreeingPixels(const DibImage& left, int leftColumn, const DibImage& right, int threshold) {
    if (!Comparable(left, leftColumn, right)) return 0;
    int count = 0;
    for (int y = 0; y < right.GetHeight(); ++y) {
        const win::BYTE* a = TopDownRow(left, y) + 3 * leftColumn;
        const win::BYTE* b = TopDownRow(right, y);
        for (int x = 0; x < right.GetWidth(); ++x) {
            if (Agree(a + 3 * x, b + 3 * x, threshold)) ++count;
        }
    }
    return count;
}

bool DifferenceMask(const DibImage& left, int leftColumn, const DibImage& right, int threshold,
                    DibImage& mask) {
    mask.Destroy();
    if (!Comparable(left, leftColumn, right) ||
        !mask.Create(right.GetWidth(), right.GetHeight(), 24, kImageTypeUnknown)) {
        return false;
    }
    for (int y = 0; y < right.GetHeight(); ++y) {
        const win::BYTE* a = TopDownRow(left, y) + 3 * leftColumn;
        const win::BYTE* b = TopDownRow(right, y);
        win::BYTE* out = TopDownRow(mask, y);
        for (int x = 0; x < right.GetWidth(); ++x) {
            if (!Agree(a + 3 * x, b + 3 * x, threshold))
                std::fill_n(out + 3 * x, 3, win::BYTE{0xFF});
        }
    }
    return true;
}
