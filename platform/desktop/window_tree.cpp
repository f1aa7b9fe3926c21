/*
 * Answers questions about the window tree kept in State. It finds live windows by handle, maps
 * rectangles into screen coordinates, decides whether a window can be seen, walks ancestors and
 * descendants, and edits the sibling z-order lists. A child's rectangle is relative to its
 * parent's client area, so OuterOnScreen and ClientOnScreen recurse into each other up the chain
 * of parents. Ancestor walks follow parent only while Child() holds, and stop when a parent lookup
 * fails. Sibling lists run from the top, and BringToTop calls KeepOwnedAboveOwners after moving a
 * top-level window.
 */
#include "desktop/window_tree.h"

#include <algorithm>

#include "desktop/rect_math.h"
#include "desktop/window_frame.h"
#include "desktop/z_order.h"

namespace desktop::detail {

Window* FindWindowObject(const State& state, win::HWND handle, bool allowDesktop) {
    if (!allowDesktop && handle == state.desktopWindow) return nullptr;
    return state.handles.Get<Window>(handle, Kind::Window);
}

win::HWND LiveWindow(const State& state, win::HWND handle) {
    return FindWindowObject(state, handle, false) ? handle : nullptr;
}

win::RECT ScreenBounds(const State& state) {
    return {0, 0, state.settings.width, state.settings.height};
}

win::RECT OuterOnScreen(const State& state, const Window& window) {
    // A top-level window's rectangle is already in screen coordinates, and so is that of a child
    // whose parent is gone.
    if (!window.Child()) return window.rect;
    const Window* parent = FindWindowObject(state, window.parent);
    if (!parent) return window.rect;
    win::RECT parentClient = ClientOnScreen(state, *parent);
    // For example, a parent client area at screen (100, 50) and a child rectangle {10, 10, 60, 40}
    // give {110, 60, 160, 90}.
    return Offset(window.rect, parentClient.left, parentClient.top);
}

win::RECT ClientOnScreen(const State& state, const Window& window) {
    win::RECT outer = OuterOnScreen(state, window);
    // ClientInWindow is relative to the window's outer top-left corner, so it is shifted by that
    // corner's screen position.
    return Offset(ClientInWindow(window), outer.left, outer.top);
}

bool IsShown(const State& state, const Window& window) {
    for (const Window* w = &window; w;
         w = w->Child() ? FindWindowObject(state, w->parent) : nullptr) {
        // Unlike IsWindowVisible, a minimised window or a minimised ancestor hides the window.
        if (!w->Visible() || w->Minimized()) return false;
    }
    return true;
}

win::RECT VisibleOnScreen(const State& state, const Window& window, bool clientOnly) {
    if (!IsShown(state, window)) return {};
    win::RECT area = clientOnly ? ClientOnScreen(state, window) : OuterOnScreen(state, window);
    area = Intersect(area, ScreenBounds(state));
    // Each ancestor's client area clips in turn, so a child that reaches outside its parent's
    // client area loses that part.
    for (const Window* w = &window; w->Child();) {
        const Window* parent = FindWindowObject(state, w->parent);
        if (!parent) break;
        area = Intersect(area, ClientOnScreen(state, *parent));
        w = parent;
    }
    return area;
}

win::HWND RootOf(const State& state, win::HWND handle) {
    const Window* window = FindWindowObject(state, handle);
    while (window && window->Child()) {
        const Window* parent = FindWindowObject(state, window->parent);
        if (!parent) break;
        handle = window->parent;
        window = parent;
    }
    // An unknown handle comes back unchanged, and a broken parent chain yields the highest
    // ancestor that was still reachable.
    return handle;
}

bool IsDescendant(const State& state, win::HWND ancestor, win::HWND handle) {
    const Window* window = FindWindowObject(state, handle);
    while (window && window->Child()) {
        // The ancestor is not its own descendant: passing the same handle twice gives false, as
        // does passing a top-level window.
        if (window->parent == ancestor) return true;
        window = FindWindowObject(state, window->parent);
    }
    return false;
}

void CollectDescendants(const State& state, win::HWND parent, std::vector<win::HWND>& out) {
    const Window* window = FindWindowObject(state, parent);
    if (!window) return;
    for (win::HWND child : window->children) {
        out.push_back(child);
        // The recursion is as deep as the tree.
        CollectDescendants(state, child, out);
    }
}

std::vector<win::HWND> AllWindows(const State& state) {
    std::vector<win::HWND> all;
    for (win::HWND top : state.topLevel) {
        all.push_back(top);
        CollectDescendants(state, top, all);
    }
    return all;
}

std::vector<win::HWND>& SiblingsOf(State& state, const Window& window) {
    if (window.Child()) {
        if (Window* parent = FindWindowObject(state, window.parent)) return parent->children;
    }
    // A child whose parent is gone falls back to the top-level list.
    return state.topLevel;
}

void RemoveFromSiblings(State& state, win::HWND handle) {
    Window* window = FindWindowObject(state, handle);
    if (!window) return;
    auto& siblings = SiblingsOf(state, *window);
    // Every occurrence of the handle is removed, not only the first.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), handle), siblings.end());
}

void BringToTop(State& state, win::HWND handle) {
    Window* window = FindWindowObject(state, handle);
    if (!window) return;
    // The handle is removed first so that the insert below cannot leave it listed twice.
    RemoveFromSiblings(state, handle);
    auto& siblings = SiblingsOf(state, *window);
    auto at = siblings.begin();
    // A non-topmost top-level window goes just under the last topmost window, that is, before the
    // first entry that is not topmost or not live. Topmost windows and children go to the very
    // front.
    if (!window->Child() && !window->Topmost()) {
        at = std::find_if(siblings.begin(), siblings.end(), [&](win::HWND other) {
            const Window* w = FindWindowObject(state, other);
            return !w || !w->Topmost();
        });
    }
    siblings.insert(at, handle);
    // The ownership pass can move this window again, for example putting its owned windows back in
    // front of it.
    if (!window->Child()) KeepOwnedAboveOwners(state);
}

}  // namespace desktop::detail
