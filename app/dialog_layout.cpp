/*
 * Works out the run-time control places and the window's size on a high-resolution screen from the
 * client size, the dots per inch and the skin's size.
 */
#include "app/dialog_layout.h"

ControlPlace HiddenStaticPlace(int clientWidth, int clientHeight) {
    // For example, a 300×200 client area puts the static at 225,183, sized 71×14.
    return {kHiddenStatic, clientWidth - 75, clientHeight - 17, 71, 14};
}

int ScreenResolution(int dotsPerInchX, int dotsPerInchY) {
    // The mean is an integer and is truncated, so 96 and 97 give 96.
    return (dotsPerInchX + dotsPerInchY) / 2;
}

std::optional<win::SIZE> HighResolutionWindowSize(int resolution, win::SIZE bitmap) {
    if (resolution <= 96) return std::nullopt;
    // For example, 120 dots per inch scales the height by 1.18, so a 240×300 bitmap gives a
    // 247×354 window; above 144 the factor is 1.39.
    const double heightScale = resolution <= 120 ? 1.18 : resolution <= 144 ? 1.21 : 1.39;
    return win::SIZE{static_cast<win::LONG>(bitmap.cx * 1.03),
                     static_cast<win::LONG>(bitmap.cy * heightScale)};
}
