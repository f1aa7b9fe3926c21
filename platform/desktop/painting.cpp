/*
 * Tracks each window's pending repaint as one rectangle in client coordinates plus an erase flag.
 * Invalidation grows the rectangle by union, clipped to the client area, and validation shrinks
 * it. BeginPaint hands it to the painter and clears it. The message loop's PendingPaint turns a
 * non-empty rectangle into WM_PAINT, while UpdateWindow sends WM_PAINT directly.
 */
#include "desktop/rect_math.h"
#include "desktop/state.h"
#include "desktop/window_frame.h"
#include "desktop/window_tree.h"
#include "gdi/gdi_objects.h"

namespace desktop::detail {

namespace {

win::RECT ClientBounds(const Window& window) {
    win::RECT client = ClientInWindow(window);
    // The client rectangle moved to the origin: a client area at (4,30,204,130) becomes
    // (0,0,200,100).
    return {0, 0, Width(client), Height(client)};
}

void Invalidate(Window& window, const win::RECT* rect, bool erase) {
    win::RECT bounds = ClientBounds(window);
    win::RECT area = rect ? Intersect(*rect, bounds) : bounds;
    if (IsEmpty(area)) return;
    // A single rectangle holds the union: invalidating (0,0,10,10) and then (90,90,100,100) leaves
    // (0,0,100,100).
    window.update = Union(window.update, area);
    // The erase request is sticky until a paint or a complete validation clears it.
    window.updateErase = window.updateErase || erase;
}

}  // namespace

}  // namespace desktop::detail

namespace win {

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
    using namespace desktop::detail;
    auto lock = Lock();
    State& state = S();
    // A null window invalidates every window entirely, and the given rectangle is ignored.
    if (!window) {
        for (HWND h : AllWindows(state))
            Invalidate(*FindWindowObject(state, h), nullptr, erase);
    } else {
        Window* w = FindWindowObject(state, window, false);
        if (!w) return FALSE;
        Invalidate(*w, rect, erase);
    }
    // Waiters are woken because a new update can end a wait for WM_PAINT.
    Changed().notify_all();
    return TRUE;
}

BOOL ValidateRect(HWND window, const RECT* rect) {
    using namespace desktop::detail;
    auto lock = Lock();
    Window* w = FindWindowObject(S(), window, false);
    if (!w) return FALSE;
    // The update region is kept as one rectangle: it shrinks only where a whole side is covered.
    RECT& update = w->update;
    if (!rect || Contains(*rect, update)) {
        update = {};
    } else if (rect->left <= update.left && rect->right >= update.right) {
        // With update (0,0,100,100), a full-width rectangle (0,0,100,40) moves the top to 40,
        // while a middle band (0,40,100,60) leaves the update unchanged.
        if (rect->top <= update.top && rect->bottom > update.top)
            update.top = rect->bottom;
        else if (rect->bottom >= update.bottom && rect->top < update.bottom)
            update.bottom = rect->top;
    } else if (rect->top <= update.top && rect->bottom >= update.bottom) {
        if (rect->left <= update.left && rect->right > update.left)
            update.left = rect->right;
        else if (rect->right >= update.right && rect->left < update.right)
            update.right = rect->left;
    }
    // Any empty result is reset to all zeros and drops the erase request, as a full validation
    // does.
    if (IsEmpty(update)) {
        update = {};
        w->updateErase = false;
    }
    return TRUE;
}

BOOL GetUpdateRect(HWND window, RECT* rect, BOOL) {
    using namespace desktop::detail;
    auto lock = Lock();
    const Window* w = FindWindowObject(S(), window, false);
    if (!w) return FALSE;
    if (rect) *rect = w->update;
    return IsEmpty(w->update) ? FALSE : TRUE;
}

BOOL UpdateWindow(HWND window) {
    using namespace desktop::detail;
    {
        auto lock = Lock();
        State& state = S();
        const Window* w = FindWindowObject(state, window, false);
        if (!w) return FALSE;
        // Nothing is sent when there is nothing to paint or the window is hidden, yet the call
        // still succeeds.
        if (IsEmpty(w->update) || !IsShown(state, *w)) return TRUE;
    }
    SendMessageA(window, WM_PAINT, 0, 0);
    return TRUE;
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
    using namespace desktop::detail;
    if (!paint) return nullptr;
    HDC dc;
    bool erase;
    {
        auto lock = Lock();
        State& state = S();
        Window* w = FindWindowObject(state, window, false);
        if (!w) return nullptr;
        dc = NewDc(state, Dc::Type::Client, window, true, __func__);
        if (!dc) return nullptr;
        *paint = PAINTSTRUCT{};
        paint->hdc = dc;
        paint->rcPaint = w->update;
        erase = w->updateErase;
        // Cleared before WM_ERASEBKGND is sent, so anything invalidated while painting stays
        // pending for a later paint.
        w->update = {};
        w->updateErase = false;
    }
    if (erase)
        paint->fErase = SendMessageA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) == 0;
    return dc;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT* paint) {
    if (!paint) return FALSE;
    // Releases the device context that BeginPaint created.
    ReleaseDC(window, paint->hdc);
    return TRUE;
}

}  // namespace win
