/*
 * Creates and destroys windows. CreateWindowExA registers the window under the lock through
 * AddWindow, then sends WM_CREATE, WM_SIZE and WM_MOVE with the lock released, and activates a
 * shown top-level window. DestroyWindow marks the whole tree as destroying and destroys owned
 * windows first. DestroyTree then sends WM_DESTROY parent first, recurses into the children and
 * sends WM_NCDESTROY. Forget finally drops the window's timers, queued messages, capture, focus,
 * menu bar and handle.
 */
#include <algorithm>

#include "desktop/activation.h"
#include "desktop/menu.h"
#include "desktop/message_queue.h"
#include "desktop/rect_math.h"
#include "desktop/state.h"
#include "desktop/timers.h"
#include "desktop/window_frame.h"
#include "desktop/window_tree.h"
#include "gdi/gdi_objects.h"

namespace desktop::detail {

namespace {

constexpr int kDefaultX = 100;
constexpr int kDefaultY = 100;
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;

win::COLORREF BackgroundColor(const State& state, win::HBRUSH brush) {
    const Brush* b = FindBrush(state, brush);
    return b && !b->hollow ? b->color : win::RGB(255, 255, 255);
}

// Lays out and registers a new window; null when the class or the parent is unknown.
win::HWND AddWindow(State& state, win::DWORD exStyle, const char* className, const char* title,
                    win::DWORD style, int x, int y, int width, int height, win::HWND parent,
                    win::HMENU menu, win::HINSTANCE instance) {
    // Class names given as integer resources are never looked up; only string names are.
    if (!className || win::IS_INTRESOURCE(className)) return nullptr;
    auto found = state.classes.find(className);
    if (found == state.classes.end()) return nullptr;
    const WindowClass& windowClass = found->second;
    auto window = std::make_unique<Window>();
    if (style & win::WS_CHILD) {
        Window* parentWindow = FindWindowObject(state, parent, false);
        // No child can be added under a parent that is being destroyed.
        if (!parentWindow || parentWindow->destroying) return nullptr;
        window->parent = parent;
        // For a child window, the menu argument carries the control id.
        window->id = reinterpret_cast<win::LONG_PTR>(menu);
    } else if (parent) {
        if (!FindWindowObject(state, parent, false)) return nullptr;
        // The owner stored is RootOf the given parent, not the parent itself.
        window->owner = RootOf(state, parent);
    }
    // A default x also replaces y, and a default width also replaces height, whatever values were
    // passed for them.
    if (x == win::CW_USEDEFAULT) x = kDefaultX, y = kDefaultY;
    if (width == win::CW_USEDEFAULT) width = kDefaultWidth, height = kDefaultHeight;
    window->className = windowClass.name;
    window->title = title ? title : "";
    window->style = style;
    window->exStyle = exStyle;
    window->rect = {x, y, x + std::max(0, width), y + std::max(0, height)};
    window->proc = windowClass.proc;
    window->instance = instance;
    window->background = windowClass.background;
    window->classCursor = windowClass.cursor;
    window->thread = std::this_thread::get_id();
    RebuildSurface(*window, BackgroundColor(state, windowClass.background));
    window->update = ClientInWindow(*window);
    // The update area is the client area moved to 0,0, so a client at (8, 30, 208, 130) becomes
    // (0, 0, 200, 100).
    window->update = Offset(window->update, -window->update.left, -window->update.top);
    window->updateErase = true;
    auto handle = static_cast<win::HWND>(
        state.handles.Add(Kind::Window, std::move(window), "CreateWindowExA"));
    if (!handle) return nullptr;
    if (style & win::WS_CHILD) {
        // New children go to the bottom: the first one created is on top, as dialog controls are.
        FindWindowObject(state, parent)->children.push_back(handle);
    } else {
        BringToTop(state, handle);
    }
    return handle;
}

void Forget(State& state, win::HWND handle, Notices& notices) {
    RemoveFromSiblings(state, handle);
    KillTimersOf(state, handle);
    DropMessagesFor(state, handle);
    if (state.capture == handle) state.capture = nullptr;
    if (state.focus == handle) state.focus = nullptr;
    ActivateNextIfForeground(state, handle, notices);
    // A window's menu bar goes with it, as on the platform.
    if (const Window* window = FindWindowObject(state, handle); window && window->menu)
        DestroyMenuTree(state, window->menu);
    state.handles.Remove(handle);
}

// WM_DESTROY goes to the window before its children, WM_NCDESTROY after them.
void DestroyTree(win::HWND handle) {
    // Messages are sent without the lock; the children are copied under it because handlers may
    // change the tree.
    win::SendMessageA(handle, win::WM_DESTROY, 0, 0);
    std::vector<win::HWND> children;
    {
        auto lock = Lock();
        if (const Window* w = FindWindowObject(S(), handle)) children = w->children;
    }
    for (win::HWND child : children)
        DestroyTree(child);
    win::SendMessageA(handle, win::WM_NCDESTROY, 0, 0);
    Notices notices;
    {
        auto lock = Lock();
        Forget(S(), handle, notices);
    }
    SendNotices(notices);
}

}  // namespace

}  // namespace desktop::detail

namespace win {

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param) {
    using namespace desktop::detail;
    HWND handle;
    RECT rect;
    RECT client;
    {
        auto lock = Lock();
        State& state = S();
        handle = AddWindow(state, exStyle, className, title, style, x, y, width, height, parent,
                           menu, instance);
        if (!handle) return nullptr;
        const Window* window = FindWindowObject(state, handle);
        rect = window->rect;
        client = ClientInWindow(*window);
    }
    // Fields are listed in the struct's declared order, so height comes before width and y before
    // x.
    CREATESTRUCTA create{param,    instance,     menu,
                         parent,   Height(rect), Width(rect),
                         rect.top, rect.left,    static_cast<LONG>(style),
                         title,    className,    exStyle};
    // A WM_CREATE result of -1 destroys the new window and fails the creation.
    if (SendMessageA(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    // The WM_CREATE handler may have destroyed the window itself.
    if (!IsWindow(handle)) return nullptr;
    SendMessageA(handle, WM_SIZE, 0, MAKELPARAM(Width(client), Height(client)));
    SendMessageA(handle, WM_MOVE, 0, MAKELPARAM(rect.left + client.left, rect.top + client.top));
    Notices notices;
    {
        auto lock = Lock();
        State& state = S();
        const Window* window = FindWindowObject(state, handle);
        // Only a shown top-level window is activated on creation.
        if (window && !window->Child() && IsShown(state, *window)) Activate(state, handle, notices);
    }
    SendNotices(notices);
    // Activation handlers may destroy the window, so the handle is checked again.
    return IsWindow(handle) ? handle : nullptr;
}

BOOL DestroyWindow(HWND window) {
    using namespace desktop::detail;
    std::vector<HWND> owned;
    {
        auto lock = Lock();
        State& state = S();
        Window* w = FindWindowObject(state, window, false);
        // A second call on a window already being destroyed returns FALSE, which also stops
        // recursive re-entry.
        if (!w || w->destroying) return FALSE;
        std::vector<HWND> tree{window};
        CollectDescendants(state, window, tree);
        for (HWND h : tree)
            FindWindowObject(state, h)->destroying = true;
        // Owned windows are looked for only among the top-level windows whose owner is this
        // window.
        for (HWND top : state.topLevel) {
            const Window* other = FindWindowObject(state, top);
            if (other && other->owner == window) owned.push_back(top);
        }
    }
    // Owned windows go first, as on the platform.
    for (HWND h : owned)
        DestroyWindow(h);
    DestroyTree(window);
    return TRUE;
}

}  // namespace win
