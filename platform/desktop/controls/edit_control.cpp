// A single-line edit: typed characters go in at the caret, Backspace and Delete take one out,
// the arrows, Home and End move the caret; the text scrolls to keep the caret in view. Only
// what the user types tells the parent (EN_CHANGE).
#include <algorithm>

#include "desktop/controls/control_kit.h"
#include "desktop/rect_math.h"

namespace desktop::detail {

namespace {

// Pixels kept clear at each side of the text; the left strip is repainted after the text is drawn.
constexpr int kMargin = 2;

// The caret is a byte index into the window text. Text set elsewhere can leave it past the end, so
// every reader clamps it with std::min first.
struct EditState : ControlState {
    std::size_t caret = 0;
};

// Pixel width of the first count bytes in the DC's selected font, which is also the caret's x
// offset when the caret stands after them.
int WidthOf(win::HDC dc, const std::string& text, std::size_t count) {
    win::SIZE size;
    win::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(count), &size);
    return size.cx;
}

void Paint(win::HWND edit, const EditState& state) {
    ControlPaint paint(edit);
    if (!paint.dc()) return;
    win::RECT r = ClientOf(edit);
    bool enabled = Enabled(edit);
    paint.Fill(r, enabled ? colors::kWindow : colors::kFace);
    std::string text = TextOf(edit);
    std::size_t caret = std::min(state.caret, text.size());
    int caretX = WidthOf(paint.dc(), text, caret);
    // The text scrolls only as far as needed to keep the caret inside the room. In a box 100 wide,
    // room is 95. A caret 130 pixels into the text gives scroll 35, so the caret is drawn at 2 +
    // 130 - 35 = 97.
    int room = std::max(1, Width(r) - 2 * kMargin - 1);
    int scroll = std::max(0, caretX - room);
    int top = (Height(r) - paint.LineHeight()) / 2;
    // Scrolled text starts left of the box; what falls into the margin is painted over.
    win::RECT line{kMargin - scroll, top, r.right - kMargin, r.bottom};
    win::HDC dc = paint.dc();
    win::SetBkMode(dc, win::TRANSPARENT);
    win::SetTextColor(dc, enabled ? colors::kText : colors::kGrayText);
    win::DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &line,
                   win::DT_SINGLELINE | win::DT_NOPREFIX);
    paint.Fill({0, 0, kMargin, r.bottom}, enabled ? colors::kWindow : colors::kFace);
    if (Focused(edit)) {
        int x = kMargin + caretX - scroll;
        paint.Fill({x, top, x + 1, top + paint.LineHeight()}, colors::kText);
    }
}

void Change(win::HWND edit, EditState& state, std::string text, std::size_t caret) {
    // Stores the text through DefWindowProcA rather than sending WM_SETTEXT to this control, so
    // EditProc's WM_SETTEXT branch does not run and move the caret to the end. The caret given
    // here is set afterwards.
    win::DefWindowProcA(edit, win::WM_SETTEXT, 0, reinterpret_cast<win::LPARAM>(text.c_str()));
    state.caret = caret;
    win::InvalidateRect(edit, nullptr, win::TRUE);
    Notify(edit, win::EN_CHANGE);
}

// Repaints the whole control because the scroll offset depends on the caret.
void MoveCaret(win::HWND edit, EditState& state, std::size_t caret) {
    state.caret = caret;
    win::InvalidateRect(edit, nullptr, win::TRUE);
}

}  // namespace

win::LRESULT EditProc(win::HWND edit, win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
    auto state = StateOf<EditState>(edit);
    if (!state) return win::DefWindowProcA(edit, message, wParam, lParam);
    switch (message) {
        case win::WM_PAINT:
            Paint(edit, *state);
            return 0;
        case win::WM_ERASEBKGND:
            // Paint fills the whole client itself, so the background erase is skipped.
            return 1;
        case win::WM_LBUTTONDOWN:
            win::SetFocus(edit);
            // A click puts the caret at the end of the text, wherever the click lands.
            MoveCaret(edit, *state, TextOf(edit).size());
            return 0;
        case win::WM_SETTEXT: {
            win::LRESULT result = ControlDefault(edit, message, wParam, lParam);
            // Text set by code always leaves the caret after its last byte.
            state->caret = TextOf(edit).size();
            return result;
        }
        case win::WM_CHAR: {
            std::string text = TextOf(edit);
            std::size_t caret = std::min(state->caret, text.size());
            // Backspace arrives as a character and removes the byte before the caret: "abc" with
            // the caret at 2 becomes "ac" with the caret at 1.
            if (wParam == win::VK_BACK) {
                if (caret > 0) Change(edit, *state, text.erase(caret - 1, 1), caret - 1);
            } else if (wParam >= 0x20 && wParam < 0x100) {
                text.insert(caret, 1, static_cast<char>(wParam));
                Change(edit, *state, text, caret + 1);
            }
            return 0;
        }
        case win::WM_KEYDOWN: {
            std::string text = TextOf(edit);
            std::size_t caret = std::min(state->caret, text.size());
            switch (wParam) {
                case win::VK_LEFT:
                    MoveCaret(edit, *state, caret > 0 ? caret - 1 : 0);
                    return 0;
                case win::VK_RIGHT:
                    MoveCaret(edit, *state, std::min(caret + 1, text.size()));
                    return 0;
                case win::VK_HOME:
                    MoveCaret(edit, *state, 0);
                    return 0;
                case win::VK_END:
                    MoveCaret(edit, *state, text.size());
                    return 0;
                // Delete comes as a key, not a character. It removes the byte after the caret, and
                // the caret stays put.
                case win::VK_DELETE:
                    if (caret < text.size()) Change(edit, *state, text.erase(caret, 1), caret);
                    return 0;
                default:
                    return ControlDefault(edit, message, wParam, lParam);
            }
        }
        default:
            return ControlDefault(edit, message, wParam, lParam);
    }
}

}  // namespace desktop::detail
