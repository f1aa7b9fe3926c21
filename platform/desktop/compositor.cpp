#include "desktop/compositor.h"

#include <cstring>

#include "desktop/rect_math.h"
#include "desktop/window_tree.h"

namespace desktop::detail {

namespace {

// The part of the area that a window paints: its visible part, as far as it has a surface there.
// A window grown past what a surface may hold keeps its old surface; what lies under shows beyond
// it.
win::RECT PaintedArea(const State& state, const Window& window, const win::RECT& area) {
    const win::RECT outer = OuterOnScreen(state, window);
    const win::RECT surface =
        Offset({0, 0, window.surface.width, window.surface.height}, outer.left, outer.top);
    return Intersect(Intersect(VisibleOnScreen(state, window, false), area), surface);
}

// A shown window and its shown descendants, back to front.
void AddTree(const State& state, win::HWND handle, std::vector<const Window*>& order) {
    const Window* window = FindWindowObject(state, handle);
    if (!window || !window->Visible() || window->Minimized()) return;
    order.push_back(window);
    for (auto child = window->children.rbegin(); child != window->children.rend(); ++child)
        AddTree(state, *child, order);
}

// The desktop and every shown window, back to front.
std::vector<const Window*> PaintingOrder(const State& state) {
    std::vector<const Window*> order;
    if (const Window* desktop = FindWindowObject(state, state.desktopWindow))
        order.push_back(desktop);
    for (auto top = state.topLevel.rbegin(); top != state.topLevel.rend(); ++top)
        AddTree(state, *top, order);
    return order;
}

// The parts of `rect` that lie outside every rectangle of `covered`.
std::vector<win::RECT> Uncovered(const win::RECT& rect, const std::vector<win::RECT>& covered) {
    std::vector<win::RECT> parts{rect};
    for (const win::RECT& c : covered) {
        std::vector<win::RECT> rest;
        for (const win::RECT& p : parts) {
            const win::RECT overlap = Intersect(p, c);
            if (IsEmpty(overlap)) {
                rest.push_back(p);
                continue;
            }
            const win::RECT pieces[] = {{p.left, p.top, p.right, overlap.top},
                                        {p.left, overlap.bottom, p.right, p.bottom},
                                        {p.left, overlap.top, overlap.left, overlap.bottom},
                                        {overlap.right, overlap.top, p.right, overlap.bottom}};
            for (const win::RECT& piece : pieces) {
                if (!IsEmpty(piece)) rest.push_back(piece);
            }
        }
        parts = std::move(rest);
    }
    return parts;
}

// Calls paint(window, part) for the part of every window that shows in the area, front to back:
// each window only where no window in front of it covers, so every pixel is painted once. Gives
// the parts of the area that no window painted.
template <typename PaintPart>
std::vector<win::RECT> ForEachShownPart(const State& state, const win::RECT& area,
                                        PaintPart paint) {
    if (IsEmpty(area)) return {};
    const std::vector<const Window*> order = PaintingOrder(state);
    std::vector<win::RECT> covered;
    for (auto window = order.rbegin(); window != order.rend(); ++window) {
        const win::RECT painted = PaintedArea(state, **window, area);
        if (IsEmpty(painted)) continue;
        for (const win::RECT& part : Uncovered(painted, covered))
            paint(**window, part);
        if (Contains(painted, area)) return {};
        covered.push_back(painted);
    }
    return Uncovered(area, covered);
}

}  // namespace

void ComposeInto(const State& state, const win::RECT& area, win::COLORREF* out,
                 std::size_t stride) {
    ForEachShownPart(state, area, [&](const Window& window, const win::RECT& part) {
        const win::RECT outer = OuterOnScreen(state, window);
        for (int y = part.top; y < part.bottom; ++y) {
            window.surface.GetRun(
                part.left - outer.left, y - outer.top, Width(part),
                out + static_cast<std::size_t>(y - area.top) * stride + (part.left - area.left));
        }
    });
}

void ComposeIntoBitmap(const State& state, const win::RECT& area, Bitmap& target, int x, int y) {
    std::vector<win::COLORREF> run;
    const auto copyPart = [&](const Window& window, const win::RECT& part) {
        const win::RECT outer = OuterOnScreen(state, window);
        const Bitmap& surface = window.surface;
        const int targetX = x + part.left - area.left;
        for (int row = part.top; row < part.bottom; ++row) {
            const int targetY = y + row - area.top;
            const win::BYTE* from =
                surface.Row(row - outer.top) +
                static_cast<std::ptrdiff_t>(part.left - outer.left) * (surface.bitsPerPixel / 8);
            win::BYTE* to = target.Row(targetY) +
                            static_cast<std::ptrdiff_t>(targetX) * (target.bitsPerPixel / 8);
            if (CopyTrueColourRun(from, surface.bitsPerPixel, to, target.bitsPerPixel,
                                  Width(part))) {
                continue;
            }
            run.resize(static_cast<std::size_t>(Width(part)));
            surface.GetRun(part.left - outer.left, row - outer.top, Width(part), run.data());
            target.SetRun(targetX, targetY, Width(part), run.data());
        }
    };
    const auto bytes = static_cast<std::size_t>(target.bitsPerPixel / 8);
    for (const win::RECT& part : ForEachShownPart(state, area, copyPart)) {
        for (int row = part.top; row < part.bottom; ++row) {
            std::memset(target.Row(y + row - area.top) + (x + part.left - area.left) * bytes, 0,
                        Width(part) * bytes);
        }
    }
}

std::vector<win::COLORREF> Compose(const State& state, const win::RECT& area) {
    const auto width = static_cast<std::size_t>(std::max(0, Width(area)));
    std::vector<win::COLORREF> out(width * std::max(0, Height(area)), 0);
    if (!out.empty()) ComposeInto(state, area, out.data(), width);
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
