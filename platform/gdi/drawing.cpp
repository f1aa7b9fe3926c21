/*
 * Implements pixel, line, rectangle and fill drawing on a DC. Every drawing call goes through
 * CanvasOf, which resolves the DC and its DrawTarget under the lock. Coordinates are then
 * converted to bitmap coordinates and clipped through FillArea or DrawTarget::Put. Lines and
 * rectangle outlines use the DC's pen, and a missing or PS_NULL pen draws nothing; fills use a
 * brush, and a hollow brush draws nothing. Only MoveToEx and LineTo change the DC's current
 * position.
 */
#include <cstdlib>
#include <vector>

#include "desktop/rect_math.h"
#include "gdi/dc_access.h"

namespace desktop::detail {

namespace {

// Keeps the DC next to its target so calls can read its pen, brush and position.
struct Canvas {
    DrawTarget target;
    const Dc* dc;
};

std::optional<Canvas> CanvasOf(State& state, win::HDC handle) {
    const Dc* dc = FindDc(state, handle);
    if (!dc) return std::nullopt;
    auto target = DrawTargetOf(state, *dc);
    if (!target) return std::nullopt;
    return Canvas{*target, dc};
}

// The rectangle is in DC coordinates with right and bottom exclusive. Each row of the clipped part
// is set as one run.
void FillArea(const DrawTarget& target, const win::RECT& rect, win::COLORREF color) {
    win::RECT area = Intersect(Offset(rect, target.originX, target.originY), target.clip);
    if (IsEmpty(area)) return;
    std::vector<win::COLORREF> run(static_cast<std::size_t>(Width(area)), color);
    for (int y = area.top; y < area.bottom; ++y)
        target.bitmap->SetRun(area.left, y, Width(area), run.data());
}

void Frame(const DrawTarget& target, const win::RECT& r, win::COLORREF color) {
    // Each edge is one pixel thick, and the edges overlap at the corners; a 1 by 1 rectangle sets
    // one pixel four times.
    if (IsEmpty(r)) return;
    FillArea(target, {r.left, r.top, r.right, r.top + 1}, color);
    FillArea(target, {r.left, r.bottom - 1, r.right, r.bottom}, color);
    FillArea(target, {r.left, r.top, r.left + 1, r.bottom}, color);
    FillArea(target, {r.right - 1, r.top, r.right, r.bottom}, color);
}

// Bresenham from (x0, y0) towards (x1, y1); the end point itself is left out, as on the platform.
void Line(const DrawTarget& target, int x0, int y0, int x1, int y1, win::COLORREF color) {
    // The error term tracks both axes with dy negative, and each step moves x, y or both.
    int dx = std::abs(x1 - x0);
    int dy = -std::abs(y1 - y0);
    int stepX = x0 < x1 ? 1 : -1;
    int stepY = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    // The loop stops on reaching the end point, so a line from a point to itself draws nothing.
    while (x0 != x1 || y0 != y1) {
        target.Put(x0, y0, color);
        int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y0 += stepY;
        }
    }
}

// A pen that is missing or PS_NULL counts as no pen.
const Pen* DrawingPen(const State& state, const Dc& dc) {
    const Pen* pen = FindPen(state, dc.pen);
    return pen && pen->style != win::PS_NULL ? pen : nullptr;
}

}  // namespace

}  // namespace desktop::detail

