/*
 * Lays out a game scene's buttons and draws them. LayoutButtons takes the scene's flags, or the
 * state's defaults, and places each one from a fixed table relative to an anchor point. It marks a
 * button hovered when the cursor is in its hit box. DrawButton and DrawPlayAgainBox then paint
 * these views: the face box is filled, and the hover template replaces the normal one only when a
 * hover template exists.
 */
#include "sim/buttons.h"

#include <algorithm>

#include "sim/palette.h"
#include "sim/pixel_font.h"

namespace sim {
namespace {

// A hover value of 0 means no hover art. The hit box is anchored at the anchor point, or at the
// template centre when moves is set.
struct Placement {
    int flag;
    int normal;
    int hover;
    win::POINT centre;  // template centre relative to the anchor
    bool moves;         // hit is relative to the template centre instead of the anchor
    Box hit;
    const char* caption;
};

// Static buttons fill the reader's rectangle for their flag; buttons whose probe re-centres
// the rectangle are exactly that re-centred rectangle.
constexpr Placement kPlacements[] = {
    {0, 172, 175, {26, 0}, false, {1, -13, 76, 14}, "GO"},
    {1, 995, 0, {140, 160}, true, {-20, -13, 101, 12}, "PLAY"},
    {3, 229, 230, {470, 120}, true, {-20, -25, 94, 17}, "NEXT"},
    {4, 227, 228, {360, 360}, true, {-22, -29, 92, 18}, "NEXT"},
    {5, 221, 222, {40, -80}, true, {-20, -25, 93, 19}, "CONTINUE"},
    {6, 246, 247, {-90, 520}, false, {-113, 497, 1, 543}, "HINT"},
    {7, 244, 245, {-350, 8}, false, {-369, -14, -255, 30}, "HELP"},
    {8, 248, 249, {-35, 292}, false, {-54, 270, 58, 315}, "SKIP"},
    {9, 219, 220, {-555, 183}, false, {-574, 161, -460, 206}, "BACK"},
    {10, 216, 217, {-345, 436}, false, {-359, 423, -250, 449}, "NEXT"},
    {11, 199, 200, {104, 297}, false, {84, 274, 247, 321}, "START"},
    {12, 195, 196, {-260, 112}, false, {-275, 95, -195, 130}, "YES"},
    {13, 193, 194, {-282, 110}, false, {-296, 94, -176, 127}, "SKIP"},
    {14, 190, 191, {95, 399}, false, {72, 372, 254, 427}, "PLAY AGAIN"},
    {15, 187, 188, {-30, 364}, false, {-52, 336, 130, 393}, "CONTINUE"},
    {16, 184, 185, {456, 317}, false, {441, 304, 551, 330}, "COLLECT"},
    {18, 173, 174, {0, 0}, true, {-5, -9, 78, 11}, "READY"},
    {19, 232, 233, {230, 30}, true, {-18, -35, 97, 9}, "PLAY AGAIN"},
};

// The play-again box of the colour-tested end screen, relative to the anchor.
constexpr Box kPlayAgainBox = {30, -12, 152, 15};

// Returns the first row with this flag, or null; LayoutButtons drops flags with no row, such as 2
// or 17.
const Placement* FindPlacement(int flag) {
    for (const Placement& p : kPlacements) {
        if (p.flag == flag) return &p;
    }
    return nullptr;
}

bool IsColourTestedEnd(const Scene& scene) {
    const int anchor = AnchorTemplateOf(scene);
    return scene.state == 12 && (anchor == 998 || anchor == 997 || anchor == 996);
}

ButtonView Place(const Scene& scene, const Placement& p, win::POINT a) {
    ButtonView view;
    view.flag = p.flag;
    view.normalTemplate = p.normal;
    view.hoverTemplate = p.hover;
    view.caption = p.caption;
    // These two scene-driven substitutions swap the drawn template and drop the hover art for that
    // one button.
    if (p.flag == 18 && AnchorTemplateOf(scene) == 197) {
        view.normalTemplate = 197;
        view.hoverTemplate = 0;
    }
    if (p.flag == 5 && scene.altContinueFace) {
        view.normalTemplate = 251;
        view.hoverTemplate = 0;
    }
    // Flag 1 with anchor (100, 50) is centred at (240, 210).
    view.centre = {a.x + p.centre.x, a.y + p.centre.y};
    const Image& image = TemplateImage(view.normalTemplate);
    view.templateBox = TemplateBox(view.centre, image.width, image.height);
    const win::POINT origin = p.moves ? view.centre : a;
    view.hit = p.hit.Offset(origin.x, origin.y);
    view.face = view.hit.Union(view.templateBox);
    return view;
}

ButtonView PlayAgainBox(win::POINT a) {
    ButtonView view;
    view.flag = 19;
    view.centre = a;
    view.hit = kPlayAgainBox.Offset(a.x, a.y);
    view.face = view.hit;
    view.caption = "PLAY AGAIN";
    return view;
}

}  // namespace

std::vector<ButtonView> LayoutButtons(const Scene& scene, win::POINT a, bool complete,
                                      std::optional<win::POINT> cursor) {
    // On completion, state 11 adds flag 4 and state 9 adds flag 3 unless it is already listed:
    // state 9 with {1} becomes {1, 3}. Other states add nothing.
    std::vector<int> flags = scene.buttons.value_or(DefaultButtons(scene.state));
    const int continueFlag = scene.state == 11 ? 4 : scene.state == 9 ? 3 : -1;
    if (complete && continueFlag >= 0 &&
        std::find(flags.begin(), flags.end(), continueFlag) == flags.end()) {
        flags.push_back(continueFlag);
    }
    std::vector<ButtonView> views;
    for (int flag : flags) {
        ButtonView view;
        // Flag 19 uses the plain box only on the colour-tested end screen and uses its table row
        // everywhere else.
        if (flag == 19 && IsColourTestedEnd(scene)) {
            view = PlayAgainBox(a);
        } else if (const Placement* p = FindPlacement(flag)) {
            view = Place(scene, *p, a);
        } else {
            continue;
        }
        // A button is hovered only when a cursor was given and lies inside the hit box.
        view.hover = cursor && view.hit.Contains(cursor->x, cursor->y);
        view.shownTemplate =
            view.hover && view.hoverTemplate != 0 ? view.hoverTemplate : view.normalTemplate;
        views.push_back(view);
    }
    return views;
}

void DrawButton(Image& page, const ButtonView& button) {
    FillBox(page, button.face, button.hover ? colours::kFaceHover : colours::kFace);
    FrameBox(page, button.face, colours::kFaceBorder);
    if (button.shownTemplate != 0) DrawTemplateAt(page, button.shownTemplate, button.centre);
    // The caption sits just right of the template box, centred vertically on the template centre.
    const int captionTop = button.centre.y - kFontHeight / 2;
    const win::COLORREF ink = button.hover ? colours::kCaptionHover : colours::kCaption;
    if (button.flag == 19) {
        // The small play-again template sits low in its box; the caption goes above it.
        DrawText(page, button.templateBox.left, button.face.top + 8, button.caption, ink);
        return;
    }
    DrawText(page, button.templateBox.right + 4, captionTop, button.caption, ink);
}

void DrawPlayAgainBox(Image& page, win::POINT m, const ButtonView& button) {
    // Two orange bars sit at fixed offsets from m, one below and one above. They are drawn before
    // the face, so the face covers them wherever they meet.
    FillBox(page, {m.x + 21, m.y + 14, m.x + 29, m.y + 26}, colours::kOrange);
    FillBox(page, {m.x + 21, m.y - 22, m.x + 29, m.y - 10}, colours::kOrange);
    FillBox(page, button.face, colours::kDarkGrey);
    DrawTextCentred(page, (button.face.left + button.face.right) / 2, m.y - 3, button.caption,
                    button.hover ? colours::kCaptionHover : colours::kCaption);
}

}  // namespace sim
