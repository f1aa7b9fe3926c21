#include "screen/cross_out_scan.h"

#include <cstdlib>

#include "toolkit/capture.h"
#include "toolkit/gdi_handles.h"

CrossOutScan::CrossOutScan(WorkingCopy& copy, const std::vector<win::WORD>& templateIds,
                           int tolerance, int crossOutHalfWidth)
    : copy_(copy), tolerance_(tolerance), halfWidth_(crossOutHalfWidth) {
    for (win::WORD id : templateIds) {
        const BitmapHandle bitmap(LoadTemplateBitmap(id));
        Pattern pattern;
        pattern.pixels = WorkingCopy(bitmap.get());
        const Rect whole{0, 0, pattern.pixels.Width() - 1, pattern.pixels.Height() - 1};
        pattern.rescanFromTop = pattern.pixels.CountColor(whole, kCrossOutColour, tolerance) > 0;
        pattern.exhausted = pattern.pixels.Empty();
        patterns_.push_back(std::move(pattern));
    }
}

bool CrossOutScan::Next(Point& centre) {
    if (finished_ || matches_ >= kMaxMatches) return false;
    for (std::size_t i = 0; i < patterns_.size(); ++i) {
        Pattern& pattern = patterns_[i];
        if (pattern.exhausted) continue;
        Point topLeft;
        if (!FindFrom(pattern, pattern.rescanFromTop ? Point{} : pattern.resumeAt, topLeft)) {
            // A crossing-out can bring back only templates that match its colour.
            pattern.exhausted = !pattern.rescanFromTop;
            continue;
        }
        const int index = static_cast<int>(i);
        if (index == lastPattern_ && topLeft == lastTopLeft_) break;
        lastPattern_ = index;
        lastTopLeft_ = topLeft;
        pattern.resumeAt = topLeft;
        ++matches_;
        centre = {topLeft.x + pattern.pixels.Width() / 2, topLeft.y + pattern.pixels.Height() / 2};
        copy_.CrossOut(centre, halfWidth_);
        return true;
    }
    finished_ = true;
    return false;
}

bool CrossOutScan::MatchesAt(const Pattern& pattern, int x, int y) const {
    const int rowBytes = 3 * pattern.pixels.Width();
    for (int r = 0; r < pattern.pixels.Height(); ++r) {
        const win::BYTE* expected = pattern.pixels.Pixel(0, r);
        const win::BYTE* actual = copy_.Pixel(x, y + r);
        for (int k = 0; k < rowBytes; ++k) {
            if (std::abs(actual[k] - expected[k]) > tolerance_) return false;
        }
    }
    return true;
}

bool CrossOutScan::FindFrom(const Pattern& pattern, Point start, Point& topLeft) const {
    const int lastX = copy_.Width() - pattern.pixels.Width();
    const int lastY = copy_.Height() - pattern.pixels.Height();
    for (int y = start.y; y <= lastY; ++y) {
        for (int x = y == start.y ? start.x : 0; x <= lastX; ++x) {
            if (MatchesAt(pattern, x, y)) {
                topLeft = {x, y};
                return true;
            }
        }
    }
    return false;
}
