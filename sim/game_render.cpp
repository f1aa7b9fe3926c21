/*
 * Draws each frame of the simulated game. Render fills a page-sized buffer: RenderPage lays down
 * the state's Look (background, optional panel and captions placed relative to anchor_), then the
 * drawer for that state's screen, then the buttons and the anchor template. Render then copies the
 * page onto the viewport and draws the edge mark over it. The state number picks both the look and
 * the screen drawer, and whatever is drawn later covers what came before.
 */
#include <string>

#include "sim/figures.h"
#include "sim/game.h"
#include "sim/palette.h"
#include "sim/pixel_font.h"

namespace sim {
namespace {

using win::RGB;

// Text placed at (dx, dy) from the anchor; DrawLook gives scale above 1 the title colour and scale
// 1 the text colour.
struct Caption {
    int dx;
    int dy;
    const char* text;
    int scale;
};

// The dressing of one state. A default Box is empty (right -1 < left 0), so a look built with {}
// draws no panel.
struct Look {
    win::COLORREF background;
    Box panel;  // relative to the anchor; empty for none
    std::vector<Caption> captions;
};

// Backgrounds, panels and texts; everything the reader looks at is drawn over them.
Look LookOf(int state) {
    // Panel boxes are relative to the anchor: with the anchor at (100, 50), state 1's panel {-11,
    // -11, 310, 209} lands at {89, 39, 410, 259}. A state with no case gets a plain background
    // with no panel or captions.
    switch (state) {
        case 1:
            return {RGB(36, 64, 112),
                    {-11, -11, 310, 209},
                    {{24, -6, "QUORLE", 4},
                     {24, 40, "FIND IT. SPOT IT. WIN IT.", 1},
                     {24, 60, "A GAME BY DOZO", 1}}};
        case 2:
            return {RGB(52, 84, 70),
                    {-359, -9, 9, 449},
                    {{-340, 10, "CHOOSE A TOPIC", 2},
                     {-330, 60, "ANIMALS", 1},
                     {-330, 90, "FOOD AND DRINK", 1},
                     {-330, 120, "MUSIC", 1},
                     {-330, 150, "SPORTS", 1},
                     {-330, 180, "TRAVEL", 1}}};
        case 3:
            return {RGB(70, 56, 104),
                    {-8, -8, 247, 321},
                    {{20, -4, "HOW TO PLAY", 2},
                     {4, 40, "FIND THE OBJECTS", 1},
                     {4, 56, "IN THE LIST.", 1},
                     {4, 80, "SPOT THE DIFFERENCES", 1},
                     {4, 96, "BETWEEN TWO PICTURES.", 1},
                     {4, 120, "COLLECT TOKENS!", 1}}};
        case 4:
            return {RGB(96, 64, 56),
                    {-296, -7, 7, 130},
                    {{-280, -2, "QUESTION", 2},
                     {-280, 34, "PLAY A BONUS ROUND?", 1},
                     {-280, 50, "IT COSTS ONE TOKEN.", 1}}};
        case 5:
            return {
                RGB(44, 76, 96),
                {-181, -147, 254, 427},
                {{-60, -60, "RESULTS", 3}, {-100, -140, "TOKENS WON", 1}, {40, 200, "SCORE", 1}}};
        case 6:
            return {RGB(60, 100, 84),
                    {-52, -7, 130, 393},
                    {{-40, 30, "WELL DONE!", 2}, {-40, 70, "LEVEL COMPLETE", 1}}};
        case 7:
            return {RGB(100, 72, 40),
                    {-10, -10, 551, 330},
                    {{30, -6, "BONUS TIME", 3}, {30, 40, "COLLECT YOUR PRIZE", 1}}};
        case 8:
            return {RGB(84, 132, 92), {}, {{-300, -512, "PICK A PLACE ON THE MAP", 2}}};
        case 9:
            return {RGB(40, 52, 84),
                    {-54, -277, 70, 322},
                    {{-50, -250, "SPOT", 2}, {-50, -225, "THE", 2}, {-50, -200, "DIFF", 2}}};
        case 10:
            return {RGB(72, 60, 96), {-574, -5, 5, 288}, {{-540, 10, "PICK A DOOR", 2}}};
        case 11:
            return {RGB(40, 52, 84), {}, {{-110, 20, "QUORLE", 2}}};
        case 12:
            return {RGB(56, 40, 88), {}, {{-170, -230, "GAME OVER", 3}}};
        default:
            return {RGB(40, 48, 72), {}, {}};
    }
}

// Page-centred titles of the screens whose anchored part is only a button.
const char* PageTitle(int state) {
    // Only states 13 and 14 have a page title.
    if (state == 13) return "PAUSED";
    if (state == 14) return "GET READY";
    return nullptr;
}

// Background over the whole page first, then the panel filled and framed, then the page title,
// then the captions, so each layer sits on the one before.
void DrawLook(Image& page, int state, win::POINT a) {
    const Look look = LookOf(state);
    FillBox(page, Bounds(page), look.background);
    if (!look.panel.Empty()) {
        const Box panel = look.panel.Offset(a.x, a.y);
        FillBox(page, panel, colours::kPanel);
        FrameBox(page, panel, colours::kPanelBorder);
    }
    // The title ignores the anchor: it is centred on the page at y 120, scale 4.
    if (const char* title = PageTitle(state)) {
        DrawTextCentred(page, kPageWidth / 2, 120, title, colours::kTitle, 4);
    }
    for (const Caption& c : look.captions) {
        DrawText(page, a.x + c.dx, a.y + c.dy, c.text,
                 c.scale > 1 ? colours::kTitle : colours::kText, c.scale);
    }
}

}  // namespace

Image Game::Render() const {
    // A fresh viewport of exactly page size, filled with 0 before Render draws into it.
    Image viewport = MakeImage(kPageWidth, kPageHeight, 0);
    Render(viewport);
    return viewport;
}

void Game::Render(Image& viewport) const {
    // The page is drawn apart, so that nothing drawn past its edges shows, in one buffer per
    // thread: the browser paints it many times a second.
    thread_local Image page;
    // The buffer is reused across frames, so it is reset to the outside colour each time;
    // otherwise the previous frame's pixels would survive.
    ResetImage(page, kPageWidth, kPageHeight, colours::kOutside);
    RenderPage(page);
    // The viewport may be larger than the page. It is filled with the outside colour first and the
    // page is copied to its origin, so the area past the page keeps that colour.
    FillBox(viewport, Bounds(viewport), colours::kOutside);
    Blit(viewport, page, 0, 0);
    // The mark goes on the viewport after the page is copied, so it covers the page; its box is
    // kept for the state 9 patch below.
    const Box mark = DrawTemplateAt(viewport, 988, EdgeMarkCentre(viewport.width));
    if (State() == 9) {
        // Where the mark lies on the right picture, the left one shows the same, so the two
        // pictures still differ only in their differences.
        const Box under = mark.Intersection(rightPicture_);
        if (!under.Empty()) {
            // The same offset within each picture: with under.left at rightPicture_.left + 10, the
            // copy lands at leftPicture_.left + 10, and likewise for the top.
            CopyRegion(viewport, under.left - rightPicture_.left + leftPicture_.left,
                       under.top - rightPicture_.top + leftPicture_.top, viewport, under);
        }
    }
}

void Game::RenderPage(Image& page) const {
    // The buttons are fetched before any drawing and are drawn after the screen, so they sit over
    // it.
    const std::vector<ButtonView> buttons = Buttons();
    DrawLook(page, State(), anchor_);
    switch (State()) {
        case 8:
            DrawMarkerScreen(page);
            break;
        case 9:
            DrawDifferenceScreen(page);
            break;
        case 10:
            DrawDoorScreen(page);
            break;
        case 11:
            DrawObjectScreen(page);
            break;
        case 5:
        case 12:
            DrawEndScreen(page);
            break;
        default:
            break;
    }
    // Only in state 12, and only while the anchor template is not 231, is the flag 19 button drawn
    // as a play-again box instead of a plain button.
    const bool colourTestedEnd = State() == 12 && AnchorTemplate() != 231;
    for (const ButtonView& b : buttons) {
        if (b.flag == 19 && colourTestedEnd) {
            DrawPlayAgainBox(page, anchor_, b);
        } else {
            DrawButton(page, b);
        }
    }
    // The ready button of state 14 is its own anchor.
    if (State() != 14) DrawTemplateAt(page, AnchorTemplate(), anchor_);
}

void Game::DrawObjectScreen(Image& page) const {
    const win::POINT a = anchor_;
    const Scene& scene = CurrentScene();
    // A copy, so the found marks go on it and never accumulate in pictureImage_; they are redrawn
    // from the found flags each frame.
    Image picture = pictureImage_;
    for (const HiddenObject& o : objects_) {
        // Object boxes are in page coordinates and are shifted into the picture's own: a box at
        // left 250 with picture_.left 200 is marked at 50.
        if (o.found) MarkFound(picture, o.box.Offset(-picture_.left, -picture_.top));
    }
    Blit(page, picture, picture_.left, picture_.top);
    DrawText(page, a.x - 76, a.y + 140, "FIND:", colours::kTitle);
    if (scene.listHeader) DrawTemplateAt(page, 226, {a.x - 55, a.y + 156});
    int line = 0;
    for (const HiddenObject& o : objects_) {
        // Objects without a word are not listed and take no line.
        if (o.word.empty()) continue;
        // Only listed words advance the line, so the third listed word sits at a.y + 205.
        const int y = a.y + 165 + 20 * line++;
        if (!o.found) {
            DrawTextCentred(page, a.x - 55, y, o.word, colours::kListInk);
            continue;
        }
        DrawTextCentred(page, a.x - 55, y, o.word, colours::kFoundWord);
        // The strike line is a one-pixel-tall box (top == bottom, inclusive) at y + 3, two pixels
        // wider than the word on each side: a 40-wide word gives half 22, running from a.x - 77 to
        // a.x - 33.
        const int half = TextWidth(o.word) / 2 + 2;
        FillBox(page, {a.x - 55 - half, y + 3, a.x - 55 + half, y + 3}, colours::kFoundWord);
    }
    // A glassTemplate of 0 means the scene has none.
    if (scene.glassTemplate != 0) DrawTemplateAt(page, scene.glassTemplate, {a.x - 55, a.y + 441});
    DrawTemplateAt(page, 225, {a.x - 112, a.y - 35});
    DrawTemplateAt(page, 224, {a.x + 5, a.y + 487});
}

void Game::DrawDifferenceScreen(Image& page) const {
    const win::POINT a = anchor_;
    // Copies again, so the marks for found differences are redrawn each frame on both pictures.
    Image left = leftImage_;
    Image right = rightImage_;
    for (const Difference& d : differences_) {
        if (!d.found) continue;
        MarkFound(left, d.left.Offset(-leftPicture_.left, -leftPicture_.top));
        MarkFound(right, d.right.Offset(-rightPicture_.left, -rightPicture_.top));
    }
    Blit(page, left, leftPicture_.left, leftPicture_.top);
    Blit(page, right, rightPicture_.left, rightPicture_.top);
    DrawTextCentred(page, a.x, a.y + 18, "FOUND", colours::kText);
    const std::string counter =
        std::to_string(FoundCount()) + " OF " + std::to_string(differences_.size());
    DrawTextCentred(page, a.x, a.y + 36, counter, colours::kCaption);
}

void Game::DrawMarkerScreen(Image& page) const {
    const win::POINT a = anchor_;
    // Two lakes and the bottom bar that holds the anchor and the help button.
    FillDisc(page, a.x - 120, a.y - 160, 60, RGB(70, 110, 170));
    FillDisc(page, a.x + 330, a.y - 320, 45, RGB(70, 110, 170));
    FillBox(page, Around(a, -382, -20, 393, 31), colours::kPanel);
    for (const Marker& m : markers_) {
        // Markers with template 254 get a dot and a 3-pixel-high bar from the click point to 2
        // pixels short of the marker centre. The others get a label box above and left of the
        // centre, plus the dot.
        if (m.templateId == 254) {
            FillDisc(page, m.clickPoint.x, m.clickPoint.y, 4, RGB(190, 70, 60));
            FillBox(page, {m.clickPoint.x, m.clickPoint.y - 1, m.centre.x - 2, m.clickPoint.y + 1},
                    RGB(120, 90, 60));
        } else {
            // From (-56, -42) to (4, -31) around the centre: 61 by 12 pixels, inclusive.
            const Box label = Around(m.centre, -56, -42, 4, -31);
            FillBox(page, label, colours::kLabel);
            DrawText(page, label.left + 3, label.top + 2, "PLACE", colours::kLabelInk);
            FillDisc(page, m.clickPoint.x, m.clickPoint.y, 4, RGB(190, 70, 60));
        }
        // The marker's template goes last, over its dot, bar or label.
        DrawTemplateAt(page, m.templateId, m.centre);
    }
}

void Game::DrawDoorScreen(Image& page) const {
    const win::POINT a = anchor_;
    const Box area = Around(a, -152, 52, -57, 288);
    FillBox(page, area, RGB(128, 128, 136));
    FrameBox(page, area, colours::kPanelBorder);
    for (const Marker& m : markers_) {
        // Each door is a 73 by 43 box around its marker centre, filled and then framed, with the
        // marker's template on top.
        FillBox(page, Around(m.centre, -36, -20, 36, 22), RGB(150, 104, 64));
        FrameBox(page, Around(m.centre, -36, -20, 36, 22), RGB(96, 64, 40));
        DrawTemplateAt(page, m.templateId, m.centre);
    }
}

void Game::DrawEndScreen(Image& page) const {
    const win::POINT a = anchor_;
    // State 12 with a layout other than 1 draws its own captions and figures in style 2004 and
    // returns. State 5, and state 12 with layout 1, fall through to style 2001.
    if (State() == 12 && CurrentScene().numberLayout != 1) {
        DrawText(page, a.x + 40, a.y - 318, "SCORE", colours::kText);
        DrawText(page, a.x + 40, a.y - 286, "TOKENS", colours::kText);
        DrawFigures(page, ScoreBox(), Score(), 2004, colours::kListInk, colours::kBlack);
        DrawFigures(page, TokensBox(), Tokens(), 2004, colours::kListInk, colours::kBlack);
        return;
    }
    // State 12's look carries only its title, so layout 1 adds the two captions that state 5's
    // look already has, at the same offsets.
    if (State() == 12) {
        DrawText(page, a.x - 100, a.y - 140, "TOKENS WON", colours::kText);
        DrawText(page, a.x + 40, a.y + 200, "SCORE", colours::kText);
    }
    DrawFigures(page, TokensBox(), Tokens(), 2001, colours::kWhite, colours::kBlack);
    DrawFigures(page, ScoreBox(), Score(), 2001, colours::kScoreInk, colours::kWhite);
}

}  // namespace sim
