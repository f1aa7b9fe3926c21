// A horizontal trackbar: a thumb on a channel between the range's ends, with ticks. Dragging
// the thumb, a press beside it (a page) and the arrow keys (a line) move it and tell the parent
// with WM_HSCROLL; TBM_SETPOS by code tells nobody.
#include <algorithm>
#include <utility>

#include "desktop/controls/control_kit.h"
#include "desktop/rect_math.h"

namespace desktop::detail {

namespace {

constexpr int kMargin = 12;  // from each end of the control to the channel's end
// The thumb spans 5 pixels either side of its centre column and 8 above and below its centre row:
// 11 by 17 pixels.
constexpr int kThumbHalfWidth = 5;
constexpr int kThumbHalfHeight = 8;

// The range handlers keep minimum <= maximum and position within them. A ticFrequency of 0 or less
// draws no ticks. The dragging flag lasts from a press on the thumb until release or loss of
// capture.
struct TrackbarState : ControlState {
    int minimum = 0;
    int maximum = 100;
    int position = 0;
    int ticFrequency = 1;
    int pageSize = 0;  // 0: a fifth of the range
    int lineSize = 1;
    bool dragging = false;
};

long long RangeOf(const TrackbarState& state) {
    // Computed in long long, so even INT_MIN to INT_MAX does not overflow.
    return static_cast<long long>(state.maximum) - state.minimum;
}

int Page(const TrackbarState& state) {
    if (state.pageSize > 0) return state.pageSize;
    // Range 0..100 gives a page of 20. Range 0..3 gives 0, raised to 1.
    return static_cast<int>(std::max(1LL, RangeOf(state) / 5));
}

// Maps a position linearly onto the channel. With a width of 224 (span 200) and range 0..100,
// position 25 lands at 12 + 25 * 200 / 100 = 62. An empty range puts everything at the channel's
// left end.
int XOf(const TrackbarState& state, const win::RECT& client, int position) {
    int span = std::max(0, Width(client) - 2 * kMargin);
    long long range = RangeOf(state);
    if (range <= 0) return kMargin;
    return kMargin +
           static_cast<int>((static_cast<long long>(position) - state.minimum) * span / range);
}

// The inverse of XOf, rounded to the nearest position, with x clamped to the channel. For the same
// layout, x = 62 gives (50 * 100 + 100) / 200 = 25. A span of at least 1 avoids dividing by zero.
int PositionAt(const TrackbarState& state, const win::RECT& client, int x) {
    int span = std::max(1, Width(client) - 2 * kMargin);
    long long offset = std::clamp(x - kMargin, 0, span);
    return static_cast<int>(state.minimum + (offset * RangeOf(state) + span / 2) / span);
}

// Whether a tick falls on the channel's column (0 at the minimum's column). Asked per column, so
// a range of millions of ticks draws in time of the control's width.
bool TickInColumn(const TrackbarState& state, int span, int column) {
    long long range = RangeOf(state);
    // With an empty range, only the single column at the minimum gets a tick.
    if (range <= 0 || span <= 0) return column == 0;
    // The offsets from the minimum whose place rounds down to this column.
    long long first = (column * range + span - 1) / span;
    long long last = std::min(range, ((column + 1LL) * range + span - 1) / span - 1);
    // The smallest multiple of ticFrequency not below first; the column has a tick if it is still
    // within last. With range 100 over span 200, column 2 holds offset 1 and gets a tick, while
    // column 1 holds no offset and gets none. ticFrequency must be positive, which Paint checks.
    long long tick = (first + state.ticFrequency - 1) / state.ticFrequency * state.ticFrequency;
    return tick <= last;
}

win::RECT ThumbOf(const TrackbarState& state, const win::RECT& client) {
    // The thumb is centred on the position's column and the control's middle row.
    int x = XOf(state, client, state.position);
    int y = Height(client) / 2;
    return {x - kThumbHalfWidth, y - kThumbHalfHeight, x + kThumbHalfWidth + 1,
            y + kThumbHalfHeight + 1};
}

// Clamps, and repaints only on a real change. It never notifies the parent.
void SetPosition(win::HWND trackbar, TrackbarState& state, int position) {
    position = std::clamp(position, state.minimum, state.maximum);
    if (position == state.position) return;
    state.position = position;
    win::InvalidateRect(trackbar, nullptr, win::TRUE);
}

void Scroll(win::HWND trackbar, const TrackbarState& state, int code) {
    // The scroll code is in the low word and the position in the high word. lParam carries the
    // trackbar's handle, so the parent can tell which control scrolled.
    win::SendMessageA(win::GetParent(trackbar), win::WM_HSCROLL,
                      win::MAKEWPARAM(code, state.position),
                      reinterpret_cast<win::LPARAM>(trackbar));
}

// A move by the user: the new place, then the end of the move.
void UserMove(win::HWND trackbar, TrackbarState& state, int position, int code) {
    SetPosition(trackbar, state, position);
    // Both notifications go out even when clamping kept the position, for example Left pressed at
    // the minimum.
    Scroll(trackbar, state, code);
    Scroll(trackbar, state, win::TB_ENDTRACK);
}

void Paint(win::HWND trackbar, const TrackbarState& state) {
    ControlPaint paint(trackbar);
    if (!paint.dc()) return;
    win::RECT r = ClientOf(trackbar);
    paint.Fill(r, colors::kFace);
    int mid = Height(r) / 2;
    int left = XOf(state, r, state.minimum);
    int right = XOf(state, r, state.maximum);
    // The channel runs from the minimum's column to the maximum's, with its edge drawn two pixels
    // beyond each end.
    paint.Edge({left - 2, mid - 2, right + 3, mid + 2}, colors::kShadow, colors::kLight);
    auto style = static_cast<win::DWORD>(win::GetWindowLongA(trackbar, win::GWL_STYLE));
    if ((style & win::TBS_AUTOTICKS) && state.ticFrequency > 0) {
        // One test per pixel column, so drawing time follows the width, not the tick count.
        for (int x = left; x <= right; ++x) {
            if (!TickInColumn(state, right - left, x - left)) continue;
            paint.Fill({x, mid + kThumbHalfHeight + 2, x + 1, mid + kThumbHalfHeight + 5},
                       colors::kText);
            if (style & win::TBS_BOTH)
                paint.Fill({x, mid - kThumbHalfHeight - 4, x + 1, mid - kThumbHalfHeight - 1},
                           colors::kText);
        }
    }
    win::RECT thumb = ThumbOf(state, r);
    // A disabled thumb is filled with the shadow colour.
    paint.Fill(thumb, Enabled(trackbar) ? colors::kFace : colors::kShadow);
    paint.Edge(thumb, colors::kLight, colors::kDarkShadow);
    // Focus is shown as a grey outline around the whole control.
    if (Focused(trackbar)) paint.Edge(r, colors::kShadow, colors::kShadow);
}

}  // namespace

win::LRESULT TrackbarProc(win::HWND trackbar, win::UINT message, win::WPARAM wParam,
                          win::LPARAM lParam) {
    auto state = StateOf<TrackbarState>(trackbar);
    if (!state) return win::DefWindowProcA(trackbar, message, wParam, lParam);
    win::RECT client = ClientOf(trackbar);
    // Only the position and range messages use this: a nonzero wParam asks them to repaint.
    bool redraw = wParam != 0;
    switch (message) {
        case win::WM_PAINT:
            Paint(trackbar, *state);
            return 0;
        case win::WM_ERASEBKGND:
            return 1;
        case win::WM_LBUTTONDOWN: {
            win::SetFocus(trackbar);
            int x = win::GET_X_LPARAM(lParam);
            win::RECT thumb = ThumbOf(*state, client);
            // A press within the thumb's columns starts a drag, at any height. A press left of it
            // lowers the position by a page, and a press right of it raises it.
            if (x >= thumb.left && x < thumb.right) {
                state->dragging = true;
                win::SetCapture(trackbar);
            } else if (x < thumb.left) {
                UserMove(trackbar, *state, state->position - Page(*state), win::TB_PAGEUP);
            } else {
                UserMove(trackbar, *state, state->position + Page(*state), win::TB_PAGEDOWN);
            }
            return 0;
        }
        case win::WM_MOUSEMOVE:
            if (state->dragging) {
                int position = PositionAt(*state, client, win::GET_X_LPARAM(lParam));
                // During a drag, the parent is told only when the position actually changes.
                if (position != state->position) {
                    SetPosition(trackbar, *state, position);
                    Scroll(trackbar, *state, win::TB_THUMBTRACK);
                }
            }
            return 0;
        case win::WM_LBUTTONUP:
            if (state->dragging) {
                state->dragging = false;
                if (win::GetCapture() == trackbar) win::ReleaseCapture();
                Scroll(trackbar, *state, win::TB_THUMBPOSITION);
                Scroll(trackbar, *state, win::TB_ENDTRACK);
            }
            return 0;
        case win::WM_CAPTURECHANGED:
            // Losing the capture ends a drag without telling the parent.
            state->dragging = false;
            return 0;
        case win::WM_KEYDOWN:
            // Left and Up both lower the position; Right and Down raise it.
            if (wParam == win::VK_LEFT || wParam == win::VK_UP) {
                UserMove(trackbar, *state, state->position - state->lineSize, win::TB_LINEUP);
                return 0;
            }
            if (wParam == win::VK_RIGHT || wParam == win::VK_DOWN) {
                UserMove(trackbar, *state, state->position + state->lineSize, win::TB_LINEDOWN);
                return 0;
            }
            return ControlDefault(trackbar, message, wParam, lParam);
        case win::TBM_GETPOS:
            return state->position;
        case win::TBM_GETRANGEMIN:
            return state->minimum;
        case win::TBM_GETRANGEMAX:
            return state->maximum;
        case win::TBM_SETPOS:
            state->position = std::clamp(static_cast<int>(lParam), state->minimum,
                                         std::max(state->minimum, state->maximum));
            if (redraw) win::InvalidateRect(trackbar, nullptr, win::TRUE);
            return 0;
        case win::TBM_SETRANGE:
        case win::TBM_SETRANGEMIN:
        case win::TBM_SETRANGEMAX:
            if (message == win::TBM_SETRANGE) {
                // Each end is read as a signed 16-bit value, so a packed negative minimum such as
                // -10 comes back negative.
                state->minimum =
                    static_cast<win::SHORT>(win::LOWORD(static_cast<win::UINT_PTR>(lParam)));
                state->maximum =
                    static_cast<win::SHORT>(win::HIWORD(static_cast<win::UINT_PTR>(lParam)));
            } else if (message == win::TBM_SETRANGEMIN) {
                state->minimum = static_cast<int>(lParam);
            } else {
                state->maximum = static_cast<int>(lParam);
            }
            // A new minimum above the maximum raises the maximum to match. The position is then
            // clamped into the new range.
            state->maximum = std::max(state->minimum, state->maximum);
            state->position = std::clamp(state->position, state->minimum, state->maximum);
            if (redraw) win::InvalidateRect(trackbar, nullptr, win::TRUE);
            return 0;
        case win::TBM_SETTICFREQ:
            // This repaints whatever wParam holds.
            state->ticFrequency = static_cast<int>(wParam);
            win::InvalidateRect(trackbar, nullptr, win::TRUE);
            return 0;
        case win::TBM_SETPAGESIZE:
            // Returns the old stored value, where 0 means the default. TBM_GETPAGESIZE instead
            // returns the page actually used.
            return std::exchange(state->pageSize, static_cast<int>(lParam));
        case win::TBM_GETPAGESIZE:
            return Page(*state);
        case win::TBM_SETLINESIZE:
            return std::exchange(state->lineSize, static_cast<int>(lParam));
        default:
            return ControlDefault(trackbar, message, wParam, lParam);
    }
}

}  // namespace desktop::detail
