/*
 * Holds the screen resolution in an atomic that starts at 96 and scales sizes laid out for 96 dots
 * per inch to it, using MulDiv's rounding.
 */
#include "desktop/metrics.h"

#include <algorithm>
#include <atomic>

namespace desktop::detail {

namespace {

constexpr int kBaseDpi = 96;
constexpr int kPointsPerInch = 72;

std::atomic<int>& Dpi() {
    static std::atomic<int> dpi{kBaseDpi};
    return dpi;
}

}  // namespace

int ScreenDpi() {
    return Dpi().load(std::memory_order_relaxed);
}

int UsableDpi(int dpi) {
    // Clamps to 48 through 480; for example, 40 becomes 48.
    return std::clamp(dpi, kBaseDpi / 2, kBaseDpi * 5);
}

void SetScreenDpi(int dpi) {
    Dpi().store(UsableDpi(dpi), std::memory_order_relaxed);
}

int ForScreen(int pixelsAt96) {
    return win::MulDiv(pixelsAt96, ScreenDpi(), kBaseDpi);
}

int CaptionHeight() {
    return ForScreen(win::kCaptionHeight);
}

int MenuBarHeight() {
    return ForScreen(win::kMenuBarHeight);
}

int FontHeightOfPoints(int points) {
    // For example, 9 points at 96 dpi gives MulDiv(9, 96, 72) = 12, returned as -12.
    return -win::MulDiv(points, ScreenDpi(), kPointsPerInch);
}

}  // namespace desktop::detail
