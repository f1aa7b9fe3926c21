// Push buttons (plain, default, owner-drawn, with an icon), auto check boxes and group boxes.
// A press captures the mouse; the click comes on release inside, or on the space bar.
#include "desktop/controls/control_kit.h"
#include "desktop/rect_math.h"

namespace desktop::detail {

namespace {

struct ButtonState : ControlState {
    int check = win::BST_UNCHECKED;
    bool pushed = false;    // shown pressed
    bool tracking = false;  // the left button went down on us and is still down
    win::HICON image = nullptr;
};

// Masks the style with BS_TYPEMASK, so extra style bits never change which kind of button is drawn
// or how it behaves; a BS_AUTOCHECKBOX with other flags set still compares equal.
win::DWORD TypeOf(win::HWND button) {
    return static_cast<win::DWORD>(win::GetWindowLongA(button, win::GWL_STYLE)) & win::BS_TYPEMASK;
}

// The point is packed as in mouse messages, in client coordinates. GET_X_LPARAM and GET_Y_LPARAM
// read signed values, so a captured mouse left of or above the button gives negative coordinates,
// which fall outside.
bool Inside(win::HWND window, win::LPARAM point) {
    return Contains(ClientOf(window), win::GET_X_LPARAM(point), win::GET_Y_LPARAM(point));
}

// Repaints only when the pressed look really changes, so a stream of WM_MOUSEMOVE while tracking
// invalidates at most once per crossing of the edge.
void Show(win::HWND button, ButtonState& state, bool pushed) {
    if (state.pushed == pushed) return;
    state.pushed = pushed;
    win::InvalidateRect(button, nullptr, win::TRUE);
}

// A user's click: an auto check box toggles first, then the parent hears of it.
void Click(win::HWND button, ButtonState& state) {
    // The toggle comes before Notify, so a parent that reads BM_GETCHECK in its BN_CLICKED handler
    // sees the new state. A plain BS_CHECKBOX is never toggled here; its parent has to set it with
    // BM_SETCHECK.
    if (TypeOf(button) == win::BS_AUTOCHECKBOX) {
        state.check = state.check == win::BST_CHECKED ? win::BST_UNCHECKED : win::BST_CHECKED;
        win::InvalidateRect(button, nullptr, win::TRUE);
    }
    Notify(button, win::BN_CLICKED);
}

// The button draws nothing itself here. The parent gets WM_DRAWITEM with the paint DC, the client
// rectangle, and the pressed, disabled and focus states as ODS_ flags.
void PaintOwnerDrawn(win::HWND button, const ButtonState& state, win::HDC dc) {
    win::DRAWITEMSTRUCT item;
    item.CtlType = win::ODT_BUTTON;
    item.CtlID = static_cast<win::UINT>(win::GetDlgCtrlID(button));
    item.itemAction = win::ODA_DRAWENTIRE;
    if (state.pushed) item.itemState |= win::ODS_SELECTED;
    if (!Enabled(button)) item.itemState |= win::ODS_DISABLED;
    if (Focused(button)) item.itemState |= win::ODS_FOCUS;
    item.hwndItem = button;
    item.hDC = dc;
    item.rcItem = ClientOf(button);
    win::SendMessageA(win::GetParent(button), win::WM_DRAWITEM,
                      static_cast<win::WPARAM>(item.CtlID), reinterpret_cast<win::LPARAM>(&item));
}

// Draws in layers: the face fill, then for a default button a one-pixel text-coloured frame with
// the rest drawn one pixel in. Next comes a flat shadow frame when pushed or a two-step raised
// bevel otherwise, then the icon or label.
void PaintPushButton(win::HWND button, const ButtonState& state, const ControlPaint& paint) {
    win::RECT r = ClientOf(button);
    paint.Fill(r, colors::kFace);
    if (TypeOf(button) == win::BS_DEFPUSHBUTTON) {
        paint.Edge(r, colors::kText, colors::kText);
        r = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    }
    if (state.pushed) {
        paint.Edge(r, colors::kShadow, colors::kShadow);
    } else {
        paint.Edge(r, colors::kLight, colors::kDarkShadow);
        paint.Edge({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, colors::kFace,
                   colors::kShadow);
    }
    // When pushed, the content moves one pixel right and down, so it looks pressed in.
    int shift = state.pushed ? 1 : 0;
    win::RECT face = Offset(r, shift, shift);
    if (state.image) {
        // The icon is centred in the face. For example, a face from 0 to 75 and a 32-pixel icon
        // give a left of (0 + 75 - 32) / 2 = 21.
        int side = IconSize(state.image);
        paint.Icon((face.left + face.right - side) / 2, (face.top + face.bottom - side) / 2,
                   state.image, Enabled(button));
    } else {
        paint.Label(TextOf(button), face, win::DT_CENTER | win::DT_VCENTER | win::DT_SINGLELINE,
                    Enabled(button));
    }
    // The focus frame sits 3 pixels inside r, within the bevel.
    if (Focused(button))
        paint.Edge({r.left + 3, r.top + 3, r.right - 3, r.bottom - 3}, colors::kDarkShadow,
                   colors::kDarkShadow);
}

void PaintCheckBox(win::HWND button, const ButtonState& state, const ControlPaint& paint) {
    win::RECT r = ClientOf(button);
    paint.Fill(r, colors::kFace);
    // Centres the 13-pixel box vertically; a 20-pixel-high client gives top = (20 - 13) / 2 = 3.
    int top = (Height(r) - 13) / 2;
    win::RECT box{0, top, 13, top + 13};
    // While pushed or disabled, the box shows the face colour, not the window colour.
    paint.Fill(box, state.pushed || !Enabled(button) ? colors::kFace : colors::kWindow);
    paint.Edge(box, colors::kShadow, colors::kLight);
    if (state.check == win::BST_CHECKED) {
        win::COLORREF mark = Enabled(button) ? colors::kText : colors::kGrayText;
        // A tick: down from (3, 6) to (5, 8), then up to (9, 4), two pixels thick.
        for (int i = 0; i < 7; ++i) {
            int x = 3 + i;
            int y = i <= 2 ? 5 + i : 7 - (i - 2);
            paint.Fill({x, top + y, x + 1, top + y + 2}, mark);
        }
    }
    // The label starts at x = 17, four pixels right of the box, and the focus frame from x = 15
    // encloses the label only.
    paint.Label(TextOf(button), {17, 0, r.right, r.bottom}, win::DT_VCENTER | win::DT_SINGLELINE,
                Enabled(button));
    if (Focused(button)) paint.Edge({15, 0, r.right, r.bottom}, colors::kShadow, colors::kShadow);
}

// Draws two one-pixel frames offset by a pixel, shadow then light, as an etched line. The line
// starts half a text line down, so the caption sits across its top edge.
void PaintGroupBox(win::HWND button, const ControlPaint& paint) {
    win::RECT r = ClientOf(button);
    paint.Fill(r, colors::kFace);
    int half = paint.LineHeight() / 2;
    paint.Edge({r.left, r.top + half, r.right - 1, r.bottom - 1}, colors::kShadow, colors::kShadow);
    paint.Edge({r.left + 1, r.top + half + 1, r.right, r.bottom}, colors::kLight, colors::kLight);
    std::string caption = TextOf(button);
    if (caption.empty()) return;
    // DT_CALCRECT only measures the caption; the rectangle's right grows to its width and nothing
    // is drawn.
    win::RECT measure{0, 0, Width(r), 0};
    win::DrawTextA(paint.dc(), caption.c_str(), -1, &measure,
                   win::DT_CALCRECT | win::DT_SINGLELINE);
    // The caption's strip starts at x = 8 and is the text width plus 4. Filling it with the face
    // colour blanks the etched line behind the text, leaving 2 pixels of padding on each side.
    win::RECT label{8, 0, 8 + Width(measure) + 4, paint.LineHeight()};
    paint.Fill(label, colors::kFace);
    paint.Label(caption, {label.left + 2, 0, label.right, label.bottom}, win::DT_SINGLELINE,
                Enabled(button));
}

// When BeginPaint gives no DC, nothing is drawn. Both check-box types share one drawing, and every
// type not listed, including plain and default push buttons, draws as a push button.
void Paint(win::HWND button, const ButtonState& state) {
    ControlPaint paint(button);
    if (!paint.dc()) return;
    switch (TypeOf(button)) {
        case win::BS_OWNERDRAW:
            PaintOwnerDrawn(button, state, paint.dc());
            break;
        case win::BS_CHECKBOX:
        case win::BS_AUTOCHECKBOX:
            PaintCheckBox(button, state, paint);
            break;
        case win::BS_GROUPBOX:
            PaintGroupBox(button, paint);
            break;
        default:
            PaintPushButton(button, state, paint);
            break;
    }
}

}  // namespace

win::LRESULT ButtonProc(win::HWND button, win::UINT message, win::WPARAM wParam,
                        win::LPARAM lParam) {
    auto state = StateOf<ButtonState>(button);
    if (!state) return win::DefWindowProcA(button, message, wParam, lParam);
    // Group boxes ignore both the mouse press and the space bar, so they never look pressed or
    // click.
    bool group = TypeOf(button) == win::BS_GROUPBOX;
    switch (message) {
        case win::WM_PAINT:
            Paint(button, *state);
            return 0;
        case win::WM_ERASEBKGND:
            return 1;  // the paint covers everything
        // Focus comes first, then capture, so the release still arrives here when it happens
        // outside the button.
        case win::WM_LBUTTONDOWN:
            if (group) return 0;
            win::SetFocus(button);
            win::SetCapture(button);
            state->tracking = true;
            Show(button, *state, true);
            return 0;
        case win::WM_MOUSEMOVE:
            // While tracking, the pressed look follows the mouse: dragging out shows the button
            // released, and coming back in shows it pressed again.
            if (state->tracking) Show(button, *state, Inside(button, lParam));
            return 0;
        case win::WM_LBUTTONUP: {
            if (!state->tracking) return 0;
            // Clicked is read before Show clears pushed; it needs both the pressed look and a
            // release inside.
            bool clicked = state->pushed && Inside(button, lParam);
            state->tracking = false;
            Show(button, *state, false);
            // ReleaseCapture leads to WM_CAPTURECHANGED. Tracking and pushed are already cleared
            // by then, so that handler changes nothing, and Click runs with capture released.
            if (win::GetCapture() == button) win::ReleaseCapture();
            if (clicked) Click(button, *state);
            return 0;
        }
        // When another window takes the capture, the press is cancelled without a click.
        case win::WM_CAPTURECHANGED:
            state->tracking = false;
            Show(button, *state, false);
            return 0;
        case win::WM_KEYDOWN:
            // Space down only shows the button pressed. The click waits for key up and happens
            // only if the button still looks pressed then.
            if (wParam == win::VK_SPACE && !group) {
                Show(button, *state, true);
                return 0;
            }
            return ControlDefault(button, message, wParam, lParam);
        case win::WM_KEYUP:
            if (wParam == win::VK_SPACE && state->pushed) {
                Show(button, *state, false);
                Click(button, *state);
                return 0;
            }
            return ControlDefault(button, message, wParam, lParam);
        case win::BM_GETCHECK:
            return state->check;
        case win::BM_SETCHECK:
            // Stores wParam unchanged and repaints only when the value differs.
            if (state->check != static_cast<int>(wParam)) {
                state->check = static_cast<int>(wParam);
                win::InvalidateRect(button, nullptr, win::TRUE);
            }
            return 0;
        case win::BM_GETSTATE:
            return state->check | (state->pushed ? win::BST_PUSHED : 0) |
                   (Focused(button) ? win::BST_FOCUS : 0);
        case win::BM_SETSTATE:
            Show(button, *state, wParam != 0);
            return 0;
        case win::BM_SETSTYLE: {
            // Replaces the low 16 bits of the style (the BS_ bits) and keeps the high WS_ bits.
            // For example, 0x50010000 with wParam 1 becomes 0x50010001. A non-zero lParam asks for
            // a repaint.
            auto style = static_cast<win::DWORD>(win::GetWindowLongA(button, win::GWL_STYLE));
            win::SetWindowLongA(button, win::GWL_STYLE,
                                static_cast<win::LONG>((style & 0xFFFF0000u) |
                                                       (static_cast<win::DWORD>(wParam) & 0xFFFF)));
            if (lParam) win::InvalidateRect(button, nullptr, win::TRUE);
            return 0;
        }
        case win::BM_CLICK:
            // BM_CLICK does nothing on a disabled button. On an enabled one it toggles and
            // notifies exactly like a user's click, without showing the pressed look.
            if (Enabled(button)) Click(button, *state);
            return 0;
        case win::BM_GETIMAGE:
            return reinterpret_cast<win::LRESULT>(state->image);
        case win::BM_SETIMAGE: {
            // Only IMAGE_ICON is kept; any other type returns 0 and leaves the image as it was.
            // The previous handle is handed back, and nothing here destroys either icon.
            if (wParam != win::IMAGE_ICON) return 0;
            win::HICON previous = state->image;
            state->image = reinterpret_cast<win::HICON>(lParam);
            win::InvalidateRect(button, nullptr, win::TRUE);
            return reinterpret_cast<win::LRESULT>(previous);
        }
        default:
            return ControlDefault(button, message, wParam, lParam);
    }
}

}  // namespace desktop::detail
