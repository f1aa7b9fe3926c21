// A drop-down list: a closed field showing the selected item, and a list that drops below it on
// a click. Choosing an item in the list, or the up and down arrows on the closed field, select
// and tell the parent (CBN_SELCHANGE); CB_SETCURSEL by code tells nobody.
#include <algorithm>
#include <utility>
#include <vector>

#include "desktop/controls/control_kit.h"
#include "desktop/rect_math.h"

namespace desktop::detail {

namespace {

constexpr int kClosedHeight = 21;
constexpr int kButtonWidth = 17;

struct ComboState : ControlState {
    std::vector<std::string> items;
    int selection = -1;
    win::HWND list = nullptr;  // the dropped list while it is open
};

struct ListState : ControlState {
    win::HWND combo = nullptr;
    int hot = -1;
};

int ItemHeight(win::HWND combo) {
    return LineHeightOf(combo) + 2;
}

void Select(win::HWND combo, ComboState& state, int index, bool byUser) {
    if (index == state.selection) return;
    state.selection = index;
    win::InvalidateRect(combo, nullptr, win::TRUE);
    if (byUser) Notify(combo, win::CBN_SELCHANGE);
}

void CloseList(win::HWND combo, ComboState& state, int chosen) {
    win::HWND list = std::exchange(state.list, nullptr);
    if (!list) return;
    if (win::GetCapture() == list) win::ReleaseCapture();
    win::DestroyWindow(list);
    Notify(combo, win::CBN_CLOSEUP);
    if (chosen >= 0) Select(combo, state, chosen, true);
}

void OpenList(win::HWND combo, ComboState& state) {
    if (state.list || state.items.empty()) return;
    Notify(combo, win::CBN_DROPDOWN);
    win::RECT field;
    win::GetWindowRect(combo, &field);
    int height = ItemHeight(combo) * static_cast<int>(state.items.size()) + 2;
    // Made hidden and shown without activation: the dialog keeps the foreground.
    win::HWND list = win::CreateWindowExA(win::WS_EX_TOPMOST, "ComboLBox", "",
                                          win::WS_POPUP | win::WS_BORDER, field.left, field.bottom,
                                          Width(field), height, combo, nullptr, nullptr, nullptr);
    if (!list) return;
    if (auto listState = StateOf<ListState>(list)) {
        listState->combo = combo;
        listState->hot = state.selection;
        listState->font = state.font;
    }
    state.list = list;
    win::SetWindowPos(
        list, win::HWND_TOPMOST, 0, 0, 0, 0,
        win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_SHOWWINDOW | win::SWP_NOACTIVATE);
    win::SetCapture(list);
}

void PaintField(win::HWND combo, const ComboState& state) {
    ControlPaint paint(combo);
    if (!paint.dc()) return;
    win::RECT r = ClientOf(combo);
    bool enabled = Enabled(combo);
    paint.Fill(r, enabled ? colors::kWindow : colors::kFace);
    paint.Edge(r, colors::kShadow, colors::kLight);
    win::RECT button{r.right - 1 - kButtonWidth, r.top + 1, r.right - 1, r.bottom - 1};
    paint.Fill(button, colors::kFace);
    paint.Edge(button, colors::kLight, colors::kDarkShadow);
    int cx = (button.left + button.right) / 2;
    int cy = (button.top + button.bottom) / 2 - 1;
    for (int i = 0; i < 4; ++i)
        paint.Fill({cx - 3 + i, cy + i, cx + 4 - i, cy + i + 1},
                   enabled ? colors::kText : colors::kGrayText);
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

void PaintList(win::HWND list, const ListState& listState) {
    auto state = StateOf<ComboState>(listState.combo);
    ControlPaint paint(list);
    if (!paint.dc() || !state) return;
    win::RECT r = ClientOf(list);
    paint.Fill(r, colors::kWindow);
    int height = paint.LineHeight() + 2;
    for (std::size_t i = 0; i < state->items.size(); ++i) {
        win::RECT item{0, static_cast<int>(i) * height, r.right, static_cast<int>(i + 1) * height};
        bool hot = static_cast<int>(i) == listState.hot;
        if (hot) paint.Fill(item, colors::kHighlight);
        paint.Text(state->items[i], {item.left + 3, item.top, item.right, item.bottom},
                   win::DT_SINGLELINE | win::DT_VCENTER | win::DT_NOPREFIX,
                   hot ? colors::kLight : colors::kText);
    }
}

int ItemAt(win::HWND list, const ListState& listState, win::LPARAM point) {
    auto state = StateOf<ComboState>(listState.combo);
    int x = win::GET_X_LPARAM(point);
    int y = win::GET_Y_LPARAM(point);
    if (!state || !Contains(ClientOf(list), x, y)) return -1;
    int index = y / ItemHeight(listState.combo);
    return index < static_cast<int>(state->items.size()) ? index : -1;
}

win::LRESULT ItemText(const ComboState& state, win::WPARAM index, win::LPARAM buffer) {
    if (index >= state.items.size()) return win::CB_ERR;
    const std::string& item = state.items[index];
    if (buffer)
        std::copy(item.c_str(), item.c_str() + item.size() + 1, reinterpret_cast<char*>(buffer));
    return static_cast<win::LRESULT>(item.size());
}

}  // namespace

win::LRESULT ComboBoxProc(win::HWND combo, win::UINT message, win::WPARAM wParam,
                          win::LPARAM lParam) {
    auto state = StateOf<ComboState>(combo);
    if (!state) return win::DefWindowProcA(combo, message, wParam, lParam);
    int count = static_cast<int>(state->items.size());
    switch (message) {
        case win::WM_CREATE: {
            // The height a template gives is the dropped list's; the field itself is one line.
            win::RECT r;
            win::GetWindowRect(combo, &r);
            win::SetWindowPos(combo, nullptr, 0, 0, Width(r), kClosedHeight,
                              win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
            return 0;
        }
        case win::WM_PAINT:
            PaintField(combo, *state);
            return 0;
        case win::WM_ERASEBKGND:
            return 1;
        case win::WM_LBUTTONDOWN:
            win::SetFocus(combo);
            if (state->list)
                CloseList(combo, *state, -1);
            else
                OpenList(combo, *state);
            return 0;
        case win::WM_KEYDOWN:
            if (wParam == win::VK_ESCAPE && state->list) {
                CloseList(combo, *state, -1);
                return 0;
            }
            if (wParam == win::VK_DOWN || wParam == win::VK_UP) {
                int step = wParam == win::VK_DOWN ? 1 : -1;
                if (count > 0)
                    Select(combo, *state, std::clamp(state->selection + step, 0, count - 1), true);
                return 0;
            }
            return ControlDefault(combo, message, wParam, lParam);
        case win::WM_DESTROY:
            CloseList(combo, *state, -1);
            return 0;
        case win::CB_ADDSTRING:
            if (!lParam) return win::CB_ERR;
            state->items.emplace_back(reinterpret_cast<const char*>(lParam));
            return count;
        case win::CB_INSERTSTRING: {
            int at = static_cast<int>(static_cast<win::LONG_PTR>(wParam));
            if (!lParam || at > count) return win::CB_ERR;
            if (at < 0) at = count;
            state->items.insert(state->items.begin() + at, reinterpret_cast<const char*>(lParam));
            if (state->selection >= at) ++state->selection;
            return at;
        }
        case win::CB_DELETESTRING: {
            if (wParam >= state->items.size()) return win::CB_ERR;
            int at = static_cast<int>(wParam);
            state->items.erase(state->items.begin() + at);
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
            if (index < 0 || index >= count) {
                Select(combo, *state, -1, false);
                return win::CB_ERR;
            }
            Select(combo, *state, index, false);
            return index;
        }
        case win::CB_GETLBTEXT:
            return ItemText(*state, wParam, lParam);
        case win::CB_GETLBTEXTLEN:
            return ItemText(*state, wParam, 0);
        case win::CB_SHOWDROPDOWN:
            if (wParam)
                OpenList(combo, *state);
            else
                CloseList(combo, *state, -1);
            return win::TRUE;
        case win::CB_GETDROPPEDSTATE:
            return state->list ? win::TRUE : win::FALSE;
        default:
            return ControlDefault(combo, message, wParam, lParam);
    }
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
            int hot = ItemAt(list, *listState, lParam);
            if (hot >= 0 && hot != listState->hot) {
                listState->hot = hot;
                win::InvalidateRect(list, nullptr, win::TRUE);
            }
            return 0;
        }
        case win::WM_LBUTTONDOWN:
            // A press outside the list closes it and changes nothing.
            if (combo &&
                !Contains(ClientOf(list), win::GET_X_LPARAM(lParam), win::GET_Y_LPARAM(lParam)))
                CloseList(listState->combo, *combo, -1);
            return 0;
        case win::WM_LBUTTONUP: {
            int chosen = ItemAt(list, *listState, lParam);
            if (combo && chosen >= 0) CloseList(listState->combo, *combo, chosen);
            return 0;
        }
        case win::WM_CAPTURECHANGED:
            if (combo && combo->list == list) CloseList(listState->combo, *combo, -1);
            return 0;
        default:
            return win::DefWindowProcA(list, message, wParam, lParam);
    }
}

}  // namespace desktop::detail
