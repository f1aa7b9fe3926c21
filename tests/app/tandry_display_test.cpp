/*
 * These tests cover TandryDisplay, the panel that paints the game's view, a hint button's picture
 * or the magnifier over the skin, with red marks on top. The fixture installs its own skin and
 * mark bitmaps as resources before making the panel. TearDown frees the panel, the global pictures
 * and those resources in reverse order. Each test sets the globals the panel reads (view
 * rectangle, hint points, pictures, blink and always-hint state), calls SetText and SetMarks, then
 * paints once into a canvas and checks pixels. Marks age and blink across successive paints, so
 * the order of PaintOnce calls matters.
 */
#include "app/tandry_display.h"

#include <optional>

#include "screen/panel_pictures.h"
#include "screen/program_state.h"
#include "support/colours.h"
#include "support/flag_strings.h"
#include "tests/app/face_fixture.h"

namespace {

// The two corner colours differ, so a paint shows whether the pointer or the dot bitmap was drawn.
constexpr win::COLORREF kPointerCorner = 0x00010203;
constexpr win::COLORREF kDotCorner = 0x00030201;
constexpr win::SIZE kPanelSize{220, 180};

// Marks on white: the pointer red at its tip (12, 12), the dot red at its centre (10, 10); each
// has a coloured top-left corner so a test can tell where it was put.
Pixels Mark(win::POINT centre, win::COLORREF corner) {
    // 23 by 23 of white with a single red pixel at the mark's hot point and a coloured corner at
    // (0, 0).
    Pixels mark(23, 23, kWhite);
    mark(centre.x, centre.y) = kRed;
    mark(0, 0) = corner;
    return mark;
}

class Panel : public FaceTest {
  protected:
    void SetUp() override {
        FaceTest::SetUp();
        // The resources are in place before the panel is made, and they outlive it because
        // TearDown resets the panel first.
        resources_.emplace(std::map<int, Pixels>{
            {kSkinBitmap, skin_},
            {kPointerMarkBitmap, Mark({12, 12}, kPointerCorner)},
            {kDotMarkBitmap, Mark({10, 10}, kDotCorner)},
        });
        panel_.emplace();
    }
    void TearDown() override {
        panel_.reset();
        g_viewBitmap.reset();
        g_magnifierBitmap.reset();
        for (BitmapHandle& picture : g_hintBitmaps)
            picture.reset();
        resources_.reset();
        FaceTest::TearDown();
    }

    // One paint of the whole panel, as its window would get it.
    Pixels PaintOnce() {
        // Filled with 0, so any pixel the panel failed to paint reads black rather than skin.
        const Canvas canvas(kPanelSize.cx, kPanelSize.cy, 0);
        panel_->Paint(canvas.dc(), kPanelSize);
        return canvas.Read();
    }
    bool PointerDrawnAt(const Pixels& painted, win::POINT tip) const {
        // A pointer drawn with its tip on the given point puts the mark's (0, 0) corner 12 pixels
        // up and left of it.
        return painted(tip.x, tip.y) == kRed && painted(tip.x - 12, tip.y - 12) == kPointerCorner;
    }
    // With nothing drawn over it, panel pixel (x, y) shows the skin at (x + 8, y + 11).
    win::COLORREF SkinUnder(int x, int y) const { return skin_(x + 8, y + 11); }

