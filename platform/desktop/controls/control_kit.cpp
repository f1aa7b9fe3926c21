/*
 * Provides the helpers that the control procedures share: parent notification by WM_COMMAND, and
 * ControlDefault for whatever messages a control does not handle itself (font, text, enable, focus
 * and dialog keys). ControlPaint wraps BeginPaint and EndPaint with the control's font selected
 * and offers drawing built from solid fills. GetSysColor maps system colour indexes onto that same
 * palette, and RegisterControlClasses enters each class name with its procedure into State.
 */
#include "desktop/controls/control_kit.h"

#include <vector>

#include "desktop/rect_math.h"

namespace desktop::detail {

// wParam carries the control ID in the low word and the code in the high word; lParam is the
// control. Without a parent, nothing is sent.
void Notify(win::HWND control, int code) {
    win::HWND parent = win::GetParent(control);
    if (!parent) return;
    win::SendMessageA(parent, win::WM_COMMAND, win::MAKEWPARAM(win::GetDlgCtrlID(control), code),
                      reinterpret_cast<win::LPARAM>(control));
}

// Returns true for Escape, Enter and Tab key messages even when there is no parent to forward them
// to. The same message goes to the parent, so the dialog can act on default, cancel and focus
// keys.
bool PassDialogKey(win::HWND control, win::UINT message, win::WPARAM key, win::LPARAM flags) {
    if (message != win::WM_KEYDOWN && message != win::WM_KEYUP) return false;
    if (key != win::VK_ESCAPE && key != win::VK_RETURN && key != win::VK_TAB) return false;
    win::HWND parent = win::GetParent(control);
    if (parent) win::SendMessageA(parent, message, key, flags);
    return true;
}

win::LRESULT ControlDefault(win::HWND control, win::UINT message, win::WPARAM wParam,
                            win::LPARAM lParam) {
    switch (message) {
        case win::WM_SETFONT:
            // Only the handle is stored; ControlPaint and LineHeightOf use it at the next paint or
            // measure. A non-zero lParam asks for a redraw.
            if (auto state = StateOf<ControlState>(control)) {
                state->font = reinterpret_cast<win::HFONT>(wParam);
                if (lParam) win::InvalidateRect(control, nullptr, win::TRUE);
            }
            return 0;
        case win::WM_GETFONT: {
            auto state = StateOf<ControlState>(control);
            return state ? reinterpret_cast<win::LRESULT>(state->font) : 0;
        }
        case win::WM_SETTEXT: {
            // DefWindowProc stores the text first, so the repaint shows the new text.
            win::LRESULT result = win::DefWindowProcA(control, message, wParam, lParam);
            win::InvalidateRect(control, nullptr, win::TRUE);
            return result;
        }
        case win::WM_ENABLE:
        case win::WM_SETFOCUS:
        case win::WM_KILLFOCUS:
            // These repaint because controls draw differently when disabled or focused.
            win::InvalidateRect(control, nullptr, win::TRUE);
            return 0;
        case win::WM_KEYDOWN:
        case win::WM_KEYUP:
            // Returns 0 whether or not the key was passed on.
            PassDialogKey(control, message, wParam, lParam);
            return 0;
        default:
            return win::DefWindowProcA(control, message, wParam, lParam);
    }
}

std::string TextOf(win::HWND window) {
    // The buffer has one extra character for the terminator; the string takes only as many
    // characters as were actually copied.
    std::vector<char> buffer(static_cast<std::size_t>(win::GetWindowTextLengthA(window)) + 1);
    int length = win::GetWindowTextA(window, buffer.data(), static_cast<int>(buffer.size()));
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

win::RECT ClientOf(win::HWND window) {
    win::RECT client;
    win::GetClientRect(window, &client);
    return client;
}

bool Focused(win::HWND window) {
    return win::GetFocus() == window;
}

bool Enabled(win::HWND window) {
    return win::IsWindowEnabled(window) != win::FALSE;
}

namespace {

// When no font has been set, the stock default GUI font is used.
win::HGDIOBJ FontFor(win::HWND control) {
    auto state = StateOf<ControlState>(control);
    if (state && state->font) return state->font;
    return win::GetStockObject(win::DEFAULT_GUI_FONT);
}

}  // namespace

// Calls BeginPaint, so it belongs in WM_PAINT handling. With no DC, no font is selected, and
// callers check dc() before drawing.
ControlPaint::ControlPaint(win::HWND control) : control_(control) {
    win::BeginPaint(control, &paint_);
    if (paint_.hdc) oldFont_ = win::SelectObject(paint_.hdc, FontFor(control));
}

// The previous font is restored before EndPaint releases the DC.
ControlPaint::~ControlPaint() {
    if (paint_.hdc) win::SelectObject(paint_.hdc, oldFont_);
    win::EndPaint(control_, &paint_);
}

// Each fill creates a brush and deletes it again.
void ControlPaint::Fill(const win::RECT& rect, win::COLORREF color) const {
    win::HBRUSH brush = win::CreateSolidBrush(color);
    win::FillRect(paint_.hdc, &rect, brush);
    win::DeleteObject(brush);
}

// Draws four one-pixel lines; the bottom and right come last, so both shared corners take
// bottomRight.
void ControlPaint::Edge(const win::RECT& r, win::COLORREF topLeft,
                        win::COLORREF bottomRight) const {
    Fill({r.left, r.top, r.right, r.top + 1}, topLeft);
    Fill({r.left, r.top, r.left + 1, r.bottom}, topLeft);
    Fill({r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
    Fill({r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

void ControlPaint::Text(const std::string& text, win::RECT rect, win::UINT format,
                        win::COLORREF color) const {
    win::SetBkMode(paint_.hdc, win::TRANSPARENT);
    win::SetTextColor(paint_.hdc, color);
    win::DrawTextA(paint_.hdc, text.c_str(), static_cast<int>(text.size()), &rect, format);
}

// Disabled text looks embossed: the light colour one pixel down and right, then the shadow colour
// on top.
void ControlPaint::Label(const std::string& text, win::RECT rect, win::UINT format,
                         bool enabled) const {
    if (enabled) {
        Text(text, rect, format, colors::kText);
        return;
    }
    Text(text, Offset(rect, 1, 1), format, colors::kLight);
    Text(text, rect, format, colors::kShadow);
}

void ControlPaint::Icon(int x, int y, win::HICON icon, bool enabled) const {
    if (enabled) {
        win::DrawIcon(paint_.hdc, x, y, icon);
        return;
    }
    DrawIconShape(paint_.hdc, x + 1, y + 1, icon, colors::kLight);
    DrawIconShape(paint_.hdc, x, y, icon, colors::kShadow);
}

// Returns 13 when the text metrics cannot be read.
int ControlPaint::LineHeight() const {
    win::TEXTMETRICA metrics;
    return win::GetTextMetricsA(paint_.hdc, &metrics) ? metrics.tmHeight : 13;
}

// Works outside WM_PAINT through GetDC and selects the same font that painting would, so measured
// heights match drawn ones.
int LineHeightOf(win::HWND control) {
    win::HDC dc = win::GetDC(control);
    win::HGDIOBJ old = win::SelectObject(dc, FontFor(control));
    win::TEXTMETRICA metrics;
    int height = win::GetTextMetricsA(dc, &metrics) ? metrics.tmHeight : 13;
    win::SelectObject(dc, old);
    win::ReleaseDC(control, dc);
    return height;
}

}  // namespace desktop::detail

namespace win {

// Any index not listed returns the text colour.
COLORREF GetSysColor(int index) {
    using namespace desktop::detail;
    switch (index) {
        case COLOR_WINDOW:
            return colors::kWindow;
        case COLOR_BTNFACE:
            return colors::kFace;
        case COLOR_BTNSHADOW:
            return colors::kShadow;
        case COLOR_GRAYTEXT:
            return colors::kGrayText;
        case COLOR_BTNHIGHLIGHT:
            return colors::kLight;
        default:
            return colors::kText;
    }
}

}  // namespace win

namespace desktop::detail {

void RegisterControlClasses(State& state) {
    struct Entry {
        const char* name;
        win::WNDPROC proc;
    };
    for (const Entry& entry :
         {Entry{"Button", &ButtonProc}, Entry{"Static", &StaticProc}, Entry{"Edit", &EditProc},
          Entry{"ComboBox", &ComboBoxProc}, Entry{"ComboLBox", &ComboListProc},
          Entry{"msctls_trackbar32", &TrackbarProc}, Entry{"#32768", &MenuPopupProc}}) {
        WindowClass windowClass;
        windowClass.name = entry.name;
        windowClass.proc = entry.proc;
        state.classes.emplace(windowClass.name, windowClass);
    }
}

}  // namespace desktop::detail
