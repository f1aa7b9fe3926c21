#include "desktop/compositor.h"

#include "desktop/rect_math.h"
#include "desktop/window_tree.h"

namespace desktop::detail {

namespace {

void Paint(const State& state, const Window& window, const win::RECT& area,
           std::vector<win::COLORREF>& out) {
    win::RECT outer = OuterOnScreen(state, window);
    // A window grown past what a surface may hold keeps its old surface; what lies under
    // shows beyond it.
    win::RECT surface =
        Offset({0, 0, window.surface.width, window.surface.height}, outer.left, outer.top);
    win::RECT visible = Intersect(Intersect(VisibleOnScreen(state, window, false), area), surface);
    int width = Width(area);
    for (int y = visible.top; y < visible.bottom; ++y) {
        const win::BYTE* row = window.surface.Row(y - outer.top);
        win::COLORREF* target = out.data() + static_cast<std::size_t>(y - area.top) * width;
        for (int x = visible.left; x < visible.right; ++x) {
            const win::BYTE* p = row + static_cast<std::size_t>(x - outer.left) * 4;
            target[x - area.left] = win::RGB(p[2], p[1], p[0]);
        }
    }
}

void PaintTree(const State& state, win::HWND handle, const win::RECT& area,
               std::vector<win::COLORREF>& out) {
    const Window* window = FindWindowObject(state, handle);
    if (!window || !window->Visible() || window->Minimized()) return;
    Paint(state, *window, area, out);
    for (auto child = window->children.rbegin(); child != window->children.rend(); ++child)
        PaintTree(state, *child, area, out);
}

}  // namespace

std::vector<win::COLORREF> Compose(const State& state, const win::RECT& area) {
    std::vector<win::COLORREF> out(
        static_cast<std::size_t>(std::max(0, Width(area))) * std::max(0, Height(area)), 0);
    if (out.empty()) return out;
    if (const Window* desktop = FindWindowObject(state, state.desktopWindow))
        Paint(state, *desktop, area, out);
    for (auto top = state.topLevel.rbegin(); top != state.topLevel.rend(); ++top)
        PaintTree(state, *top, area, out);
    return out;
}

}  // namespace desktop::detail

namespace desktop {

win::COLORREF ScreenPixel(int x, int y) {
    auto lock = detail::Lock();
    return detail::Compose(detail::S(), {x, y, x + 1, y + 1}).front();
}

std::vector<win::COLORREF> ScreenPixels() {
    auto lock = detail::Lock();
    const detail::State& state = detail::S();
    return detail::Compose(state, detail::ScreenBounds(state));
}

}  // namespace desktop
