/*
 * Draws the program's icons and its hand cursor as vector art and turns them into the platform's
 * icon form. DrawIcon checks the size and builds a Grid that scales 32-pixel coordinates to 16 or
 * 32. It then runs the drawing routine for the id on a new canvas, copies the colours and cuts the
 * alpha down to a one-bit mask. The hand uses plain 32-pixel coordinates and is refused at 16.
 */
#include "resources/icon_art.h"

#include <algorithm>
#include <array>

#include "resources/emblem.h"
#include "resources/face_palette.h"
#include "resources/vector_canvas.h"

namespace resources {
namespace {

namespace p = palette;

// Icon geometry is written on a 32-pixel grid; `s` scales it to the size asked for, and strokes
// keep at least `minStroke` so that the 16-pixel icons stay crisp.
struct Grid {
    float s;
    float minStroke;
    Point at(float x, float y) const { return {x * s, y * s}; }
    float len(float v) const { return v * s; }
    float stroke(float v) const { return std::max(v * s, minStroke); }
};

void DrawProgram(VectorCanvas& canvas, const Grid& g) {
    // At 16 pixels the tile is inset by only half a pixel, so the tile does not lose a whole pixel
    // on each side.
    const float inset = g.s < 0.75f ? 0.5f : 1;
    const float size = static_cast<float>(canvas.Width());
    const Shape tile = Box(inset, inset, size - inset, size - inset, g.len(7));
    canvas.Fill(tile, Solid(Hex(0x174A7C)));
    // A negative grow shrinks the tile by the border stroke, leaving a dark rim that wide. At 16
    // pixels that stroke is max(0.5, 1.1) = 1.1.
    canvas.Fill(Grown(tile, -g.stroke(1)), VerticalGradient(0, Hex(0x5AB0F0), size, Hex(0x1E5C9A)));
    // The emblem square runs from 3.5 to 28.5 on the grid, centred in the tile. At 16 pixels its
    // strokes keep at least 1.3.
    DrawEmblem(canvas, g.at(3.5f, 3.5f), g.len(25), {p::kText, p::kText, p::kAlert},
               g.s < 0.75f ? 1.3f : 0);
}

void DrawPlaySound(VectorCanvas& canvas, const Grid& g) {
    const Shape speaker =
        Union(Box(g.len(4), g.len(12), g.len(11), g.len(20), g.len(1)),
              Polygon({g.at(10, 12), g.at(17, 5.5f), g.at(17, 26.5f), g.at(10, 20)}));
    canvas.Fill(Grown(speaker, g.stroke(1)), Solid(Hex(0x242B35)));
    canvas.Fill(speaker, VerticalGradient(g.len(6), Hex(0x6B788B), g.len(26), Hex(0x414B5A)));
    for (float radius : {5.5f, 10.5f}) {
        const float width = g.stroke(2.2f);
        // Rings of radius 5.5 and 10.5 around the cone's tip at (17, 16) are cut to the area right
        // of x = 20. This leaves two sound arcs clear of the speaker, whose cone ends at 17.
        const Shape arc = Intersect(Outline(Disc(g.at(17, 16), g.len(radius) + width / 2), width),
                                    Box(g.len(20), 0, g.len(32), g.len(32)));
        canvas.Fill(arc, Solid(p::kAccentDeep));
    }
}

void DrawBrowse(VectorCanvas& canvas, const Grid& g) {
    const Shape back = Union(Box(g.len(3), g.len(6), g.len(14), g.len(12), g.len(2)),
                             Box(g.len(3), g.len(9), g.len(29), g.len(26), g.len(2)));
    const Shape front = Polygon({g.at(3, 26), g.at(6.5f, 14), g.at(31, 14), g.at(27.5f, 26)});
    // The dark outline is drawn round both parts together, then the front gets its own outline
    // after the back. This leaves a dark edge between the front flap and the back.
    canvas.Fill(Grown(Union(back, front), g.stroke(1)), Solid(Hex(0x8A5C12)));
    canvas.Fill(back, Solid(Hex(0xD69A2E)));
    canvas.Fill(Grown(front, g.stroke(1)), Solid(Hex(0x8A5C12)));
    canvas.Fill(front, VerticalGradient(g.len(14), Hex(0xFAD46E), g.len(26), Hex(0xEDAF3A)));
}

void DrawHand(VectorCanvas& canvas) {
    const Shape index = Capsule({11.5f, 4.5f}, {11.5f, 16}, 2.3f);
    const std::array<Shape, 3> folded = {Capsule({16, 11}, {16, 17}, 2.3f),
                                         Capsule({20.5f, 12}, {20.5f, 18}, 2.3f),
                                         Capsule({25, 13.5f}, {25, 19}, 2.1f)};
    const Shape thumb = Capsule({5, 16.5f}, {10, 23.5f}, 2.3f);
    const Shape palm = Box(9.2f, 12.5f, 27.3f, 28.5f, 4.5f);
    Shape hand = Union(Union(index, thumb), palm);
    for (const Shape& finger : folded)
        hand = Union(hand, finger);

    // The hand grown by 1.2 in black, under the white hand, forms its outline.
    canvas.Fill(Grown(hand, 1.2f), Solid(Hex(0x000000)));
    canvas.Fill(hand, Solid(Hex(0xFFFFFF)));
    // The creases between the fingers, above the palm.
    const Shape aboveKnuckles = Box(0, 0, 32, 17.5f);
    for (const Shape& finger : folded) {
        // A thin ring round each folded finger, kept only above y = 17.5, draws the creases where
        // the fingers stand apart. The thumb's ring is kept only left of x = 10.2.
        canvas.Fill(Intersect(Outline(Grown(finger, 0.6f), 1.1f), aboveKnuckles),
                    Solid(Hex(0x000000)));
    }
    canvas.Fill(Intersect(Outline(Grown(thumb, 0.6f), 1.1f), Box(0, 0, 10.2f, 32)),
                Solid(Hex(0x000000)));
}

}  // namespace

std::vector<int> IconIds() {
    return {kHandCursor, kProgramIcon, kPlaySoundIcon, kBrowseIcon};
}

bool DrawIcon(int id, int size, desktop::IconPixels& out) {
    if (size != 16 && size != 32) return false;
    const float s = size / 32.0f;
    // At 16 pixels s is 0.5 and strokes keep at least 1.1; at 32 there is no minimum.
    const Grid grid{s, s < 0.75f ? 1.1f : 0};
    VectorCanvas canvas(size, size);
    switch (id) {
        case kProgramIcon:
            DrawProgram(canvas, grid);
            break;
        case kPlaySoundIcon:
            DrawPlaySound(canvas, grid);
            break;
        case kBrowseIcon:
            DrawBrowse(canvas, grid);
            break;
        case kHandCursor:
            // The hand's coordinates are not scaled by grid, so it is drawn only at 32.
            if (size != 32) return false;
            DrawHand(canvas);
            break;
        default:
            return false;
    }
    out.size = size;
    out.pixels = canvas.Pixels().pixels;
    // out.opaque is cleared because out may hold an earlier picture. Then alpha of 128 and above
    // becomes opaque, so 127 is transparent.
    out.opaque.clear();
    for (unsigned char alpha : canvas.Alpha())
        out.opaque.push_back(alpha >= 128 ? 1 : 0);
    return true;
}

}  // namespace resources
