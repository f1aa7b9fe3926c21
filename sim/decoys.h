// Windows that stand beside the browser on the desktop and that the reader must pass over:
// the taskbar, a dialog, a window too small, a store window, a button host, and a window lying
// over the game.
#pragma once

#include <memory>
#include <string>

#include "win/win.h"

namespace sim {

class PlainWindow {
  public:
    // A top-level window of the given class and title, filled with one colour.
    PlainWindow(const std::string& className, const std::string& title, win::RECT outer,
                win::DWORD style, win::DWORD exStyle, win::COLORREF fill);
    ~PlainWindow();
    PlainWindow(const PlainWindow&) = delete;
    PlainWindow& operator=(const PlainWindow&) = delete;

    win::HWND Handle() const { return window_; }

  private:
    static win::LRESULT Proc(win::HWND, win::UINT, win::WPARAM, win::LPARAM);

    win::HWND window_ = nullptr;
    win::COLORREF fill_;
};

// The taskbar along the bottom of the screen, topmost.
std::unique_ptr<PlainWindow> MakeTaskbar();
// A dialog box titled like the game.
std::unique_ptr<PlainWindow> MakeDialogDecoy(int left, int top);
// A browser window of 450 x 400, one pixel too narrow to be taken for the game.
std::unique_ptr<PlainWindow> MakeSmallBrowser(int left, int top, int width = 450, int height = 400);
// A large window whose class contains "Button".
std::unique_ptr<PlainWindow> MakeButtonHost(int left, int top);
// A topmost window of the given size centred on a screen point, covering what lies there.
std::unique_ptr<PlainWindow> MakeCover(win::POINT centre, int width = 60, int height = 40);

}  // namespace sim
