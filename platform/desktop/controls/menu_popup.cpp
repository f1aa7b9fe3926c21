/*
 * Draws and runs a popup menu window of class "#32768". OpenMenuPopup creates it at a given place,
 * shows it topmost without activating it, and takes the mouse capture. MenuPopupProc then lights
 * rows under the mouse or the arrow keys, and closes on a choice, Escape, a press outside, or loss
 * of capture. Rows are rebuilt from the menu for every message that needs them, so the popup
 * follows changes to the menu. The result is kept in the state and read back by MenuPopupOutcome;
 * MenuPopupSize gives a size that fits the same row heights.
 */
#include "desktop/menu_popup.h"

#include <algorithm>
#include <utility>

#include "desktop/controls/control_kit.h"
#include "desktop/menu.h"
#include "desktop/metrics.h"
#include "desktop/rect_math.h"
#include "desktop/window_frame.h"

namespace desktop::detail {

namespace {

using namespace menu_look;

// Scaled with ForScreen wherever it is used, like the other menu measures.
constexpr int kTextIndent = 24;  // where a check mark would stand

// Its font, made with the popup, is its own.
struct MenuPopupState : ControlState {
    // Looked up in S() each time rows are needed; when it is no longer found, the popup shows no
    // rows.
    win::HMENU menu = nullptr;
    // Without TPM_RIGHTBUTTON, a right release chooses nothing, but a right press outside still
    // closes the popup.
    bool rightButtonChooses = false;
    // Index into the RowsOf list, or -1. Only choosable rows are ever lit.
    int hot = -1;
    std::optional<win::UINT> outcome;  // the command chosen (0: none) once it closed
};

// Holds its own MenuEntry value, so rows stay usable after RowsOf releases the lock.
struct Row {
    MenuEntry entry;
    win::RECT rect;
};

// Separators, submenu entries and disabled entries can be neither lit nor chosen.
bool Choosable(const MenuEntry& entry) {
    return !entry.separator && !entry.popup && entry.Enabled();
}

// The menu's entries where the popup shows them; none once the menu is gone.
std::vector<Row> RowsOf(win::HWND popup, win::HMENU handle) {
    // Read before Lock() is taken, since the kit's helpers must be called with the mutex released.
    const win::RECT client = ClientOf(popup);
    std::vector<Row> rows;
    auto lock = Lock();
    const Menu* menu = FindMenu(S(), handle);
    if (!menu) return rows;
    int top = kBorder;
    for (const MenuEntry& entry : menu->entries) {
        const int height = ForScreen(entry.separator ? kSeparatorHeight : kItemHeight);
        rows.push_back({entry, {kBorder, top, client.right - kBorder, top + height}});
        top += height;
    }
    return rows;
}

// The point is in client coordinates. Returns -1 for the border and for anything below the last
// row.
int RowAt(const std::vector<Row>& rows, win::LPARAM point) {
    const int x = win::GET_X_LPARAM(point);
    const int y = win::GET_Y_LPARAM(point);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (Contains(rows[i].rect, x, y)) return static_cast<int>(i);
    return -1;
}

// Repaints only when the lit row changes, so moves within one row cost nothing.
void Light(win::HWND popup, MenuPopupState& state, int row) {
    if (row == state.hot) return;
    state.hot = row;
    win::InvalidateRect(popup, nullptr, win::TRUE);
}

void Close(win::HWND popup, MenuPopupState& state, win::UINT command) {
    // Only the first close counts. The outcome is set before ReleaseCapture, so the
    // WM_CAPTURECHANGED this causes reaches Close again and returns at once. The window is only
    // hidden, which keeps the state for MenuPopupOutcome.
    if (state.outcome) return;
    state.outcome = command;
    if (win::GetCapture() == popup) win::ReleaseCapture();
    win::ShowWindow(popup, win::SW_HIDE);
}

// The next row that may be chosen, going round; the current one when there is no other.
int Step(const std::vector<Row>& rows, int from, int step) {
    const int count = static_cast<int>(rows.size());
    int row = from;
    for (int i = 0; i < count; ++i) {
        // From -1 (nothing lit), down goes to row 0 and up to the last row. With 4 rows, (4 - 1 +
        // 4) % 4 = 3. From row 3, down wraps to (3 + 1 + 4) % 4 = 0.
        row = ((row < 0 && step < 0 ? count : row) + step + count) % count;
        if (Choosable(rows[static_cast<std::size_t>(row)].entry)) return row;
    }
    return from;
}

void Paint(win::HWND popup, const MenuPopupState& state) {
    ControlPaint paint(popup);
    if (!paint.dc()) return;
    const win::RECT r = ClientOf(popup);
    paint.Fill(r, colors::kFace);
    // Two one-pixel outlines make a raised double bevel: light and dark shadow outside, face and
    // shadow inside.
    paint.Edge(r, colors::kLight, colors::kDarkShadow);
    paint.Edge({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, colors::kFace, colors::kShadow);
    const std::vector<Row> rows = RowsOf(popup, state.menu);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const win::RECT& at = row.rect;
        if (row.entry.separator) {
            const int middle = (at.top + at.bottom) / 2;
            // A separator is etched: a shadow line just above its middle and a light line on it.
            paint.Fill({at.left + 1, middle - 1, at.right - 1, middle}, colors::kShadow);
            paint.Fill({at.left + 1, middle, at.right - 1, middle + 1}, colors::kLight);
            continue;
        }
        const bool lit = static_cast<int>(i) == state.hot;
        if (lit) paint.Fill(at, colors::kHighlight);
        const win::COLORREF ink = (row.entry.state & win::MF_GRAYED) ? colors::kGrayText
                                  : lit                              ? colors::kLight
                                                                     : colors::kText;
        paint.Text(row.entry.text, {at.left + ForScreen(kTextIndent), at.top, at.right, at.bottom},
                   win::DT_SINGLELINE | win::DT_VCENTER, ink);
        if (row.entry.popup) {
            // A right-pointing arrow for a submenu entry. Column j runs from y-3+j to y+3-j, so
            // the four columns are 7, 5, 3 and 1 pixels tall.
            const int x = at.right - 12;
            const int y = (at.top + at.bottom) / 2;
            for (int j = 0; j < 4; ++j)
                paint.Fill({x + j, y - 3 + j, x + j + 1, y + 4 - j}, ink);
        }
    }
}

}  // namespace

win::SIZE MenuPopupSize(const std::vector<MenuTemplateItem>& items) {
    int width = 0;
    int height = 2 * kBorder;
    for (const MenuTemplateItem& item : items) {
        // Width is estimated from the character count, not measured. Height uses the same per-row
        // heights as RowsOf, so the rows fit exactly.
        width = std::max(width, static_cast<int>(item.text.size()) * ForScreen(kCharWidth));
        height +=
            ForScreen(item.kind == MenuTemplateItem::Separator ? kSeparatorHeight : kItemHeight);
    }
    return {width + ForScreen(kTextMargins) + 2 * kBorder, height};
}

win::HWND OpenMenuPopup(win::HMENU menu, win::HWND owner, const win::RECT& placed,
                        win::UINT flags) {
    win::HWND popup = win::CreateWindowExA(win::WS_EX_TOPMOST, "#32768", "", win::WS_POPUP,
                                           placed.left, placed.top, Width(placed), Height(placed),
                                           owner, nullptr, nullptr, nullptr);
    auto state = popup ? StateOf<MenuPopupState>(popup) : nullptr;
    if (!state) return nullptr;
    state->menu = menu;
    const win::LOGFONTA font = MenuFont();
    // The popup's font is deleted when the window is destroyed.
    state->font = win::CreateFontIndirectA(&font);
    state->rightButtonChooses = (flags & win::TPM_RIGHTBUTTON) != 0;
    // SWP_NOACTIVATE keeps the owner active. The capture makes clicks anywhere reach the popup,
    // which is how a press outside closes it.
    win::SetWindowPos(
        popup, win::HWND_TOPMOST, 0, 0, 0, 0,
        win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_SHOWWINDOW | win::SWP_NOACTIVATE);
    win::SetCapture(popup);
    return popup;
}

std::optional<win::UINT> MenuPopupOutcome(win::HWND popup) {
    auto state = win::IsWindow(popup) ? StateOf<MenuPopupState>(popup) : nullptr;
    // A window that is gone reads as "closed, nothing chosen" (0), so a caller waiting for the
    // popup to close stops waiting. While the popup is open, the result is empty.
    if (!state) return 0u;
    return state->outcome;
}

std::optional<win::RECT> MenuPopupItemRect(win::HMENU menu, win::UINT position) {
    // Popups do not cascade here: at most one is open.
    const win::HWND popup = win::FindWindowA("#32768", nullptr);
    const auto state = popup ? StateOf<MenuPopupState>(popup) : nullptr;
    if (!state || state->outcome || state->menu != menu) return std::nullopt;
    const std::vector<Row> rows = RowsOf(popup, menu);
    // Positions count separators too, matching the menu's entries one for one.
    if (position >= rows.size()) return std::nullopt;
    win::RECT window;
    win::GetWindowRect(popup, &window);
    // Turns client coordinates into screen coordinates by adding the window's corner, since a
    // plain WS_POPUP has no frame.
    return Offset(rows[position].rect, window.left, window.top);
}

win::LRESULT MenuPopupProc(win::HWND popup, win::UINT message, win::WPARAM wParam,
                           win::LPARAM lParam) {
    auto state = StateOf<MenuPopupState>(popup);
    if (!state) return win::DefWindowProcA(popup, message, wParam, lParam);
    switch (message) {
        case win::WM_PAINT:
            Paint(popup, *state);
            return 0;
        case win::WM_ERASEBKGND:
            return 1;
        case win::WM_MOUSEMOVE: {
            const std::vector<Row> rows = RowsOf(popup, state->menu);
            const int row = RowAt(rows, lParam);
            Light(popup, *state, row >= 0 && Choosable(rows[row].entry) ? row : -1);
            return 0;
        }
        case win::WM_LBUTTONDOWN:
        case win::WM_RBUTTONDOWN:
            // Presses inside do nothing; a choice happens on release.
            if (!Contains(ClientOf(popup), win::GET_X_LPARAM(lParam), win::GET_Y_LPARAM(lParam)))
                Close(popup, *state, 0);
            return 0;
        case win::WM_LBUTTONUP:
        case win::WM_RBUTTONUP: {
            if (message == win::WM_RBUTTONUP && !state->rightButtonChooses) return 0;
            const std::vector<Row> rows = RowsOf(popup, state->menu);
            const int row = RowAt(rows, lParam);
            // A release over a separator, a disabled entry or the border leaves the popup open.
            if (row >= 0 && Choosable(rows[row].entry)) Close(popup, *state, rows[row].entry.id);
            return 0;
        }
        // Keys come as system keys while no window has the focus; a menu reads them alike.
        case win::WM_KEYDOWN:
        case win::WM_SYSKEYDOWN: {
            const std::vector<Row> rows = RowsOf(popup, state->menu);
            if (wParam == win::VK_ESCAPE) Close(popup, *state, 0);
            if (wParam == win::VK_DOWN || wParam == win::VK_UP)
                Light(popup, *state, Step(rows, state->hot, wParam == win::VK_DOWN ? 1 : -1));
            // The bound check is needed because the menu may have shrunk since the row was lit.
            if (wParam == win::VK_RETURN && state->hot >= 0 &&
                state->hot < static_cast<int>(rows.size()) && Choosable(rows[state->hot].entry))
                Close(popup, *state, rows[state->hot].entry.id);
            return 0;
        }
        case win::WM_CAPTURECHANGED:
            Close(popup, *state, 0);
            return 0;
        case win::WM_NCDESTROY:
            // std::exchange clears the handle, so the font is deleted once.
            if (state->font) win::DeleteObject(std::exchange(state->font, nullptr));
            return 0;
        default:
            return win::DefWindowProcA(popup, message, wParam, lParam);
    }
}

}  // namespace desktop::detail
