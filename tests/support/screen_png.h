// Pictures of the simulated screen, or of one window as it shows on it, as PNG files.
#pragma once

#include <string>
#include <vector>

#include "desktop/desktop.h"
#include "sim/png_writer.h"
#include "win/win.h"

// Writes PNG pictures of the simulated desktop's pixels, taken from desktop::ScreenPixels, either
// whole or cut to one window's screen rectangle. Each writer returns false when writing fails, and
// the window writer also returns false when the window's rectangle cannot be read.
inline bool WriteScreenPng(const std::string& path) {
    const desktop::Settings& settings = desktop::Current();
    return sim::WritePng(path, settings.width, settings.height, desktop::ScreenPixels());
}

inline bool WriteWindowPng(win::HWND window, const std::string& path) {
    win::RECT rect{};
    if (!win::GetWindowRect(window, &rect)) return false;
    const int screenWidth = desktop::Current().width;
    const int screenHeight = desktop::Current().height;
    const std::vector<win::COLORREF> screen = desktop::ScreenPixels();
    std::vector<win::COLORREF> pixels;
    // Parts of the window off the screen become 0 (black), so the picture always has the window's
    // full size; on a screen 800 wide, screen point (5, 2) is index 2 * 800 + 5 = 1605.
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            pixels.push_back(x >= 0 && y >= 0 && x < screenWidth && y < screenHeight
                                 ? screen[static_cast<std::size_t>(y) * screenWidth + x]
                                 : 0);
    return sim::WritePng(path, rect.right - rect.left, rect.bottom - rect.top, pixels);
}
