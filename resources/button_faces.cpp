/*
 * Draws each command-button face as a vector picture, one per button and state. A button in
 * kButtons holds four ids in FaceState order, so an id's index is its state. FaceTable lists them,
 * and DrawFace finds an id by linear search and passes the button and state to Draw. Draw takes
 * colours from StyleOf, paints the frame, gradient and highlight, then centres the glyph from
 * GlyphShape and the rendered caption side by side.
 */
#include "resources/button_faces.h"

#include <array>

#include "resources/face_palette.h"
#include "resources/text_render.h"
#include "resources/vector_canvas.h"

namespace resources {
namespace {

namespace p = palette;

enum class Glyph { kCollapse, kExpand, kPlay, kEye, kFastForward, kStop };

struct ButtonArt {
    const char* caption;
    Glyph glyph;
    bool alert;              // Stop is lit in red: it ends something running
    // The index is cast straight to FaceState, so this order must match the enum: kNormal, kHover,
    // kPressed, kDisabled.
    std::array<int, 4> ids;  // normal, hover, pressed, disabled
};

// Each id must differ from every other face, template and fixed id, since DrawFace returns the
// first match.
constexpr std::array<ButtonArt, 6> kButtons = {{
    {"Collapse", Glyph::kCollapse, false, {138, 139, 140, 160}},
    {"Expand", Glyph::kExpand, false, {141, 142, 143, 161}},
    {"Play Hint", Glyph::kPlay, false, {144, 145, 146, 162}},
    {"Show Hint", Glyph::kEye, false, {147, 148, 149, 163}},
    {"Autoplay", Glyph::kFastForward, false, {150, 151, 152, 164}},
    {"Stop", Glyph::kStop, true, {153, 154, 155, 159}},
}};

struct FaceStyle {
    Rgb top;
    Rgb bottom;
    Rgb border;
    Rgb highlight;  // the top inner edge; on the pressed face the inner shadow
    Rgb text;
    Rgb glyph;
    bool shadowed;  // caption and glyph cast a shadow one pixel down
    int sink;       // pixels the caption moves down
};

// Hover swaps in a whole palette, red for the alert button. Normal and pressed only change the
// glyph colour by alert, and disabled ignores alert.
FaceStyle StyleOf(FaceState state, bool alert) {
    switch (state) {
        case FaceState::kNormal:
            return {Hex(0x3B4759), Hex(0x27303E),
                    p::kShadow,    Hex(0x5C6C84),
                    p::kTextSoft,  alert ? p::kAlertLight : p::kAccentLight,
                    true,          0};
        case FaceState::kHover:
            return alert ? FaceStyle{Hex(0xF0676B), Hex(0xB5323A), Hex(0x5A1418), Hex(0xF9B3B5),
                                     p::kText,      p::kText,      true,          0}
                         : FaceStyle{Hex(0x55ABEE), Hex(0x2A71B5), Hex(0x113A60), Hex(0xA8D5F8),
                                     p::kText,      p::kText,      true,          0};
        case FaceState::kPressed:
            // The pressed face reverses the normal one: its gradient runs dark to lighter, and the
            // border takes the accent colour. The highlight slot holds shadow for an inner dark
            // edge, there is no cast shadow, and the content sinks one pixel.
            return {Hex(0x1A212B),
                    Hex(0x252E3B),
                    alert ? p::kAlertLight : p::kAccentLight,
                    p::kShadow,
                    Hex(0xD2E4F5),
                    alert ? p::kAlertLight : p::kAccentLight,
                    false,
                    1};
        case FaceState::kDisabled:
            break;
    }
    // Reached for kDisabled and also for any value outside the enum.
    return {Hex(0x61666E), Hex(0x51565D), Hex(0x2B2F35), Hex(0x7A8088),
            Hex(0xA3A8AE), Hex(0xA3A8AE), false,         0};
}

// The glyph drawn in a box of kGlyphWidth centred on (cx, cy).
Shape GlyphShape(Glyph glyph, float cx, float cy) {
    switch (glyph) {
        case Glyph::kCollapse:
        case Glyph::kExpand: {
            // tip flips the chevron. For collapse the outer ends sit 2.5 below centre and the
            // middle point 2.5 above, so it points up; expand mirrors this.
            const float tip = glyph == Glyph::kCollapse ? -2.5f : 2.5f;
            return Union(Capsule({cx - 4.5f, cy - tip}, {cx, cy + tip}, 1.2f),
                         Capsule({cx, cy + tip}, {cx + 4.5f, cy - tip}, 1.2f));
        }
        case Glyph::kPlay:
            return Polygon({{cx - 3.5f, cy - 5}, {cx + 5, cy}, {cx - 3.5f, cy + 5}});
        case Glyph::kEye: {
            // Two discs of radius 7.5 with centres 9 apart overlap in a lens 12 wide and 6 tall,
            // since sqrt(7.5² − 4.5²) = 6. Its outline is the eye and the small disc the pupil.
            const Shape lens = Intersect(Disc({cx, cy + 4.5f}, 7.5f), Disc({cx, cy - 4.5f}, 7.5f));
            return Union(Outline(lens, 1.3f), Disc({cx, cy}, 2));
        }
        case Glyph::kFastForward:
            return Union(Polygon({{cx - 5.5f, cy - 4.5f}, {cx, cy}, {cx - 5.5f, cy + 4.5f}}),
                         Polygon({{cx, cy - 4.5f}, {cx + 5.5f, cy}, {cx, cy + 4.5f}}));
        case Glyph::kStop:
            break;
    }
    // Stop falls through to an 8 by 8 square with a corner radius of 1.2.
    return Box(cx - 4, cy - 4, cx + 4, cy + 4, 1.2f);
}

desktop::BitmapPixels Draw(const ButtonArt& button, FaceState state) {
    const FaceStyle style = StyleOf(state, button.alert);
    constexpr float kW = kFaceWidth;
    constexpr float kH = kFaceHeight;
    // The background is the well colour, so the corners cut off by the rounded frame blend into
    // the skin's button wells.
    VectorCanvas canvas(kFaceWidth, kFaceHeight, p::kWell);
    canvas.Fill(Box(0, 0, kW, kH, 4), Solid(style.border));
    // Inset by one pixel, the gradient leaves a one-pixel ring of the border colour round the
    // face.
    canvas.Fill(Box(1, 1, kW - 1, kH - 1, 3), VerticalGradient(1, style.top, kH - 1, style.bottom));
    // A one-pixel strip just under the top edge, inset from both rounded corners so it stays
    // inside their curve.
    canvas.Fill(Box(2.5f, 1, kW - 2.5f, 2), Solid(style.highlight), Edge::kSmooth, 0.7f);
    if (state == FaceState::kPressed) {
        canvas.Fill(Outline(Box(1, 1, kW - 1, kH - 1, 3), 1), Solid(style.border), Edge::kSmooth,
                    0.5f);
    }

    const Coverage text = RenderText(button.caption, kCaptionPixels, true);
    const float total = kGlyphWidth + kGlyphGap + text.width;
    // Adding 0.5 before truncating rounds to the nearest pixel. For example, a caption 50 wide
    // gives a total of 11 + 6 + 50 = 67, and (99 − 67) / 2 + 0.5 = 16.5, so left = 16.
    const int left = static_cast<int>((kW - total) / 2 + 0.5f);
    const int textLeft = left + kGlyphWidth + kGlyphGap;
    // Integer division rounds an odd leftover height down, and sink moves the pressed caption one
    // pixel lower.
    const int textTop = (kFaceHeight - text.height) / 2 + style.sink;
    const Shape glyph = GlyphShape(button.glyph, left + kGlyphWidth / 2.0f, kH / 2 + style.sink);
    // Shadows are painted first, so the glyph and caption drawn next cover them except for the one
    // pixel below.
    if (style.shadowed) {
        canvas.Fill(Moved(glyph, 0, 1), Solid(p::kShadow), Edge::kSmooth, 0.6f);
        canvas.FillMask(text, textLeft, textTop + 1, Solid(p::kShadow), 0.6f);
    }
    canvas.Fill(glyph, Solid(style.glyph));
    canvas.FillMask(text, textLeft, textTop, Solid(style.text));
    return canvas.Pixels();
}

}  // namespace

std::vector<FaceInfo> FaceTable() {
    std::vector<FaceInfo> faces;
    for (const ButtonArt& button : kButtons) {
        for (int s = 0; s < 4; ++s)
            faces.push_back({button.ids[s], button.caption, static_cast<FaceState>(s)});
    }
    return faces;
}

std::optional<desktop::BitmapPixels> DrawFace(int id) {
    for (const ButtonArt& button : kButtons) {
        for (int s = 0; s < 4; ++s) {
            if (button.ids[s] == id) return Draw(button, static_cast<FaceState>(s));
        }
    }
    return std::nullopt;
}

}  // namespace resources
