/*
 * Answers read-only questions about the window tree: enumeration, class name and title, search by
 * name, parent, ancestor and sibling navigation, and dialog items. The enumerations copy the
 * handle list under the lock and call back with it released.
 */
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "desktop/state.h"
#include "desktop/window_tree.h"

namespace desktop::detail {

namespace {

int CopyText(const std::string& text, char* buffer, int size) {
    if (!buffer || size <= 0) return 0;
    // Text is cut to size - 1 characters and terminated; "Hello" into a buffer of size 4 gives
    // "Hel" and returns 3.
    std::size_t count = std::min(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

// Calls the callback with the desktop released, skipping windows destroyed meanwhile.
win::BOOL Visit(const std::vector<win::HWND>& windows, win::WNDENUMPROC proc, win::LPARAM param) {
    if (!proc) return win::FALSE;
    for (win::HWND window : windows) {
        if (!win::IsWindow(window)) continue;
        // The first callback that returns FALSE stops the walk and makes the whole result FALSE.
        if (!proc(window, param)) return win::FALSE;
    }
    return win::TRUE;
}

}  // namespace

}  // namespace desktop::detail

namespace win {

BOOL EnumWindows(WNDENUMPROC proc, LPARAM param) {
    using namespace desktop::detail;
    std::vector<HWND> windows;
    {
        auto lock = Lock();
        windows = S().topLevel;
    }
    return Visit(windows, proc, param);
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM param) {
    using namespace desktop::detail;
    // A null parent enumerates the top-level windows.
    if (!parent) return EnumWindows(proc, param);
    std::vector<HWND> windows;
    {
        auto lock = Lock();
        State& state = S();
        if (!FindWindowObject(state, parent)) return FALSE;
        if (parent == state.desktopWindow)
            windows = AllWindows(state);
        else
            CollectDescendants(state, parent, windows);
    }
    return Visit(windows, proc, param);
}

int GetClassNameA(HWND window, LPSTR buffer, int size) {
    using namespace desktop::detail;
    auto lock = Lock();
    const Window* w = FindWindowObject(S(), window);
    return w ? CopyText(w->className, buffer, size) : 0;
}

int GetWindowTextA(HWND window, LPSTR buffer, int size) {
    using namespace desktop::detail;
    auto lock = Lock();
    const Window* w = FindWindowObject(S(), window);
    if (!w) {
        // An unknown window leaves an empty string in the buffer.
        if (buffer && size > 0) buffer[0] = '\0';
        return 0;
    }
    return CopyText(w->title, buffer, size);
}

int GetWindowTextLengthA(HWND window) {
    using namespace desktop::detail;
    auto lock = Lock();
    const Window* w = FindWindowObject(S(), window);
    return w ? static_cast<int>(w->title.size()) : 0;
}

BOOL SetWindowTextA(HWND window, LPCSTR text) {
    // The text is set through WM_SETTEXT, so the window procedure decides; any nonzero reply
    // counts as success.
    return SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

HWND FindWindowA(LPCSTR className, LPCSTR title) {
    using namespace desktop::detail;
    auto lock = Lock();
    const State& state = S();
    for (HWND window : state.topLevel) {
        const Window* w = FindWindowObject(state, window);
        if (!w) continue;
        // A null class name or title matches any window; comparisons ignore case, and the first
        // match in top-level order wins.
        if (className && strcasecmp(w->className.c_str(), className) != 0) continue;
        if (title && strcasecmp(w->title.c_str(), title) != 0) continue;
        return window;
    }
    return nullptr;
}

HWND GetParent(HWND window) {
    using namespace desktop::detail;
    auto lock = Lock();
    const Window* w = FindWindowObject(S(), window);
    if (!w) return nullptr;
    if (w->Child()) return w->parent;
    // Only a pop-up window names its owner; an owned overlapped window has no parent.
    return (w->style & WS_POPUP) ? w->owner : nullptr;
}

HWND GetDesktopWindow() {
    auto lock = desktop::detail::Lock();
    return desktop::detail::S().desktopWindow;
}

HWND GetAncestor(HWND window, UINT flags) {
    using namespace desktop::detail;
    auto lock = Lock();
    const State& state = S();
    const Window* w = FindWindowObject(state, window, false);
    if (!w) return nullptr;
    switch (flags) {
        case GA_PARENT:
            // A top-level window's parent is the desktop window.
            return w->Child() ? w->parent : state.desktopWindow;
        case GA_ROOT:
            return RootOf(state, window);
        case GA_ROOTOWNER: {
            HWND root = RootOf(state, window);
            // Follows owner links from the root until a window has no owner.
            for (const Window* r = FindWindowObject(state, root); r && r->owner;
                 r = FindWindowObject(state, root))
                root = r->owner;
            return root;
        }
        default:
            return nullptr;
    }
}

HWND GetWindow(HWND window, UINT command) {
    using namespace desktop::detail;
    auto lock = Lock();
    State& state = S();
    Window* w = FindWindowObject(state, window, false);
    if (!w) return nullptr;
    // GW_CHILD gives the first entry of the children list.
    if (command == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
    const auto& siblings = SiblingsOf(state, *w);
    auto at = std::find(siblings.begin(), siblings.end(), window);
    if (at == siblings.end()) return nullptr;
    // Neighbours come from the sibling list order; commands other than these three give null.
    if (command == GW_HWNDNEXT) return at + 1 == siblings.end() ? nullptr : *(at + 1);
    if (command == GW_HWNDPREV) return at == siblings.begin() ? nullptr : *(at - 1);
    return nullptr;
}

HWND GetDlgItem(HWND dialog, int id) {
    using namespace desktop::detail;
    auto lock = Lock();
    const State& state = S();
    const Window* w = FindWindowObject(state, dialog);
    if (!w) return nullptr;
    // Only direct children are searched, and the first one with a matching id is returned.
    for (HWND child : w->children) {
        const Window* c = FindWindowObject(state, child);
        if (c && c->id == id) return child;
    }
    return nullptr;
}

int GetDlgCtrlID(HWND window) {
    using namespace desktop::detail;
    auto lock = Lock();
    const Window* w = FindWindowObject(S(), window, false);
    // A top-level window reports 0, even though its id field may hold a value.
    return w && w->Child() ? static_cast<int>(w->id) : 0;
}

}  // namespace win
