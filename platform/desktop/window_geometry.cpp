/*
 * Implements the window rectangle and z-order calls: the outer and client rectangles, conversion
 * of points between client and screen, AdjustWindowRectEx, and SetWindowPos with MoveWindow on top
 * of it. SetWindowPos changes the stored rectangle, rebuilds the surface and invalidates the
 * client area when the size changes, and collects WM_SIZE and WM_MOVE notices under the lock. It
 * sends those notices only after the lock is released. Z-order moves go through PlaceInZOrder,
 * which keeps top-level windows within a topmost band and a plain band.
 */
#include <algorithm>

#include "desktop/activation.h"
#include "desktop/rect_math.h"
#include "desktop/state.h"
#include "desktop/window_frame.h"
#include "desktop/window_tree.h"
#include "desktop/z_order.h"
#include "gdi/gdi_objects.h"

namespace desktop::detail {

namespace {

// The background brush's colour, or white when the brush is unknown or hollow; it fills the new
// part of a resized surface.
win::COLORREF FillColor(const State& state, const Window& window) {
    const Brush* brush = FindBrush(state, window.background);
    return brush && !brush->hollow ? brush->color : win::RGB(255, 255, 255);
}

void PlaceInZOrder(State& state, win::HWND handle, win::HWND insertAfter) {
    Window* window = FindWindowObject(state, handle);
    if (insertAfter == win::HWND_TOPMOST || insertAfter == win::HWND_NOTOPMOST) {
        // Child windows ignore the topmost bands entirely.
        if (window->Child()) return;
        if (insertAfter == win::HWND_TOPMOST)
            window->exStyle |= win::WS_EX_TOPMOST;
        else if (window->Topmost())
            LeaveTopmostBand(state, handle);
        else
            return;  // no effect on a window that is not topmost
        BringToTop(state, handle);
        return;
    }
    if (insertAfter == win::HWND_TOP) {
        BringToTop(state, handle);
        return;
    }
    if (insertAfter == win::HWND_BOTTOM) {
        // The end of the sibling list is the bottom, so a top-level window first leaves the
        // topmost band and is then appended.
        if (!window->Child()) LeaveTopmostBand(state, handle);
        RemoveFromSiblings(state, handle);
        SiblingsOf(state, *window).push_back(handle);
        // Moving a top-level window can break owner order, so owned windows are lifted back above
        // their owners.
        if (!window->Child()) KeepOwnedAboveOwners(state);
        return;
    }
    const Window* anchor = FindWindowObject(state, insertAfter, false);
    // An unknown anchor, the window itself, or an anchor that is not a sibling leaves the order
    // untouched.
    if (!anchor || insertAfter == handle || anchor->Child() != window->Child() ||
        anchor->parent != window->parent)
        return;
    // Below a topmost window a window stays in its own band: a plain window goes to the top of
    // the plain band, a topmost one below the anchor.
    if (!window->Child() && anchor->Topmost() && !window->Topmost()) {
        BringToTop(state, handle);
        return;
    }
    // Placing a topmost window below a plain one drops it out of the topmost band.
    if (!window->Child() && !anchor->Topmost()) LeaveTopmostBand(state, handle);
    RemoveFromSiblings(state, handle);
    auto& siblings = SiblingsOf(state, *window);
    auto at = std::find(siblings.begin(), siblings.end(), insertAfter);
    // The window goes right after the anchor; if the anchor is not in the list, it is appended at
    // the end.
    siblings.insert(at == siblings.end() ? at : at + 1, handle);
    if (!window->Child()) KeepOwnedAboveOwners(state);
}

// A place that is neither the top nor a band names where the window goes below others.
bool PlacesBelow(win::HWND insertAfter) {
    // HWND_BOTTOM and a real window handle both count as places below.
    return insertAfter != win::HWND_TOP && insertAfter != win::HWND_TOPMOST &&
           insertAfter != win::HWND_NOTOPMOST;
}

}  // namespace

}  // namespace desktop::detail

