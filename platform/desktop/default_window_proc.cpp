/*
 * Supplies the fallback behaviour a window procedure gets for messages it passes on, reading and
 * changing the window objects of the shared desktop state. Each case that touches a window takes
 * the desktop lock, looks the handle up and copies what it needs. Cases that go on to draw, set
 * the cursor or send messages release the lock first. Several cases turn one message into another,
 * so a press on the menu bar flows from WM_NCLBUTTONDOWN through WM_SYSCOMMAND to TrackMenuBar,
 * and SC_CLOSE flows through WM_CLOSE to DestroyWindow.
 */
#include <algorithm>
#include <cstring>
#include <utility>

#include "desktop/menu.h"
#include "desktop/state.h"
#include "desktop/window_frame.h"
#include "desktop/window_tree.h"
#include "gdi/gdi_objects.h"

namespace win {

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    using namespace desktop::detail;
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            // Validates the update region even when the window draws nothing, so an unhandled
            // paint does not stay pending.
            if (BeginPaint(window, &paint)) EndPaint(window, &paint);
            return 0;
        }
        case WM_ERASEBKGND: {
            HBRUSH brush;
            {
                // The brush is copied inside this inner scope so the lock is dropped before
                // GetClientRect and FillRect run.
                auto lock = Lock();
                const Window* w = FindWindowObject(S(), window, false);
                if (!w || !w->background) return 0;
                brush = w->background;
            }
            RECT client;
            GetClientRect(window, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, brush);
            // A nonzero result tells the caller the background was erased; a window without a
            // background brush returns 0 above.
            return 1;
        }
        case WM_SETCURSOR: {
            // A parent may choose the cursor for its children; else the class cursor shows.
            HWND parent =
                (GetWindowLongA(window, GWL_STYLE) & WS_CHILD) ? GetParent(window) : nullptr;
            // A nonzero answer from the parent means it has already set the cursor, so the child's
            // class cursor is not applied.
            if (parent && SendMessageA(parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
            HCURSOR cursor;
            {
                // The lock must be released before SetCursor, which takes the same non-recursive
                // mutex itself.
                auto lock = Lock();
                const Window* w = FindWindowObject(S(), window, false);
                if (!w) return FALSE;
                cursor = w->classCursor;
            }
            // The low word of lParam is the hit-test code, so the class cursor is applied only
            // over the client area.
            if (cursor && LOWORD(static_cast<UINT_PTR>(lParam)) == HTCLIENT) SetCursor(cursor);
            return FALSE;
        }
        case WM_MOUSEACTIVATE: {
            // The parent decides first; without an answer from it the window is activated.
            HWND parent =
                (GetWindowLongA(window, GWL_STYLE) & WS_CHILD) ? GetParent(window) : nullptr;
            LRESULT answer = parent ? SendMessageA(parent, WM_MOUSEACTIVATE, wParam, lParam) : 0;
            // Any nonzero parent answer is passed up unchanged; a parent that returns 0, or no
            // parent at all, yields MA_ACTIVATE.
            return answer ? answer : MA_ACTIVATE;
        }
        case WM_SETICON: {
            auto lock = Lock();
            Window* w = FindWindowObject(S(), window, false);
            // wParam indexes the icon slots, so anything beyond ICON_BIG is refused with 0.
            if (!w || wParam > ICON_BIG) return 0;
            // std::exchange stores the new icon and returns the one it replaced, which is the
            // previous icon the message reports.
            return reinterpret_cast<LRESULT>(
                std::exchange(w->icons[wParam], reinterpret_cast<HICON>(lParam)));
        }
        case WM_GETICON: {
            auto lock = Lock();
            const Window* w = FindWindowObject(S(), window, false);
            if (!w || wParam > ICON_BIG) return 0;
            return reinterpret_cast<LRESULT>(w->icons[wParam]);
        }
        case WM_SYSCOMMAND:
            // The low four bits of a system command are reserved, so they are masked off before
            // matching; for example, 0xF062 is treated as 0xF060.
            switch (wParam & 0xFFF0) {
                case SC_MINIMIZE:
                    ShowWindow(window, SW_MINIMIZE);
                    break;
                case SC_RESTORE:
                    ShowWindow(window, SW_RESTORE);
                    break;
                case SC_CLOSE:
                    SendMessageA(window, WM_CLOSE, 0, 0);
                    break;
                case SC_MOUSEMENU:
                    TrackMenuBar(window, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
                    break;
                default:
                    break;
            }
            return 0;
        case WM_NCLBUTTONDOWN:
            // The press keeps its screen-coordinate lParam, which SC_MOUSEMENU hands to
            // TrackMenuBar above.
            if (wParam == static_cast<WPARAM>(HTMENU))
                SendMessageA(window, WM_SYSCOMMAND, SC_MOUSEMENU, lParam);
            return 0;
        case WM_CLOSE:
            DestroyWindow(window);
            return 0;
        case WM_SETTEXT: {
            auto lock = Lock();
            Window* w = FindWindowObject(S(), window, false);
            if (!w) return FALSE;
            const char* text = reinterpret_cast<const char*>(lParam);
            // A null text pointer clears the title rather than being dereferenced.
            w->title = text ? text : "";
            // The caption shows the title, so the frame is repainted at once.
            PaintFrame(*w);
            return TRUE;
        }
        case WM_GETTEXT: {
            auto lock = Lock();
            const Window* w = FindWindowObject(S(), window, false);
            char* buffer = reinterpret_cast<char*>(lParam);
            // wParam is the buffer size including the terminator; a size of 0 leaves the buffer
            // untouched.
            if (!w || !buffer || wParam == 0) return 0;
            // One character is reserved for the terminator. For example, a title "Hello" with
            // wParam 4 copies "Hel", writes NUL at index 3 and returns 3.
            std::size_t count = std::min<std::size_t>(w->title.size(), wParam - 1);
            std::memcpy(buffer, w->title.data(), count);
            buffer[count] = '\0';
            return static_cast<LRESULT>(count);
        }
        default:
            return 0;
    }
}

}  // namespace win
