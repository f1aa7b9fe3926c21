// The paints of another program's window, seen from outside it: the watch puts its own window
// procedure in front of the window's and hands every message on unchanged.
#pragma once

#include <functional>

#include "win/win.h"

class PaintWatch {
  public:
    // `painted` runs after each WM_PAINT the window has handled.
    PaintWatch(win::HWND window, std::function<void()> painted);
    // Gives the window its own procedure back, if it still has ours.
    ~PaintWatch();
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

  private:
    static win::LRESULT Procedure(win::HWND window, win::UINT message, win::WPARAM wParam,
                                  win::LPARAM lParam);

    win::HWND m_window;
    std::function<void()> m_painted;
    win::WNDPROC m_original = nullptr;
};