namespace win {

namespace {

// Adds (direction 1) or takes away (-1) the window's client origin on the screen.
BOOL MoveByClientOrigin(HWND window, POINT* point, int direction) {
    using namespace desktop::detail;
    auto lock = Lock();
    const State& state = S();
    const Window* w = FindWindowObject(state, window);
    if (!w || !point) return FALSE;
    const RECT client = ClientOnScreen(state, *w);
    // With a client origin of (110, 130) on screen, the point (5, 5) becomes (115, 135) for
    // direction 1 and (-105, -125) for direction -1.
    point->x += direction * client.left;
    point->y += direction * client.top;
    return TRUE;
}

}  // namespace

BOOL GetWindowRect(HWND window, RECT* rect) {
    using namespace desktop::detail;
    auto lock = Lock();
    const State& state = S();
    const Window* w = FindWindowObject(state, window);
    if (!w || !rect) return FALSE;
    *rect = OuterOnScreen(state, *w);
    return TRUE;
}

BOOL GetClientRect(HWND window, RECT* rect) {
    using namespace desktop::detail;
    auto lock = Lock();
    const Window* w = FindWindowObject(S(), window);
    if (!w || !rect) return FALSE;
    // The result always starts at 0,0; only the size of the client area is reported.
    RECT client = ClientInWindow(*w);
    *rect = {0, 0, Width(client), Height(client)};
    return TRUE;
}

BOOL ClientToScreen(HWND window, POINT* point) {
    return MoveByClientOrigin(window, point, 1);
}

BOOL ScreenToClient(HWND window, POINT* point) {
    return MoveByClientOrigin(window, point, -1);
}

// The extended style argument is ignored. With insets of 1 on each side, {10, 10, 110, 60} grows
// to {9, 9, 111, 61}.
BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD) {
    if (!rect) return FALSE;
    desktop::detail::FrameInsets insets = desktop::detail::InsetsFor(style, menu != FALSE);
    rect->left -= insets.left;
    rect->top -= insets.top;
    rect->right += insets.right;
    rect->bottom += insets.bottom;
    return TRUE;
}

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
    using namespace desktop::detail;
    Notices notices;
    {
        auto lock = Lock();
        State& state = S();
        Window* w = FindWindowObject(state, window, false);
        if (!w) return FALSE;
        RECT old = w->rect;
        RECT next = old;
        // A move shifts the rectangle and keeps its size.
        if (!(flags & SWP_NOMOVE)) next = Offset(next, x - old.left, y - old.top);
        if (!(flags & SWP_NOSIZE)) {
            // A negative width or height is clamped to 0.
            next.right = next.left + std::max(0, width);
            next.bottom = next.top + std::max(0, height);
        }
        w->rect = next;
        bool resized = Width(next) != Width(old) || Height(next) != Height(old);
        // Only a change of size rebuilds the surface and invalidates the whole client area with
        // erase; a pure move repaints nothing.
        if (resized) {
            RebuildSurface(*w, FillColor(state, *w));
            RECT client = ClientInWindow(*w);
            w->update = {0, 0, Width(client), Height(client)};
            w->updateErase = true;
            notices.push_back({window, WM_SIZE, 0, MAKELPARAM(Width(client), Height(client))});
        }
        if (next.left != old.left || next.top != old.top) {
            RECT client = ClientInWindow(*w);
            notices.push_back(
                {window, WM_MOVE, 0, MAKELPARAM(next.left + client.left, next.top + client.top)});
        }
        if (flags & SWP_SHOWWINDOW) w->style |= WS_VISIBLE;
        if (flags & SWP_HIDEWINDOW) {
            w->style &= ~WS_VISIBLE;
            // A window hidden while it is the foreground hands activation on to another window.
            ActivateNextIfForeground(state, window, notices);
        }
        // Unless told not to, the call activates a shown top-level window, which brings it to
        // the top of its band; a place below other windows then holds only for a window that
        // was not active before.
        const bool activate = !(flags & SWP_NOACTIVATE) && !w->Child() && IsShown(state, *w);
        const bool wasActive = state.foreground == window;
        const bool reorder = !(flags & SWP_NOZORDER);
        // When the window is also being activated, a place below waits, because Activate would
        // bring it to the top anyway.
        if (reorder && !(activate && PlacesBelow(insertAfter)))
            PlaceInZOrder(state, window, insertAfter);
        if (activate) {
            Activate(state, window, notices);
            // An already active window asked to go below therefore stays on top after Activate.
            if (reorder && PlacesBelow(insertAfter) && !wasActive)
                PlaceInZOrder(state, window, insertAfter);
        }
        Changed().notify_all();
    }
    // Notices are sent after the lock is released, so handlers run without the desktop held.
    SendNotices(notices);
    return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL) {
    // The repaint flag is ignored; MoveWindow never changes z-order or activation.
    return SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace win
