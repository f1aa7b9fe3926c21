/*
 * Maps a DC to the pixels it draws on and the pixels it reads from. Drawing goes through
 * DrawTargetOf. It resolves a memory DC to its bitmap, and a window, client or screen DC to a
 * window's own surface with an origin and a clip. Reading a window or screen DC goes through
 * ScreenViewOf and the compositor instead, so it sees the screen as composed. A memory DC is read
 * from its bitmap directly. Both paths add an origin to DC coordinates and clip the result before
 * touching pixels.
 */
#include "gdi/dc_access.h"

#include <algorithm>
#include <cstring>

#include "desktop/compositor.h"
#include "desktop/rect_math.h"
#include "desktop/window_frame.h"
#include "desktop/window_tree.h"

namespace desktop::detail {

namespace {

// Where a window, client or screen DC sits on the composed screen; only the reading functions use
// it.
struct ScreenView {
    int originX = 0;  // DC coordinates + origin = screen coordinates
    int originY = 0;
    win::RECT visible{};  // screen coordinates
};

// Nullopt when the DC's window can no longer be found. A client DC is placed at its client area
// and a window DC at the window's outer corner, and the visible part comes from VisibleOnScreen
// for the matching area.
std::optional<ScreenView> ScreenViewOf(const State& state, const Dc& dc) {
    if (dc.type == Dc::Type::Screen) return ScreenView{0, 0, ScreenBounds(state)};
    const Window* window = FindWindowObject(state, dc.window, false);
    if (!window) return std::nullopt;
    bool client = dc.type == Dc::Type::Client;
    win::RECT origin = client ? ClientOnScreen(state, *window) : OuterOnScreen(state, *window);
    return ScreenView{origin.left, origin.top, VisibleOnScreen(state, *window, client)};
}

}  // namespace

bool DrawTarget::Inside(int x, int y) const {
    return Contains(clip, x + originX, y + originY);
}

// Pixels outside the clip are dropped silently, which lets Line run across the edge of the DC.
void DrawTarget::Put(int x, int y, win::COLORREF color) const {
    if (Inside(x, y)) bitmap->Set(x + originX, y + originY, color);
}

// There is no clip test here, so callers check Inside first, as SetPixel does.
win::COLORREF DrawTarget::Peek(int x, int y) const {
    return bitmap->Get(x + originX, y + originY);
}

std::optional<DrawTarget> DrawTargetOf(State& state, const Dc& dc) {
    switch (dc.type) {
        case Dc::Type::Memory: {
            Bitmap* bitmap = FindBitmap(state, dc.bitmap);
            if (!bitmap) return std::nullopt;
            return DrawTarget{bitmap, 0, 0, {0, 0, bitmap->width, bitmap->height}};
        }
        case Dc::Type::Screen: {
            Window* desktop = FindWindowObject(state, state.desktopWindow);
            if (!desktop) return std::nullopt;
            Bitmap* surface = &desktop->surface;
            return DrawTarget{surface, 0, 0, {0, 0, surface->width, surface->height}};
        }
        case Dc::Type::Window:
        case Dc::Type::Client: {
            Window* window = FindWindowObject(state, dc.window, false);
            if (!window) return std::nullopt;
            Bitmap* surface = &window->surface;
            win::RECT bounds{0, 0, surface->width, surface->height};
            if (dc.type == Dc::Type::Window) return DrawTarget{surface, 0, 0, bounds};
            // A client DC draws into the client part of the window surface, with that part's
            // top-left as its origin. With a client area at {4, 24, 104, 124} on a 120 by 130
            // surface, DC point (0, 0) lands on surface pixel (4, 24), and the clip keeps drawing
            // off the frame.
            win::RECT client = Intersect(ClientInWindow(*window), bounds);
            return DrawTarget{surface, client.left, client.top, client};
        }
    }
    return std::nullopt;
}

PixelArea ReadArea(const State& state, const Dc& dc, const win::RECT& area) {
    PixelArea out;
    // A reversed area counts as empty. The zero fill means every pixel not copied below stays
    // black.
    out.width = std::max(0, Width(area));
    out.height = std::max(0, Height(area));
    out.pixels.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height),
                      0);
    if (out.pixels.empty()) return out;
    if (dc.type == Dc::Type::Memory) {
        const Bitmap* bitmap = FindBitmap(state, dc.bitmap);
        if (!bitmap) return out;
        out.monochrome = bitmap->Monochrome();
        win::RECT inside = Intersect(area, {0, 0, bitmap->width, bitmap->height});
        // Only rows and columns inside the bitmap are copied, each to its own place in the output.
        // For area {-2, 0, 3, 1} on a ten-wide bitmap, the run of three lands at output index 2.
        for (int y = inside.top; y < inside.bottom; ++y)
            bitmap->GetRun(inside.left, y, Width(inside),
                           out.pixels.data() + static_cast<std::size_t>(y - area.top) * out.width +
                               static_cast<std::size_t>(inside.left - area.left));
        return out;
    }
    auto view = ScreenViewOf(state, dc);
    if (!view) return out;
    // The area moves to screen coordinates and is cut to the visible part. The compositor writes
    // that part at its offset within the output, with rows out.width apart.
    win::RECT onScreen = Intersect(Offset(area, view->originX, view->originY), view->visible);
    if (IsEmpty(onScreen)) return out;
    ComposeInto(state, onScreen,
                out.pixels.data() +
                    static_cast<std::size_t>(onScreen.top - view->originY - area.top) * out.width +
                    static_cast<std::size_t>(onScreen.left - view->originX - area.left),
                static_cast<std::size_t>(out.width));
    return out;
}