namespace win {

COLORREF GetPixel(HDC dc, int x, int y) {
    using namespace desktop::detail;
    auto lock = Lock();
    State& state = S();
    const Dc* object = FindDc(state, dc);
    if (!object) return CLR_INVALID;
    // CLR_INVALID for an unknown DC or for a point outside the bitmap or the visible area.
    return ReadPixel(state, *object, x, y).value_or(CLR_INVALID);
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
    using namespace desktop::detail;
    auto lock = Lock();
    auto canvas = CanvasOf(S(), dc);
    // Only pixels inside the DC's clip are set; any other point fails with CLR_INVALID.
    if (!canvas || !canvas->target.Inside(x, y)) return CLR_INVALID;
    canvas->target.Put(x, y, color & 0xFFFFFF);
    // The result is read back from the bitmap, so it is the colour as stored there.
    return canvas->target.Peek(x, y);
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
    using namespace desktop::detail;
    auto lock = Lock();
    Dc* object = FindDc(S(), dc);
    if (!object) return FALSE;
    if (previous) *previous = object->position;
    object->position = {x, y};
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
    using namespace desktop::detail;
    auto lock = Lock();
    State& state = S();
    auto canvas = CanvasOf(state, dc);
    if (!canvas) return FALSE;
    POINT from = canvas->dc->position;
    if (const Pen* pen = DrawingPen(state, *canvas->dc))
        Line(canvas->target, from.x, from.y, x, y, pen->color);
    // The position moves even when no pen draws. The DC is looked up again because the canvas
    // holds it read-only.
    FindDc(state, dc)->position = {x, y};
    return TRUE;
}

BOOL Polyline(HDC dc, const POINT* points, int count) {
    using namespace desktop::detail;
    if (!points || count < 2) return FALSE;
    auto lock = Lock();
    State& state = S();
    auto canvas = CanvasOf(state, dc);
    if (!canvas) return FALSE;
    // Each segment leaves out its end point, where the next segment starts, so only the last point
    // goes undrawn. The current position is not changed.
    if (const Pen* pen = DrawingPen(state, *canvas->dc)) {
        for (int i = 1; i < count; ++i)
            Line(canvas->target, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y,
                 pen->color);
    }
    return TRUE;
}

// The pen outlines the rectangle inside its bounds and the brush fills what is left; without a
// pen the fill covers one pixel less to the right and bottom, as on the platform.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    using namespace desktop::detail;
    auto lock = Lock();
    State& state = S();
    auto canvas = CanvasOf(state, dc);
    if (!canvas) return FALSE;
    // Corners given in either order are sorted first.
    RECT bounds{std::min(left, right), std::min(top, bottom), std::max(left, right),
                std::max(top, bottom)};
    const Pen* pen = DrawingPen(state, *canvas->dc);
    const Brush* brush = FindBrush(state, canvas->dc->brush);
    // With a pen, (0, 0) to (10, 10) outlines pixels 0 to 9 and fills 1 to 8. Without a pen, the
    // fill covers 0 to 8.
    RECT inner = pen ? RECT{bounds.left + 1, bounds.top + 1, bounds.right - 1, bounds.bottom - 1}
                     : RECT{bounds.left, bounds.top, bounds.right - 1, bounds.bottom - 1};
    // A hollow or missing brush leaves the inside as it was.
    if (brush && !brush->hollow) FillArea(canvas->target, inner, brush->color);
    if (pen) Frame(canvas->target, bounds, pen->color);
    return TRUE;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    using namespace desktop::detail;
    if (!rect) return 0;
    auto lock = Lock();
    State& state = S();
    auto canvas = CanvasOf(state, dc);
    const Brush* fill = FindBrush(state, brush);
    if (!canvas || !fill) return 0;
    // A hollow brush draws nothing but still succeeds. The rectangle is clipped like any other
    // fill.
    if (!fill->hollow) FillArea(canvas->target, *rect, fill->color);
    return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
    using namespace desktop::detail;
    if (!rect) return 0;
    auto lock = Lock();
    State& state = S();
    auto canvas = CanvasOf(state, dc);
    const Brush* frame = FindBrush(state, brush);
    if (!canvas || !frame) return 0;
    // The frame is one pixel wide in the brush's colour. A hollow brush draws nothing and still
    // returns 1.
    if (!frame->hollow) Frame(canvas->target, *rect, frame->color);
    return 1;
}

}  // namespace win
