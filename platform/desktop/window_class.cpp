/*
 * Registers window classes by name into State::classes and removes them again. Removal is refused
 * while any window of the class exists, and both calls take Lock() first.
 */
#include <strings.h>

#include "desktop/state.h"
#include "desktop/window_tree.h"

namespace win {

ATOM RegisterClassA(const WNDCLASSA* windowClass) {
    using namespace desktop::detail;
    // Null names, integer-atom names and empty names are rejected before the lock is taken.
    if (!windowClass || !windowClass->lpszClassName || IS_INTRESOURCE(windowClass->lpszClassName) ||
        windowClass->lpszClassName[0] == '\0')
        return 0;
    auto lock = Lock();
    State& state = S();
    // A name that is already registered returns 0 and leaves the existing entry unchanged.
    if (state.classes.count(windowClass->lpszClassName)) return 0;
    WindowClass entry;
    entry.name = windowClass->lpszClassName;
    entry.style = windowClass->style;
    entry.proc = windowClass->lpfnWndProc;
    entry.instance = windowClass->hInstance;
    entry.background = windowClass->hbrBackground;
    entry.cursor = windowClass->hCursor;
    state.classes.emplace(entry.name, entry);
    // Atoms are private to this desktop; CreateWindowExA takes the name.
    return static_cast<ATOM>(0xC000 + state.classes.size());
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE) {
    using namespace desktop::detail;
    if (!className || IS_INTRESOURCE(className)) return FALSE;
    auto lock = Lock();
    State& state = S();
    auto found = state.classes.find(className);
    if (found == state.classes.end()) return FALSE;
    // A class stays while windows of it exist, as on the platform.
    for (HWND h : AllWindows(state)) {
        const Window* w = FindWindowObject(state, h);
        if (w && strcasecmp(w->className.c_str(), className) == 0) return FALSE;
    }
    state.classes.erase(found);
    return TRUE;
}

}  // namespace win
