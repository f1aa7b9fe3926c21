// The dropped list of a drop-down list: as many whole items as fit below the field in the height
// the control was made with (all of them when they fit, at least one), and a vertical scroll bar
// when not all fit. It holds the mouse while it is open: a release on an item chooses it, a press
// outside the list closes it and changes nothing. The scroll bar's arrows move the list by an
// item, its track by a page, and its thumb follows the mouse while it is held; none of them
// chooses or closes.
#include <algorithm>
#include <utility>

#include "desktop/controls/combo_state.h"
#include "desktop/rect_math.h"

namespace desktop::detail {

namespace {

constexpr int kMinThumbHeight = 8;
constexpr win::COLORREF kTrackColor = win::RGB(250, 250, 250);

// hot is the lit item, -1 for none. grab is at least 0 only while the thumb is dragged, and mouse
// moves and the release check it to route the mouse to the drag.
struct ListState : ControlState {
    win::HWND combo = nullptr;
    int hot = -1;
    int top = 0;    // the first item shown
    int rows = 0;   // how many items show
    int grab = -1;  // where in the thumb the mouse holds it, while it is dragged
};

// Where the items and the scroll bar's parts lie in the list's client area.
struct ListLayout {
    win::RECT items{};
    bool scrolls = false;
    win::RECT up{};
    win::RECT down{};
    win::RECT track{};
    win::RECT thumb{};  // empty when the track has no room for one
};

// The scroll bar appears only when rows < count, so count - rows is at least 1 below. Each arrow
// button is kComboButtonWidth high, but no more than half the client height. For a 100-pixel
// track, 5 rows and 20 items, the thumb is max(8, 25) = 25 high. At top 15 its top is track.top +
// 75 * 15 / 15 = track.top + 75, so it meets the track's bottom.
ListLayout LayoutOf(win::HWND list, const ListState& listState, int count) {
    ListLayout layout;
    const win::RECT client = ClientOf(list);
    layout.items = client;
    layout.scrolls = listState.rows < count;
    if (!layout.scrolls) return layout;
    const int left = std::max(0, client.right - kComboButtonWidth);
    layout.items.right = left;
    const int button = std::min(kComboButtonWidth, Height(client) / 2);
    layout.up = {left, 0, client.right, button};
    layout.down = {left, client.bottom - button, client.right, client.bottom};
    layout.track = {left, button, client.right, client.bottom - button};
    const int trackHeight = Height(layout.track);
    const int thumbHeight = std::max(kMinThumbHeight, trackHeight * listState.rows / count);
    // When the thumb would fill the track, it stays empty, and PressScrollBar then ignores presses
    // on the track.
    if (thumbHeight >= trackHeight) return layout;
    const int thumbTop =
        layout.track.top + (trackHeight - thumbHeight) * listState.top / (count - listState.rows);
    layout.thumb = {left, thumbTop, client.right, thumbTop + thumbHeight};
    return layout;
}

// Returns 0 when the combo box's state can no longer be found.
int CountOf(const ListState& listState) {
    auto combo = StateOf<ComboState>(listState.combo);
    return combo ? static_cast<int>(combo->items.size()) : 0;
}

void ScrollTo(win::HWND list, ListState& listState, int top) {
    // Keeps top in 0 to count - rows, so the last page is always full. For 20 items and 5 rows,
    // that is 0 to 15.
    top = std::clamp(top, 0, std::max(0, CountOf(listState) - listState.rows));
    if (top == listState.top) return;
    listState.top = top;
    win::InvalidateRect(list, nullptr, win::TRUE);
}

// Scrolls as little as needed: an item above the view becomes the top, and one below becomes the
// last row. With 5 rows, top 0 and index 7, the top becomes 3.
void ScrollIntoView(win::HWND list, ListState& listState, int index) {
    if (index < 0) return;
    if (index < listState.top)
        ScrollTo(list, listState, index);
    else if (index >= listState.top + listState.rows)
        ScrollTo(list, listState, index - listState.rows + 1);
}

// offset is where the thumb's top would sit within the track, and it maps linearly back to a top
// item, rounded to nearest. With travel 75, 15 spare items and offset 40, the top is (600 + 37) /
// 75 = 8.
void DragThumb(win::HWND list, ListState& listState, int y) {
    const int count = CountOf(listState);
    const ListLayout layout = LayoutOf(list, listState, count);
    const int travel = Height(layout.track) - Height(layout.thumb);
    if (!layout.scrolls || IsEmpty(layout.thumb) || travel <= 0) return;
    const int offset = y - listState.grab - layout.track.top;
    ScrollTo(list, listState, (offset * (count - listState.rows) + travel / 2) / travel);
}

// Checked in order: the arrows step one item, a press on the thumb starts a drag, and the rest of
// the track pages by rows toward the press.
void PressScrollBar(win::HWND list, ListState& listState, int x, int y) {
    const ListLayout layout = LayoutOf(list, listState, CountOf(listState));
    if (!layout.scrolls) return;
    if (Contains(layout.up, x, y))
        ScrollTo(list, listState, listState.top - 1);
    else if (Contains(layout.down, x, y))
        ScrollTo(list, listState, listState.top + 1);
    else if (Contains(layout.thumb, x, y))
        listState.grab = y - layout.thumb.top;
    else if (!IsEmpty(layout.thumb) && Contains(layout.track, x, y))
        ScrollTo(list, listState,
                 listState.top + (y < layout.thumb.top ? -listState.rows : listState.rows));
}

void PaintList(win::HWND list, const ListState& listState) {
    auto state = StateOf<ComboState>(listState.combo);
    ControlPaint paint(list);
    if (!paint.dc() || !state) return;
    const int count = static_cast<int>(state->items.size());
    const ListLayout layout = LayoutOf(list, listState, count);
    paint.Fill(layout.items, colors::kWindow);
    const int height = ComboItemHeight(listState.combo);
    for (int row = 0; row < listState.rows && listState.top + row < count; ++row) {
        const int index = listState.top + row;
        const win::RECT item{0, row * height, layout.items.right, (row + 1) * height};
        const bool hot = index == listState.hot;
        if (hot) paint.Fill(item, colors::kHighlight);
        paint.Text(state->items[static_cast<std::size_t>(index)],
                   {item.left + 3, item.top, item.right, item.bottom},
                   win::DT_SINGLELINE | win::DT_VCENTER | win::DT_NOPREFIX,
                   hot ? colors::kLight : colors::kText);
    }
    if (!layout.scrolls) return;
    paint.Fill(layout.track, kTrackColor);
    PaintArrowButton(paint, layout.up, true, colors::kText);
    PaintArrowButton(paint, layout.down, false, colors::kText);
    if (!IsEmpty(layout.thumb)) {
        paint.Fill(layout.thumb, colors::kFace);
        paint.Edge(layout.thumb, colors::kLight, colors::kDarkShadow);
    }
}

// Returns -1 over the scroll bar and below the last item; otherwise the row is y divided by the
// item height, counted from top.
int ItemAt(win::HWND list, const ListState& listState, win::LPARAM point) {
    const int count = CountOf(listState);
    const int x = win::GET_X_LPARAM(point);
    const int y = win::GET_Y_LPARAM(point);
    if (!Contains(LayoutOf(list, listState, count).items, x, y)) return -1;
    const int index = listState.top + y / ComboItemHeight(listState.combo);
    return index < count ? index : -1;
}

}  // namespace

// Draws a four-row triangle with widths 7, 5, 3 and 1 (7 - 2i), centred one pixel above the
// middle. For up, the widest row is at the bottom (cy + 3).
void PaintArrowButton(const ControlPaint& paint, const win::RECT& button, bool up,
                      win::COLORREF ink) {
    paint.Fill(button, colors::kFace);
    paint.Edge(button, colors::kLight, colors::kDarkShadow);
    const int cx = (button.left + button.right) / 2;
    const int cy = (button.top + button.bottom) / 2 - 1;
    for (int i = 0; i < 4; ++i) {
        const int y = up ? cy + 3 - i : cy + i;
        paint.Fill({cx - 3 + i, y, cx + 4 - i, y + 1}, ink);
    }
}

// Does nothing when the list is already open or there are no items. CBN_DROPDOWN goes out before
// the list exists.
void OpenComboList(win::HWND combo, ComboState& state) {
    if (state.list || state.items.empty()) return;
    Notify(combo, win::CBN_DROPDOWN);
    win::RECT field;
    win::GetWindowRect(combo, &field);
    const int itemHeight = ComboItemHeight(combo);
    const int count = static_cast<int>(state.items.size());
    // Whole items in what lies below the field, inside the list's border.
    const int rows = std::clamp((state.droppedHeight - Height(field) - 2) / itemHeight, 1, count);
    // Made hidden and shown without activation: the dialog keeps the foreground.
    win::HWND list = win::CreateWindowExA(
        win::WS_EX_TOPMOST, "ComboLBox", "", win::WS_POPUP | win::WS_BORDER, field.left,
        field.bottom, Width(field), rows * itemHeight + 2, combo, nullptr, nullptr, nullptr);
    // If creation fails, state.list stays null and the combo box stays closed, although
    // CBN_DROPDOWN has already been sent.
    if (!list) return;
    if (auto listState = StateOf<ListState>(list)) {
        listState->combo = combo;
        listState->font = state.font;
        listState->rows = rows;
    }
    // state.list is set before ShowComboSelection, which finds the list through it.
    state.list = list;
    ShowComboSelection(state);
    win::SetWindowPos(
        list, win::HWND_TOPMOST, 0, 0, 0, 0,
        win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_SHOWWINDOW | win::SWP_NOACTIVATE);
    // With capture, presses outside reach the list in client coordinates that lie outside its
    // client area, which is how WM_LBUTTONDOWN recognizes them.
    win::SetCapture(list);
}

// state.list is cleared first, so the WM_CAPTURECHANGED that ReleaseCapture causes fails the
// list's combo->list == list check and does not close again. CBN_CLOSEUP comes before the choice's
// CBN_SELCHANGE.
void CloseComboList(win::HWND combo, ComboState& state, int chosen) {
    win::HWND list = std::exchange(state.list, nullptr);
    if (!list) return;
    if (win::GetCapture() == list) win::ReleaseCapture();
    win::DestroyWindow(list);
    Notify(combo, win::CBN_CLOSEUP);
    if (chosen >= 0) SelectComboItem(combo, state, chosen, true);
}

// The highlight is reset to the selection, and -1 leaves the scroll position where it is.
void ShowComboSelection(const ComboState& state) {
    auto listState = StateOf<ListState>(state.list);
    if (!listState) return;
    listState->hot = state.selection;
    ScrollIntoView(state.list, *listState, state.selection);
    win::InvalidateRect(state.list, nullptr, win::TRUE);
}

win::LRESULT ComboListProc(win::HWND list, win::UINT message, win::WPARAM wParam,
                           win::LPARAM lParam) {
    auto listState = StateOf<ListState>(list);
    if (!listState) return win::DefWindowProcA(list, message, wParam, lParam);
    auto combo = StateOf<ComboState>(listState->combo);
    switch (message) {
        case win::WM_PAINT:
            PaintList(list, *listState);
            return 0;
        case win::WM_ERASEBKGND:
            return 1;
        case win::WM_MOUSEMOVE: {
            // A thumb drag takes every move. Otherwise the highlight moves onto items only and
            // stays put when the mouse leaves them.
            if (listState->grab >= 0) {
                DragThumb(list, *listState, win::GET_Y_LPARAM(lParam));
                return 0;
            }
            int hot = ItemAt(list, *listState, lParam);
            if (hot >= 0 && hot != listState->hot) {
                listState->hot = hot;
                win::InvalidateRect(list, nullptr, win::TRUE);
            }
            return 0;
        }
        case win::WM_LBUTTONDOWN: {
            const int x = win::GET_X_LPARAM(lParam);
            const int y = win::GET_Y_LPARAM(lParam);
            // A press outside the list closes it and changes nothing.
            if (!Contains(ClientOf(list), x, y)) {
                if (combo) CloseComboList(listState->combo, *combo, -1);
                return 0;
            }
            PressScrollBar(list, *listState, x, y);
            return 0;
        }
        case win::WM_LBUTTONUP: {
            // A release that ends a thumb drag never chooses. Any other release chooses the item
            // under it; off the items, for example on the scroll bar, the list stays open.
            if (std::exchange(listState->grab, -1) >= 0) return 0;
            int chosen = ItemAt(list, *listState, lParam);
            if (combo && chosen >= 0) CloseComboList(listState->combo, *combo, chosen);
            return 0;
        }
        case win::WM_CAPTURECHANGED:
            // Losing the capture to another window closes the list without choosing, unless
            // CloseComboList has already detached it.
            if (combo && combo->list == list) CloseComboList(listState->combo, *combo, -1);
            return 0;
        default:
            return win::DefWindowProcA(list, message, wParam, lParam);
    }
}

}  // namespace desktop::detail
