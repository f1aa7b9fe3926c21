#include "toolkit/geometry.h"

#include <cmath>
#include <cstdint>

namespace {

// The dead band sits in double while the distance is a float, so a gap of 0.01f (just below
// 0.01) still counts as near.
constexpr double kFloatEpsilon = 0.01;

double FloatGap(float a, float b) {
    return static_cast<double>(std::fabs(a - b));
}

}  // namespace

bool PointsEqual(int x1, int y1, int x2, int y2) {
    return x1 == x2 && y1 == y2;
}

float PointDistance(int x1, int y1, int x2, int y2) {
    // Far-apart points overflow 32-bit squares; doubles hold them exactly enough.
    const double dx = static_cast<double>(static_cast<std::int64_t>(x2) - x1);
    const double dy = static_cast<double>(static_cast<std::int64_t>(y2) - y1);
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

bool FloatLessEps(float a, float b) {
    return a < b && FloatGap(a, b) >= kFloatEpsilon;
}

bool FloatLessOrNearEps(float a, float b) {
    return a < b || FloatGap(a, b) < kFloatEpsilon;
}

bool PointInWindow(win::HWND window, int x, int y) {
    win::RECT rect{};
    if (!win::GetWindowRect(window, &rect)) return false;
    return x >= 0 && x <= rect.right - rect.left && y >= 0 && y <= rect.bottom - rect.top;
}

bool PointInRect(Rect rect, int x, int y) {
    return x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom;
}

Point RectCentre(Rect rect) {
    return {(rect.right - rect.left + 1) / 2 + rect.left,
            (rect.bottom - rect.top + 1) / 2 + rect.top};
}

Point WindowPointToScreenPt(win::HWND window, int x, int y) {
    win::RECT rect{};
    if (!win::GetWindowRect(window, &rect)) rect = win::RECT{};  // a vanished window adds nothing
    return {x + rect.left, y + rect.top};
}

Rect OffsetRectX(Rect rect, int d) {
    return {rect.left + d, rect.top, rect.right + d, rect.bottom};
}

Rect OffsetRectY(Rect rect, int d) {
    return {rect.left, rect.top + d, rect.right, rect.bottom + d};
}

Rect RectToOrigin(Rect rect) {
    return {0, 0, rect.right - rect.left, rect.bottom - rect.top};
}

win::HWND TopLevelAncestor(win::HWND window) {
    if (window == nullptr) return nullptr;
    const win::HWND desktopWindow = win::GetDesktopWindow();
    win::HWND top = window;
    for (win::HWND parent = win::GetParent(top); parent != nullptr && parent != desktopWindow;
         parent = win::GetParent(top)) {
        top = parent;
    }
    return top;
}
