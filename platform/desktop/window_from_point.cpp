/*
 * Finds the window under a screen point for WindowFromPoint. It takes the first top-level window
 * in state.topLevel whose visible screen area holds the point. It then walks down the children, at
 * each level taking the first child in list order that holds the point and is not transparent. The
 * whole walk runs with the desktop lock held.
 */
#include <strings.h>

#include "desktop/rect_math.h"
#include "desktop/state.h"
#include "desktop/window_tree.h"

namespace desktop::detail {

namespace {

// Plain statics and group boxes let the mouse through to what lies below them.
bool Transparent(const Window& window) {
    // A static control takes the mouse only with SS_NOTIFY; a group box never takes it.
    if (strcasecmp(window.className.c_str(), "Static") == 0)
        return (window.style & win::SS_NOTIFY) == 0;
    return strcasecmp(window.className.c_str(), "Button") == 0 &&
           (window.style & win::BS_TYPEMASK) == win::BS_GROUPBOX;
}

}  // namespace

win::HWND WindowAt(const State& state, win::POINT point) {
    win::HWND found = nullptr;
    for (win::HWND top : state.topLevel) {
        const Window* w = FindWindowObject(state, top);
        if (w && Contains(VisibleOnScreen(state, *w, false), point.x, point.y)) {
            found = top;
            break;
        }
    }
    while (found) {
        const Window* w = FindWindowObject(state, found);
        win::HWND deeper = nullptr;
        for (win::HWND child : w->children) {
            const Window* c = FindWindowObject(state, child);
            if (c && !Transparent(*c) &&
                Contains(VisibleOnScreen(state, *c, false), point.x, point.y)) {
                // A disabled child ends the walk at its parent instead of being skipped, so
                // siblings after it are never tried.
                if (c->Enabled()) deeper = child;
                break;
            }
        }
        if (!deeper) break;
        found = deeper;
    }
    return found;
}

}  // namespace desktop::detail

namespace win {

HWND WindowFromPoint(POINT point) {
    auto lock = desktop::detail::Lock();
    return desktop::detail::WindowAt(desktop::detail::S(), point);
}

}  // namespace win
