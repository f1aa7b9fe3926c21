/*
 * Puts plain, single-colour top-level windows on the desktop, each with a chosen class name,
 * title, rectangle and styles. The constructor registers the class and creates the window, then
 * stores its own pointer in the window's user data. That lets the one static Proc find the fill
 * colour when painting. The destructor clears that pointer before destroying the window. The
 * factory functions only choose the class, title, size, styles and colour for each kind of window.
 */
#include "sim/decoys.h"

namespace sim {

PlainWindow::PlainWindow(const std::string& className, const std::string& title, win::RECT outer,
                         win::DWORD style, win::DWORD exStyle, win::COLORREF fill)
    : fill_(fill) {
    win::WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = win::GetModuleHandleA(nullptr);
    wc.lpszClassName = className.c_str();
    win::RegisterClassA(&wc);  // fails harmlessly when the class is known already
    // outer is a screen rectangle; the call needs its width and height, taken as right minus left
    // and bottom minus top.
    window_ = win::CreateWindowExA(exStyle, className.c_str(), title.c_str(), style, outer.left,
                                   outer.top, outer.right - outer.left, outer.bottom - outer.top,
                                   nullptr, nullptr, win::GetModuleHandleA(nullptr), nullptr);
    // When creation fails, window_ stays null: Handle returns null and the destructor does
    // nothing.
    if (!window_) return;
    // Messages sent while CreateWindowExA runs find no pointer yet, so Proc hands them to
    // DefWindowProcA until this point.
    win::SetWindowLongPtrA(window_, win::GWLP_USERDATA, reinterpret_cast<win::LONG_PTR>(this));
    // Asks for a fresh WM_PAINT now that Proc can reach fill_, since any earlier paint went to the
    // default handler.
    win::InvalidateRect(window_, nullptr, win::TRUE);
}

PlainWindow::~PlainWindow() {
    if (!window_) return;
    // Clearing first means messages sent during DestroyWindow fall through to DefWindowProcA
    // instead of reaching an object being destroyed.
    win::SetWindowLongPtrA(window_, win::GWLP_USERDATA, 0);
    win::DestroyWindow(window_);
}

win::LRESULT PlainWindow::Proc(win::HWND window, win::UINT message, win::WPARAM wParam,
                               win::LPARAM lParam) {
    // Null for messages that arrive before the pointer is stored or after it is cleared.
    auto* self = reinterpret_cast<PlainWindow*>(win::GetWindowLongPtrA(window, win::GWLP_USERDATA));
    if (self && message == win::WM_PAINT) {
        win::PAINTSTRUCT paint;
        win::HDC dc = win::BeginPaint(window, &paint);
        if (dc) {
            win::RECT client{};
            win::GetClientRect(window, &client);
            // A brush is made and deleted on every paint, so no GDI object outlives the call.
            win::HBRUSH brush = win::CreateSolidBrush(self->fill_);
            win::FillRect(dc, &client, brush);
            win::DeleteObject(brush);
            win::EndPaint(window, &paint);
        }
        return 0;
    }
    // Returning 1 reports the background as erased; WM_PAINT fills the whole client area anyway.
    if (self && message == win::WM_ERASEBKGND) return 1;
    return win::DefWindowProcA(window, message, wParam, lParam);
}

std::unique_ptr<PlainWindow> MakeTaskbar() {
    const int width = win::GetSystemMetrics(win::SM_CXSCREEN);
    const int height = win::GetSystemMetrics(win::SM_CYSCREEN);
    // A 40-pixel strip along the bottom: on a 1920 x 1080 screen it is {0, 1040, 1920, 1080}.
    return std::make_unique<PlainWindow>(
        "Shell_TrayWnd", "Taskbar", win::RECT{0, height - 40, width, height},
        win::WS_POPUP | win::WS_VISIBLE, win::WS_EX_TOPMOST, win::RGB(32, 36, 44));
}

std::unique_ptr<PlainWindow> MakeDialogDecoy(int left, int top) {
    return std::make_unique<PlainWindow>(
        "#32770", "Quorle - Dozo", win::RECT{left, top, left + 520, top + 460},
        win::WS_POPUP | win::WS_CAPTION | win::WS_SYSMENU | win::WS_VISIBLE, 0,
        win::RGB(236, 236, 236));
}

std::unique_ptr<PlainWindow> MakeSmallBrowser(int left, int top, int width, int height) {
    return std::make_unique<PlainWindow>(
        "Chrome_WidgetWin_1", "Quorle - Dozo", win::RECT{left, top, left + width, top + height},
        win::WS_OVERLAPPEDWINDOW | win::WS_VISIBLE, 0, win::RGB(250, 250, 250));
}

std::unique_ptr<PlainWindow> MakeButtonHost(int left, int top) {
    return std::make_unique<PlainWindow>(
        "ToolbarButtonHost", "Quorle - Dozo", win::RECT{left, top, left + 900, top + 700},
        win::WS_OVERLAPPEDWINDOW | win::WS_VISIBLE, 0, win::RGB(210, 220, 230));
}

// Centre (100, 100) with size 60 x 40 gives {70, 80, 130, 120}. Adding width to the computed left
// keeps an odd width exact: with 61, left is x - 30 and right is x + 31.
std::unique_ptr<PlainWindow> MakeCover(win::POINT centre, int width, int height) {
    const win::RECT outer{centre.x - width / 2, centre.y - height / 2, centre.x - width / 2 + width,
                          centre.y - height / 2 + height};
    return std::make_unique<PlainWindow>("StickyNoteWindow", "Note", outer,
                                         win::WS_POPUP | win::WS_VISIBLE, win::WS_EX_TOPMOST,
                                         win::RGB(250, 230, 120));
}

}  // namespace sim
