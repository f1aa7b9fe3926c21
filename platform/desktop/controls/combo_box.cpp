// A drop-down list's closed field: it shows the selected item and drops the list (combo_list.cpp)
// on a click. Choosing an item in the list, or the up and down arrows on the field, select and
// tell the parent (CBN_SELCHANGE); CB_SETCURSEL by code tells nobody.
#include <algorithm>

#include "desktop/controls/combo_state.h"
#include "desktop/rect_math.h"

namespace desktop::detail {

namespace {

// The closed field holds one item with a frame around it: 21 pixels for a 13-pixel font.
constexpr int kFieldFrame = 6;

// A 13-pixel font gives an item height of 15, plus 6 for the frame, making 21.
int ClosedHeight(win::HWND combo) {
    return ComboItemHeight(combo) + kFieldFrame;
}

// The height a template gives is the dropped list's; the field itself is one line of the font
// the combo box is made with (the default GUI font, which grows with the resolution).
void FitFieldToFont(win::HWND combo) {
    // The window rectangle supplies only the width; SWP_NOMOVE keeps the position, and the height
    // shrinks to one line.
    win::RECT r;
    win::GetWindowRect(combo, &r);
    win::SetWindowPos(combo, nullptr, 0, 0, Width(r), ClosedHeight(combo),
                      win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
}

// When focused and enabled, the text area is filled with the highlight and the item is drawn in
// the light colour. A selection of -1 or one past the items draws no text.
void PaintField(win::HWND combo, const ComboState& state) {
    ControlPaint paint(combo);
    if (!paint.dc()) return;
    win::RECT r = ClientOf(combo);
    bool enabled = Enabled(combo);
    paint.Fill(r, enabled ? colors::kWindow : colors::kFace);
    paint.Edge(r, colors::kShadow, colors::kLight);
    // The arrow button lies inside the one-pixel edge at the right, kComboButtonWidth wide.
    win::RECT button{r.right - 1 - kComboButtonWidth, r.top + 1, r.right - 1, r.bottom - 1};
    PaintArrowButton(paint, button, false, enabled ? colors::kText : colors::kGrayText);
    win::RECT text{r.left + 2, r.top + 2, button.left - 1, r.bottom - 2};
    bool focused = Focused(combo) && enabled;
    if (focused) paint.Fill(text, colors::kHighlight);
    if (state.selection >= 0 && state.selection < static_cast<int>(state.items.size()))
        paint.Text(state.items[static_cast<std::size_t>(state.selection)],
                   {text.left + 2, text.top, text.right, text.bottom},
                   win::DT_SINGLELINE | win::DT_VCENTER | win::DT_NOPREFIX,
                   !enabled  ? colors::kGrayText
                   : focused ? colors::kLight
                             : colors::kText);
}

// Returns the length without the terminator and copies the string with its terminator. A zero
// buffer only measures, which is how CB_GETLBTEXTLEN uses it. Because the index is unsigned, a
// negative WPARAM is huge and returns CB_ERR.
win::LRESULT ItemText(const ComboState& state, win::WPARAM index, win::LPARAM buffer) {
    if (index >= state.items.size()) return win::CB_ERR;
    const std::string& item = state.items[index];
    if (buffer)
        std::copy(item.c_str(), item.c_str() + item.size() + 1, reinterpret_cast<char*>(buffer));
    return static_cast<win::LRESULT>(item.size());
}

}  // namespace

int ComboItemHeight(win::HWND combo) {
    return LineHeightOf(combo) + 2;
}

// Choosing the current index again returns at once, with no repaint and no CBN_SELCHANGE.
// Otherwise it repaints the field, moves the open list's highlight, and notifies only for a user's
// choice.
void SelectComboItem(win::HWND combo, ComboState& state, int index, bool byUser) {
    if (index == state.selection) return;
    state.selection = index;
    win::InvalidateRect(combo, nullptr, win::TRUE);
    if (state.list) ShowComboSelection(state);
    if (byUser) Notify(combo, win::CBN_SELCHANGE);
}

win::LRESULT ComboBoxProc(win::HWND combo, win::UINT message, win::WPARAM wParam,
                          win::LPARAM lParam) {
    auto state = StateOf<ComboState>(combo);
    if (!state) return win::DefWindowProcA(combo, message, wParam, lParam);
    // The count is taken before the switch. CB_ADDSTRING returns it as the new item's index, and
    // CB_DELETESTRING returns it minus one as the new count.
    int count = static_cast<int>(state->items.size());
    switch (message) {
        case win::WM_CREATE: {
            win::RECT r;
            win::GetWindowRect(combo, &r);
            // The created height is kept as droppedHeight before the window shrinks to the field.
            state->droppedHeight = Height(r);
            FitFieldToFont(combo);
            return 0;
        }
        case win::WM_PAINT:
            PaintField(combo, *state);
            return 0;
        case win::WM_ERASEBKGND:
            return 1;
        case win::WM_LBUTTONDOWN:
            win::SetFocus(combo);
            // Each press on the field toggles the list: open closes it without choosing, closed
            // opens it.
            if (state->list)
                CloseComboList(combo, *state, -1);
            else
                OpenComboList(combo, *state);
            return 0;
        case win::WM_KEYDOWN:
            if (wParam == win::VK_ESCAPE && state->list) {
                CloseComboList(combo, *state, -1);
                return 0;
            }
            if (wParam == win::VK_DOWN || wParam == win::VK_UP) {
                // The new index is clamped. From -1, both Down and Up give 0. At either end the
                // clamp returns the same index, so nothing happens.
                int step = wParam == win::VK_DOWN ? 1 : -1;
                if (count > 0)
                    SelectComboItem(combo, *state,
                                    std::clamp(state->selection + step, 0, count - 1), true);
                return 0;
            }
            return ControlDefault(combo, message, wParam, lParam);
        case win::WM_DESTROY:
            CloseComboList(combo, *state, -1);
            return 0;
        case win::CB_ADDSTRING:
            if (!lParam) return win::CB_ERR;
            state->items.emplace_back(reinterpret_cast<const char*>(lParam));
            return count;
        case win::CB_INSERTSTRING: {
            // wParam is read as signed, so -1 appends; an index past the end is refused.
            int at = static_cast<int>(static_cast<win::LONG_PTR>(wParam));
            if (!lParam || at > count) return win::CB_ERR;
            if (at < 0) at = count;
            state->items.insert(state->items.begin() + at, reinterpret_cast<const char*>(lParam));
            // Items at or after the insertion point shift up, so the selection keeps pointing at
            // the same item.
            if (state->selection >= at) ++state->selection;
            return at;
        }
        case win::CB_DELETESTRING: {
            if (wParam >= state->items.size()) return win::CB_ERR;
            int at = static_cast<int>(wParam);
            state->items.erase(state->items.begin() + at);
            // Deleting the selected item clears the selection, and a selection after it moves down
            // one, to the same item.
            if (state->selection == at) state->selection = -1;
            if (state->selection > at) --state->selection;
            win::InvalidateRect(combo, nullptr, win::TRUE);
            return count - 1;
        }
        case win::CB_RESETCONTENT:
            state->items.clear();
            state->selection = -1;
            win::InvalidateRect(combo, nullptr, win::TRUE);
            return 0;
        case win::CB_GETCOUNT:
            return count;
        case win::CB_GETCURSEL:
            return state->selection;
        case win::CB_SETCURSEL: {
            int index = static_cast<int>(static_cast<win::LONG_PTR>(wParam));
            // Any out-of-range index, -1 included, clears the selection and returns CB_ERR,
            // without telling the parent.
            if (index < 0 || index >= count) {
                SelectComboItem(combo, *state, -1, false);
                return win::CB_ERR;
            }
            SelectComboItem(combo, *state, index, false);
            return index;
        }
        case win::CB_GETLBTEXT:
            return ItemText(*state, wParam, lParam);
        case win::CB_GETLBTEXTLEN:
            return ItemText(*state, wParam, 0);
        case win::CB_SHOWDROPDOWN:
            if (wParam)
                OpenComboList(combo, *state);
            else
                CloseComboList(combo, *state, -1);
            return win::TRUE;
        case win::CB_GETITEMHEIGHT:
            // wParam -1 asks for the closed field's height; any other value asks for a list item's
            // height.
            return static_cast<win::LONG_PTR>(wParam) == -1 ? ClosedHeight(combo)
                                                            : ComboItemHeight(combo);
        case win::CB_GETDROPPEDSTATE:
            return state->list ? win::TRUE : win::FALSE;
        default:
            return ControlDefault(combo, message, wParam, lParam);
    }
}

}  // namespace desktop::detail
