#include "screen/picture_difference.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool Comparable(const WorkingCopy& left, int leftColumn, const WorkingCopy& right) {
    return !left.Empty() && !right.Empty() && leftColumn >= 0 &&
           leftColumn + right.Width() <= left.Width() && left.Height() == right.Height();
}

bool Agree(const win::BYTE* a, const win::BYTE* b, int threshold) {
    return std::abs(a[0] - b[0]) <= threshold && std::abs(a[1] - b[1]) <= threshold &&
           std::abs(a[2] - b[2]) <= threshold;
}

}  // namespace

int AgreeingPixels(const WorkingCopy& left, int leftColumn, const WorkingCopy& right,
                   int threshold) {
    if (!Comparable(left, leftColumn, right)) return 0;
    int count = 0;
    for (int y = 0; y < right.Height(); ++y) {
        for (int x = 0; x < right.Width(); ++x) {
            if (Agree(left.Pixel(leftColumn + x, y), right.Pixel(x, y), threshold)) ++count;
        }
    }
    return count;
}

WorkingCopy DifferenceMask(const WorkingCopy& left, int leftColumn, const WorkingCopy& right,
                           int threshold) {
    if (!Comparable(left, leftColumn, right)) return {};
    WorkingCopy mask(right.Width(), right.Height());
    for (int y = 0; y < right.Height(); ++y) {
        for (int x = 0; x < right.Width(); ++x) {
            if (!Agree(left.Pixel(leftColumn + x, y), right.Pixel(x, y), threshold)) {
                std::fill_n(mask.Pixel(x, y), 3, win::BYTE{0xFF});
            }
        }
    }
    return mask;
}
