#include "desktop/rect_math.h"
#include "desktop/state.h"
#include "desktop/window_tree.h"

namespace desktop::detail {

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
            if (c && Contains(VisibleOnScreen(state, *c, false), point.x, point.y)) {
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
