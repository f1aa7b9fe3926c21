// Static text (left, centred or right, wrapped at word ends), icons, and the sunken edge.
#include "desktop/controls/control_kit.h"

namespace desktop::detail {

namespace {

struct StaticState : ControlState {
    // Only stored and handed back; nothing here deletes it.
    win::HICON icon = nullptr;
};

void Paint(win::HWND control, const StaticState& state) {
    ControlPaint paint(control);
    if (!paint.dc()) return;
    auto style = static_cast<win::DWORD>(win::GetWindowLongA(control, win::GWL_STYLE));
    win::RECT r = ClientOf(control);
    paint.Fill(r, colors::kFace);
    // The style's type field is a value, not a set of bits, so it is masked and compared. An icon
    // static draws only the icon, at the corner, with no edge or text.
    if ((style & win::SS_TYPEMASK) == win::SS_ICON) {
        if (state.icon) win::DrawIcon(paint.dc(), 0, 0, state.icon);
        return;
    }
    if (style & win::SS_SUNKEN) {
        // Shadow top-left and light bottom-right looks sunken. The text then stays one pixel
        // inside that edge.
        paint.Edge(r, colors::kShadow, colors::kLight);
        r = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    }
    // Text is left-aligned unless the type is centred or right.
    win::UINT format = win::DT_WORDBREAK;
    if ((style & win::SS_TYPEMASK) == win::SS_CENTER) format |= win::DT_CENTER;
    if ((style & win::SS_TYPEMASK) == win::SS_RIGHT) format |= win::DT_RIGHT;
    paint.Label(TextOf(control), r, format, Enabled(control));
}

}  // namespace

win::LRESULT StaticProc(win::HWND control, win::UINT message, win::WPARAM wParam,
                        win::LPARAM lParam) {
    auto state = StateOf<StaticState>(control);
    if (!state) return win::DefWindowProcA(control, message, wParam, lParam);
    switch (message) {
        case win::WM_PAINT:
            Paint(control, *state);
            return 0;
        case win::WM_ERASEBKGND:
            return 1;
        case win::STM_SETICON: {
            win::HICON previous = state->icon;
            state->icon = reinterpret_cast<win::HICON>(wParam);
            win::InvalidateRect(control, nullptr, win::TRUE);
            // Returns the previous icon, as STM_SETICON does.
            return reinterpret_cast<win::LRESULT>(previous);
        }
        case win::STM_GETICON:
            return reinterpret_cast<win::LRESULT>(state->icon);
        default:
            return ControlDefault(control, message, wParam, lParam);
    }
}

}  // namespace desktop::detail
