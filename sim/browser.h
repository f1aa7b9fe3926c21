// The simulated browser on the desktop: a top-level window of a browser's class with its
// frame and a tool bar, and the page window below the bar that shows the game at a zoom factor.
#pragma once

#include <string>

#include "sim/game.h"
#include "win/win.h"

namespace sim {

enum class BrowserKind {
    Chrome,            // "Chrome_WidgetWin_1" with page "Chrome_RenderWidgetHostHWND"
    InternetExplorer,  // "IEFrame" with page "Internet Explorer_Server"
    Firefox,           // "MozillaWindowClass" with page "MozillaWindowClass"
    Edge,              // "ApplicationFrameWindow" with page "Windows.UI.Core.CoreWindow",
                       // titled "Microsoft Edge"
};

constexpr int kBrowserBarHeight = 150;

struct BrowserOptions {
    BrowserKind kind = BrowserKind::Chrome;
    int left = 0;  // screen position of the outer top-left corner
    int top = 0;
    int pageWidth = kPageWidth;
    int pageHeight = kPageHeight;
    double zoom = 1.0;  // until Ctrl+0 resets it to 1
    std::string title = "Quorle - Dozo";
    bool visible = true;
    bool minimized = false;
};

class Browser {
  public:
    // Creates the windows on the calling (desktop) thread and brings the browser to the front.
    explicit Browser(Game game, BrowserOptions options = {});
    ~Browser();
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    win::HWND Window() const { return frame_; }
    win::HWND Page() const { return page_; }
    Game& GetGame() { return game_; }
    const Game& GetGame() const { return game_; }
    double Zoom() const { return zoom_; }
    const BrowserOptions& Options() const { return options_; }

    // Size of the page window's client area in screen pixels.
    win::SIZE PageSize() const;
    // The page's top-left in window coordinates (relative to the outer top-left corner).
    win::POINT PageOrigin() const;
    // A game point at zoom 1 in window and in screen coordinates, at the current zoom.
    win::POINT GameToWindow(win::POINT game) const;
    win::POINT GameToScreen(win::POINT game) const;

    // Repaints after the game was changed from outside the window's input.
    void Refresh();

  private:
    static win::LRESULT Proc(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
    win::LRESULT Message(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
    bool HandleKey(win::WPARAM key);
    void LayOutPage();
    void PaintFrame(win::HWND window);
    void PaintPage(win::HWND window);
    win::POINT PageToGame(int x, int y) const;

    Game game_;
    BrowserOptions options_;
    double zoom_;
    win::HWND frame_ = nullptr;
    win::HWND page_ = nullptr;
};

}  // namespace sim