bool CopyScreenArea(const State& state, const Dc& dc, const win::RECT& area, Bitmap& target, int x,
                    int y) {
    // Bytes per pixel below works out to 3 or 4, so only whole-byte formats are accepted.
    if (dc.type == Dc::Type::Memory || (target.bitsPerPixel != 24 && target.bitsPerPixel != 32))
        return false;
    const auto view = ScreenViewOf(state, dc);
    const win::RECT onScreen =
        view ? Intersect(Offset(area, view->originX, view->originY), view->visible) : win::RECT{};
    // Black wherever the DC shows nothing; the composite paints the rest.
    if (!view || !Contains(onScreen, Offset(area, view->originX, view->originY))) {
        // The target area is cleared only when the visible part falls short of the whole area. A
        // missing window clears all of it.
        const auto bytes = static_cast<std::size_t>(target.bitsPerPixel / 8);
        for (int row = 0; row < Height(area); ++row)
            std::memset(target.Row(y + row) + x * bytes, 0, Width(area) * bytes);
    }
    // Without a view, the cleared area is the whole result and the call still counts as done.
    if (!view) return true;
    // The composite of the visible part lands at the same offset within the target as it has
    // within the area.
    ComposeIntoBitmap(state, onScreen, target, x + onScreen.left - view->originX - area.left,
                      y + onScreen.top - view->originY - area.top);
    return true;
}

std::optional<win::COLORREF> ReadPixel(const State& state, const Dc& dc, int x, int y) {
    if (dc.type == Dc::Type::Memory) {
        const Bitmap* bitmap = FindBitmap(state, dc.bitmap);
        if (!bitmap || !bitmap->Contains(x, y)) return std::nullopt;
        return bitmap->Get(x, y);
    }
    auto view = ScreenViewOf(state, dc);
    if (!view || !Contains(view->visible, x + view->originX, y + view->originY))
        return std::nullopt;
    // A one-pixel rectangle in screen coordinates, so Compose returns exactly one pixel.
    return Compose(state, {x + view->originX, y + view->originY, x + view->originX + 1,
                           y + view->originY + 1})
        .front();
}

}  // namespace desktop::detail
