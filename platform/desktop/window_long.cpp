/*
 * Reads and writes the style, extended style, window procedure, id and user data of a window. An
 * unknown window or index yields 0, and a write to an unknown index changes nothing. The 32-bit
 * forms truncate the pointer-sized values.
 */
#include "desktop/state.h"
#include "desktop/window_frame.h"
#include "desktop/window_tree.h"

namespace win {

LONG_PTR GetWindowLongPtrA(HWND window, int index) {
    using namespace desktop::detail;
    auto lock = Lock();
    const Window* w = FindWindowObject(S(), window, false);
    if (!w) return 0;
    switch (index) {
        case GWL_STYLE:
            // A style with its top bit set comes back as a negative value.
            return static_cast<LONG>(w->style);
        case GWL_EXSTYLE:
            return static_cast<LONG>(w->exStyle);
        case GWLP_WNDPROC:
            return reinterpret_cast<LONG_PTR>(w->proc);
        case GWLP_ID:
            return w->id;
        case GWLP_USERDATA:
            return w->userData;
        default:
            return 0;
    }
}

LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value) {
    using namespace desktop::detail;
    auto lock = Lock();
    Window* w = FindWindowObject(S(), window, false);
    if (!w) return 0;
    LONG_PTR previous = 0;
    switch (index) {
        case GWL_STYLE: {
            previous = static_cast<LONG>(w->style);
            // Children stay children: the tree does not change under a style write.
            DWORD keep = w->style & WS_CHILD;
            // The WS_CHILD bit always keeps its old value, whatever the new style says.
            w->style = (static_cast<DWORD>(value) & ~WS_CHILD) | keep;
            // The frame depends on the style, so it is redrawn at once.
            PaintFrame(*w);
            break;
        }
        case GWL_EXSTYLE:
            previous = static_cast<LONG>(w->exStyle);
            // Only the bits are stored; setting WS_EX_TOPMOST here does not move the window
            // between bands.
            w->exStyle = static_cast<DWORD>(value);
            break;
        case GWLP_WNDPROC:
            previous = reinterpret_cast<LONG_PTR>(w->proc);
            w->proc = reinterpret_cast<WNDPROC>(value);
            break;
        case GWLP_ID:
            previous = w->id;
            w->id = value;
            break;
        case GWLP_USERDATA:
            previous = w->userData;
            w->userData = value;
            break;
        default:
            // An unknown index returns before the change notification.
            return 0;
    }
    Changed().notify_all();
    return previous;
}

LONG GetWindowLongA(HWND window, int index) {
    return static_cast<LONG>(GetWindowLongPtrA(window, index));
}

LONG SetWindowLongA(HWND window, int index, LONG value) {
    return static_cast<LONG>(SetWindowLongPtrA(window, index, value));
}

}  // namespace win
