// What the standard controls share: their state, their parent's notifications, their keys, and
// the few shapes they are drawn from. Call everything here with Mutex() released.
#pragma once

#include <memory>
#include <string>

#include "desktop/state.h"
#include "desktop/window_tree.h"
#include "win/win.h"

namespace desktop::detail {

namespace colors {
constexpr win::COLORREF kFace = win::RGB(240, 240, 240);
constexpr win::COLORREF kShadow = win::RGB(160, 160, 160);
constexpr win::COLORREF kDarkShadow = win::RGB(105, 105, 105);
constexpr win::COLORREF kLight = win::RGB(255, 255, 255);
constexpr win::COLORREF kText = win::RGB(0, 0, 0);
constexpr win::COLORREF kGrayText = win::RGB(128, 128, 128);
constexpr win::COLORREF kWindow = win::RGB(255, 255, 255);
constexpr win::COLORREF kHighlight = win::RGB(0, 120, 215);
}  // namespace colors

// The control's state, made on first use; null once the window is gone.
template <class T>
std::shared_ptr<T> StateOf(win::HWND control) {
    auto lock = Lock();
    Window* window = FindWindowObject(S(), control, false);
    if (!window) return nullptr;
    if (!window->control) window->control = std::make_shared<T>();
    return std::dynamic_pointer_cast<T>(window->control);
}

// A WM_COMMAND to the parent with the control's id and the code.
void Notify(win::HWND control, int code);
// Escape, Enter and Tab belong to the dialog: true when the key was passed on to the parent.
bool PassDialogKey(win::HWND control, win::UINT message, win::WPARAM key, win::LPARAM flags);
// WM_SETFONT, WM_GETFONT and the keys a control does not use; everything else by default.
win::LRESULT ControlDefault(win::HWND control, win::UINT message, win::WPARAM wParam,
                            win::LPARAM lParam);
std::string TextOf(win::HWND window);
win::RECT ClientOf(win::HWND window);
bool Focused(win::HWND window);
bool Enabled(win::HWND window);

// A DC of the paint in progress, with the control's font selected for the DC's life.
class ControlPaint {
  public:
    explicit ControlPaint(win::HWND control);
    ~ControlPaint();
    ControlPaint(const ControlPaint&) = delete;
    ControlPaint& operator=(const ControlPaint&) = delete;

    win::HDC dc() const { return paint_.hdc; }
    void Fill(const win::RECT& rect, win::COLORREF color) const;
    // A one-pixel outline, each side in its own colour: the raised or sunken 3-D look.
    void Edge(const win::RECT& rect, win::COLORREF topLeft, win::COLORREF bottomRight) const;
    void Text(const std::string& text, win::RECT rect, win::UINT format, win::COLORREF color) const;
    // A control's own label: black, or embossed as the platform shows a disabled control's, a
    // highlight one pixel down and right under the shadow-coloured text.
    void Label(const std::string& text, win::RECT rect, win::UINT format, bool enabled) const;
    // An icon, or its shape embossed the same way for a disabled control.
    void Icon(int x, int y, win::HICON icon, bool enabled) const;
    int LineHeight() const;

  private:
    win::HWND control_;
    win::PAINTSTRUCT paint_;
    win::HGDIOBJ oldFont_ = nullptr;
};

// The height of one line of the control's font.
int LineHeightOf(win::HWND control);
// The side of a square icon in pixels, 0 for no icon.
int IconSize(win::HICON icon);
// The icon's shape, every pixel of it that is neither transparent nor white, in one colour.
void DrawIconShape(win::HDC dc, int x, int y, win::HICON icon, win::COLORREF color);

void RegisterControlClasses(State& state);
win::LRESULT ButtonProc(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::LRESULT StaticProc(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::LRESULT EditProc(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::LRESULT ComboBoxProc(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::LRESULT ComboListProc(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::LRESULT TrackbarProc(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::LRESULT MenuPopupProc(win::HWND, win::UINT, win::WPARAM, win::LPARAM);

}  // namespace desktop::detail
