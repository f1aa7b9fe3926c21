#include "resources/skin_art.h"

#include "resources/emblem.h"
#include "resources/face_palette.h"
#include "resources/text_render.h"
#include "resources/vector_canvas.h"

namespace resources {
namespace {

namespace p = palette;

constexpr float kWidth = kSkinWidth;

// A line one pixel high across [left, right).
Shape Row(float y, float left = 0, float right = kWidth) {
    return Box(left, y, right, y + 1);
}

// A sunken area: shadow along its top, a faint highlight under its bottom edge.
void Sink(VectorCanvas& canvas, float left, float top, float right, float bottom, float radius,
          const Paint& inside) {
    canvas.Fill(Box(left, top + 1, right, bottom + 1, radius), Solid(p::kHighlight), Edge::kSmooth,
                0.45f);
    canvas.Fill(Box(left, top, right, bottom, radius), Solid(p::kShadow));
    canvas.Fill(Box(left + 1, top + 1, right - 1, bottom - 1, radius - 1), inside);
}

void DrawBody(VectorCanvas& canvas, float top, float bottom) {
    canvas.Fill(Box(0, top, kWidth, bottom),
                VerticalGradient(top, p::kBodyTop, bottom, p::kBodyBottom));
    canvas.Fill(Row(top), Solid(p::kHighlight), Edge::kSmooth, 0.8f);
}

// The picture well, with the program's emblem faintly in it for the time no game is shown.
void DrawPictureWell(VectorCanvas& canvas) {
    const SkinRect& v = kViewRect;
    Sink(canvas, v.left - 1, v.top - 1, v.right + 1, v.bottom + 1, 3,
         VerticalGradient(v.top, p::kWellTop, v.bottom, p::kWellBottom));
    const float centreX = (v.left + v.right) / 2.0f;
    constexpr float kSize = 56;
    DrawEmblem(canvas, {centreX - 0.525f * kSize, 56}, kSize,
               {Hex(0x1A2330), Hex(0x1A2330), Hex(0x35222A)});
    const Coverage title = RenderText("Quorle Tandry", 13, true);
    canvas.FillMask(title, static_cast<int>(centreX) - title.width / 2, 116, Solid(Hex(0x202A38)));
}

// Games and high score side by side, tokens below, white on a dark band.
void DrawTallyBand(VectorCanvas& canvas) {
    canvas.Fill(Box(0, 187, kWidth, 224), Solid(p::kStrip));
    canvas.Fill(Row(187), Solid(p::kShadow));
    canvas.Fill(Row(224), Solid(p::kHighlight), Edge::kSmooth, 0.35f);
    const SkinRect& games = kStatusRects[2];
    canvas.Fill(Box(games.right, games.top + 2, games.right + 1, games.bottom - 1),
                Solid(p::kDivider));
    canvas.Fill(Row(204.5f, 9, 218), Solid(p::kDivider), Edge::kSmooth, 0.6f);
}

// One well per column of buttons, a frame around each button in it.
void DrawButtonWells(VectorCanvas& canvas) {
    for (float left : {9.0f, 115.0f}) {
        Sink(canvas, left, 235, left + 103, 299, 5, Solid(p::kWell));
    }
    for (const SkinRect& b : kButtonRects) {
        canvas.Fill(Outline(Box(b.left - 1, b.top - 1, b.right + 1, b.bottom + 1, 5), 1),
                    Solid(Hex(0x1F2835)));
    }
}

// The activity text on the left, the elapsed time on the right.
void DrawStatusStrip(VectorCanvas& canvas) {
    canvas.Fill(Box(0, 304, kWidth, kSkinHeight), Solid(Hex(0x0D1117)));
    canvas.Fill(Row(303), Solid(p::kAccentDeep), Edge::kSmooth, 0.9f);
    canvas.Fill(Box(160, 310, 161, 324), Solid(p::kDivider));
}

}  // namespace

desktop::BitmapPixels DrawSkin() {
    VectorCanvas canvas(kSkinWidth, kSkinHeight, p::kBodyBottom);
    DrawBody(canvas, 0, kCollapsedTop);
    DrawPictureWell(canvas);
    DrawTallyBand(canvas);
    // The separator above the buttons; in the collapsed dialog the row below it is the top edge.
    canvas.Fill(Row(kCollapsedTop - 1), Solid(p::kShadow));
    DrawBody(canvas, kCollapsedTop, 303);
    DrawButtonWells(canvas);
    DrawStatusStrip(canvas);
    return canvas.Pixels();
}

}  // namespace resources