    const Pixels skin_ = Pixels::Pattern(227, 328);
    std::optional<ScopedBitmapResources> resources_;
    std::optional<TandryDisplay> panel_;
};

TEST_F(Panel, ButtonMarksSitAtThePicturesSlot) {
    for (const auto& [action, slot] :
         {std::pair{5, win::POINT{60, 80}}, {0, {60, 60}}, {19, {60, 60}}, {13, {60, 80}}}) {
        panel_->SetText(FlagsWith({}));
        panel_->SetMarks({action});
        EXPECT_EQ(panel_->Marks()[0].x, slot.x) << action;
        EXPECT_EQ(panel_->Marks()[0].y, slot.y) << action;
        EXPECT_EQ(panel_->CountMarks(), 1);
        g_blinkPhase = false;
        EXPECT_TRUE(PointerDrawnAt(PaintOnce(), slot)) << action;
    }
}

TEST_F(Panel, HintPointsAreScaledFromTheViewIntoThePanel) {
    // The 420 by 320 view is halved into 210 by 160 at panel offset (1, 6). For example, (300,
    // 250) becomes ((300 - 100) / 2 + 1, (250 - 50) / 2 + 6) = (101, 106). Point 2 is not set
    // here, so its mark is -1 and it is not counted.
    g_viewRect = {100, 50, 519, 369};  // 420 x 320: half size in the panel
    g_hintPoints[0] = {300, 250};
    g_hintPoints[1] = {100, 50};
    g_hintPoints[4] = {519, 369};
    panel_->SetMarks({kHintAction, 3});
    const MarkArray& marks = panel_->Marks();
    EXPECT_EQ(marks[0].x, 101);
    EXPECT_EQ(marks[0].y, 106);
    EXPECT_EQ(marks[1].x, 1);
    EXPECT_EQ(marks[1].y, 6);
    EXPECT_EQ(marks[4].x, 210);  // 209.5 + 1, truncated
    EXPECT_EQ(marks[4].y, 165);
    EXPECT_EQ(marks[2].x, -1);
    EXPECT_EQ(panel_->CountMarks(), 3);

    // A view that fits is not scaled; one wider than the panel is squeezed on that axis only.
    g_viewRect = {0, 0, 199, 149};
    g_hintPoints[0] = {150, 100};
    panel_->SetMarks({kHintAction});
    EXPECT_EQ(panel_->Marks()[0].x, 151);
    EXPECT_EQ(panel_->Marks()[0].y, 106);
    g_viewRect = {0, 0, 419, 99};
    panel_->SetMarks({kHintAction});
    EXPECT_EQ(panel_->Marks()[0].x, 76);
    EXPECT_EQ(panel_->Marks()[0].y, 106);

    panel_->SetText(FlagsWith({}));
    g_blinkPhase = false;
    EXPECT_TRUE(PointerDrawnAt(PaintOnce(), {76, 106}));
}

TEST_F(Panel, ListsWithoutAMarkableActionClearEveryMark) {
    g_hintPoints[0] = {5, 5};
    // An empty list, -1 and 24 each wipe a mark set just before.
    for (const ActionList& actions : {ActionList{}, ActionList{-1}, ActionList{24}}) {
        panel_->SetMarks({kHintAction});
        ASSERT_EQ(panel_->CountMarks(), 1);
        panel_->SetMarks(actions);
        EXPECT_EQ(panel_->CountMarks(), 0);
    }
}

TEST_F(Panel, TheViewIsShownAtItsSizeUpTo210By160) {
    const Pixels view = Pixels::Pattern(200, 150);
    g_viewBitmap.reset(BitmapOfPixels(view));
    g_viewRect = {40, 30, 239, 179};
    panel_->SetText(FlagsWith({}));
    Pixels painted = PaintOnce();
    for (const auto& [x, y] : {std::pair{0, 0}, {199, 149}, {57, 88}})
        EXPECT_EQ(painted(1 + x, 6 + y), view(x, y)) << x << "," << y;
    EXPECT_EQ(painted(201, 6), SkinUnder(201, 6));
    EXPECT_EQ(painted(0, 0), SkinUnder(0, 0));

    // 420 x 100 of two-pixel blocks squeezes to 210 x 100 of one pixel each.
    Pixels wide(420, 100, 0);
    // Each column of the view is doubled, so halving the width must give back the original view
    // pixel for pixel.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 420; ++x)
            wide(x, y) = view(x / 2, y);
    g_viewBitmap.reset(BitmapOfPixels(wide));
    g_viewRect = {0, 0, 419, 99};
    painted = PaintOnce();
    for (const auto& [x, y] : {std::pair{0, 0}, {209, 99}, {100, 50}})
        EXPECT_EQ(painted(1 + x, 6 + y), view(x, y)) << x << "," << y;
    EXPECT_EQ(painted(211, 6), SkinUnder(211, 6));
    EXPECT_EQ(painted(1, 106), SkinUnder(1, 106));
}

TEST_F(Panel, OnlyTheFirstOfferedButtonsPictureIsShownAndNoView) {
    const Pixels three(30, 20, 0x00300000);
    const Pixels seven(30, 20, 0x00700000);
    const Pixels zero(30, 20, 0x00000050);
    g_hintBitmaps[3].reset(BitmapOfPixels(three));
    g_hintBitmaps[7].reset(BitmapOfPixels(seven));
    g_hintBitmaps[0].reset(BitmapOfPixels(zero));
    g_viewBitmap.reset(BitmapOfPixels(Pixels(10, 10, 0x00ABCDEF)));
    g_viewRect = {0, 0, 9, 9};

    // FlagsWith({7, 3}) offers buttons 7 and 3, and only picture 3 is drawn, a 30 by 20 block at
    // (60, 80) covering up to (89, 99). A button picture also hides the view.
    panel_->SetText(FlagsWith({7, 3}));
    Pixels painted = PaintOnce();
    EXPECT_EQ(painted(60, 80), three(0, 0));
    EXPECT_EQ(painted(89, 99), three(0, 0));
    EXPECT_EQ(painted(90, 100), SkinUnder(90, 100));
    EXPECT_EQ(painted(1, 6), SkinUnder(1, 6));  // no view

    // Picture 0 sits at (60, 60) instead, and nothing is left at picture 3's place.
    panel_->SetText(FlagsWith({0}));
    painted = PaintOnce();
    EXPECT_EQ(painted(60, 60), zero(0, 0));
    EXPECT_EQ(painted(89, 79), zero(0, 0));
    EXPECT_EQ(painted(60, 59), SkinUnder(60, 59));
    EXPECT_EQ(painted(60, 80), SkinUnder(60, 80));

    // Positions 20-23 are not buttons; a short string lacks the rest.
    panel_->SetText(std::string(20, '.') + "XXXX");
    // With no button offered in positions 0 to 19, the view is shown again.
    EXPECT_EQ(PaintOnce()(1, 6), 0x00ABCDEFu);
    panel_->SetText("...X");
    EXPECT_EQ(PaintOnce()(60, 80), three(0, 0));
}

TEST_F(Panel, MoreThanTwelveMarksAreDrawnAsDots) {
    g_viewRect = {0, 0, 209, 159};
    for (int i = 0; i < 13; ++i)
        g_hintPoints[i] = {20 + 14 * i, 40 + 3 * i};
    panel_->SetText(FlagsWith({}));
    panel_->SetMarks({kHintAction});
    Pixels painted = PaintOnce();
    EXPECT_EQ(panel_->Style(), TandryDisplay::kDotMarks);
    for (int i = 0; i < 13; ++i) {
        const win::POINT mark = panel_->Marks()[i];
        EXPECT_EQ(painted(mark.x, mark.y), kRed) << i;
        // A dot mark is drawn with its centre on the point, so its corner is 10 pixels up and
        // left.
        EXPECT_EQ(painted(mark.x - 10, mark.y - 10), kDotCorner) << i;
    }

    // A -1 point drops the count to 12, and the panel goes back to pointer marks.
    g_hintPoints[12] = {-1, -1};
    panel_->SetMarks({kHintAction});
    g_blinkPhase = false;
    painted = PaintOnce();
    EXPECT_EQ(panel_->Style(), TandryDisplay::kPointerMarks);
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(PointerDrawnAt(painted, panel_->Marks()[i])) << i;
}

TEST_F(Panel, WithAlwaysHintTheMarksBlinkAndAgeOutAfterSixPaints) {
    panel_->SetText(FlagsWith({}));
    panel_->SetMarks({5});
    std::vector<bool> shown;
    std::vector<int> kept;
    for (int paint = 0; paint < 9; ++paint) {
        // The first paint draws the mark, and later ones alternate. The count stays 1 through six
        // paints. The seventh draws it once more and then clears it, so the last three show and
        // keep nothing.
        shown.push_back(PointerDrawnAt(PaintOnce(), {60, 80}));
        kept.push_back(panel_->CountMarks());
    }
    // The seventh paint begins with a count above 5: drawn once more, then gone.
    EXPECT_EQ(shown,
              (std::vector<bool>{true, false, true, false, true, false, true, false, false}));
    EXPECT_EQ(kept, (std::vector<int>{1, 1, 1, 1, 1, 1, 0, 0, 0}));

    // The same hint again keeps the phase; a changed one shows at once, also in the phase that
    // would hide it.
    panel_->SetMarks({5});
    EXPECT_FALSE(PointerDrawnAt(PaintOnce(), {60, 80}));
    EXPECT_TRUE(PointerDrawnAt(PaintOnce(), {60, 80}));
    panel_->SetMarks({5});
    EXPECT_FALSE(PointerDrawnAt(PaintOnce(), {60, 80}));
    EXPECT_TRUE(PointerDrawnAt(PaintOnce(), {60, 80}));
    panel_->SetMarks({0});
    EXPECT_TRUE(PointerDrawnAt(PaintOnce(), {60, 60}));
}

TEST_F(Panel, WithoutAlwaysHintAMarkIsDrawnInExactlyOnePaint) {
    // With always-hint off, SetMarks gives the mark a single drawn paint, after which the count
    // drops to 0.
    g_alwaysHint = false;
    panel_->SetText(FlagsWith({}));
    panel_->SetMarks({5});
    EXPECT_TRUE(PointerDrawnAt(PaintOnce(), {60, 80}));
    // The same hint asked for again keeps the blink phase, which now is the hiding one: the
    // phase does not matter without always-hint.
    panel_->SetMarks({5});
    ASSERT_TRUE(g_blinkPhase);
    EXPECT_TRUE(PointerDrawnAt(PaintOnce(), {60, 80}));
    EXPECT_FALSE(PointerDrawnAt(PaintOnce(), {60, 80}));
    EXPECT_EQ(panel_->CountMarks(), 0);
}

TEST_F(Panel, UnderTheMagnifierNoMarkIsDrawnButTheMarksStillAge) {
    const Pixels magnifier = Pixels::Pattern(76, 64);
    g_magnifierBitmap.reset(BitmapOfPixels(magnifier));
    g_magnifierOn = true;
    g_alwaysHint = false;
    panel_->SetText(FlagsWith({}));
    panel_->SetMarks({5});
    const Pixels painted = PaintOnce();
    EXPECT_FALSE(PointerDrawnAt(painted, {60, 80}));
    // The mark is not drawn, yet one paint still uses it up.
    EXPECT_EQ(panel_->CountMarks(), 0);
    // The magnifier fills 210 x 160 at (1, 6) whatever the view's size.
    EXPECT_EQ(painted(1, 6), magnifier(0, 0));
    // The 76 by 64 magnifier is stretched to fill 210 by 160. Its last pixel lands at (210, 165),
    // and the column beyond it is skin.
    EXPECT_EQ(painted(210, 165), magnifier(75, 63));
    EXPECT_EQ(painted(211, 165), SkinUnder(211, 165));
}

TEST_F(Panel, AnEmptyFlagStringShowsOnlyTheSkinAndKeepsTheBlinkState) {
    g_viewBitmap.reset(BitmapOfPixels(Pixels(10, 10, 0x00ABCDEF)));
    g_viewRect = {0, 0, 9, 9};
    // SetText is never called, so the flag string stays empty. The panel then draws neither the
    // view nor the mark, keeps the mark's count at 1 and leaves g_blinkCount and g_blinkPhase at
    // their starting values.
    panel_->SetMarks({5});
    const Pixels painted = PaintOnce();
    for (int y = 0; y < kPanelSize.cy; y += 7)
        for (int x = 0; x < kPanelSize.cx; x += 5)
            ASSERT_EQ(painted(x, y), SkinUnder(x, y));
    EXPECT_EQ(panel_->CountMarks(), 1);
    EXPECT_EQ(g_blinkCount, 0);
    EXPECT_FALSE(g_blinkPhase);
}

}  // namespace
