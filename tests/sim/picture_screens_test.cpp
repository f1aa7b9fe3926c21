// The reader's marker, difference and object-list searches find exactly what the game holds,
// and what the game changes on a find is what the reader watches.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "reader_fixture.h"
#include "resources/pixel_matcher.h"
#include "screen/point_lists.h"
#include "screen/screen_regions.h"
#include "sim/game.h"
#include "support/geometry_print.h"
#include "support/reader_regions.h"

namespace {

using sim::Game;
using sim::Scene;

// Where the number of differences found is shown, and the words of the list are struck out.
constexpr Rect kDifferenceCounter{-25, 13, 24, 66};
// Hashed around the anchor to see a word of the list struck out. Its rows, 162 to 464 below the
// anchor, take in the list lines that start 165 rows below it.
constexpr Rect kObjectListColumn{-62, 162, -47, 464};

// Points as sorted (x, y) pairs, so two lists compare equal whatever order they were found in,
// with duplicates counted.
std::vector<std::pair<int, int>> Sorted(const std::vector<Point>& points) {
    std::vector<std::pair<int, int>> out;
    for (const Point& p : points)
        out.emplace_back(p.x, p.y);
    std::sort(out.begin(), out.end());
    return out;
}

// Tests of the reader's searches on the game's picture screens; the game is the one held by
// browser_.
class PictureScreen : public ReaderTest {
  protected:
    // The game's marker click points as InWindow gives them, to compare with what the reader
    // collects.
    std::vector<Point> ClickPointsInWindow() const {
        std::vector<Point> out;
        for (const sim::Marker& m : browser_->GetGame().Markers())
            out.push_back(InWindow(m.clickPoint));
        return out;
    }
    // The reader's snapshot of what the game draws now.
    void Retake() {
        // Repaint first, so that LocateGame reads the screen as the game draws it after the test's
        // clicks.
        Repaint();
        ASSERT_TRUE(Reader().LocateGame());
    }
};

class MarkerScreens : public PictureScreen {};
class DifferenceScreen : public PictureScreen {};
class ObjectScreen : public PictureScreen {};

TEST_F(MarkerScreens, DoorMarkersGiveTheGamesClickPoints) {
    // Repeated ids give several markers of one kind, and each set is drawn at three anchors.
    const std::vector<std::vector<int>> sets = {{177}, {178, 177, 178}, {177, 177, 178, 178}};
    for (const auto& ids : sets) {
        for (win::POINT a : {win::POINT{574, 5}, win::POINT{842, 311}, win::POINT{700, 150}}) {
            Scene scene = MakeScene(10, 3, a);
            scene.markers = ids;
            ASSERT_TRUE(NewReaderLocates(scene));
            CollectDoorMarkers(Reader());
            // The reader's points must match the game's click points one for one, counts included.
            EXPECT_EQ(Sorted(g_markerPoints), Sorted(ClickPointsInWindow()));
            for (const sim::Marker& m : browser_->GetGame().Markers()) {
                // The reader clicks within 3 px of its point.
                EXPECT_TRUE(m.hit.Contains(sim::Around(m.clickPoint, -3, -3, 3, 3)));
            }
        }
    }
}

// For three seeds and three anchors per set, the reader's map marker points must equal the game's.
TEST_F(MarkerScreens, MapMarkersPassTheLabelTestAndNothingElseDoes) {
    const std::vector<std::vector<int>> sets = {{223, 243, 253, 254}, {254, 223}, {253, 253, 243}};
    for (const auto& ids : sets) {
        for (std::uint32_t seed : {1u, 2u, 5u}) {
            for (win::POINT a :
                 {win::POINT{382, 522}, win::POINT{454, 568}, win::POINT{420, 545}}) {
                Scene scene = MakeScene(8, seed, a);
                scene.markers = ids;
                Game game({scene});
                game.MoveCursor(game.Button(7)->centre);  // the help button's face in E
                // The hovered button's face is on screen while the reader collects, so the label
                // test must turn it away.
                ASSERT_TRUE(NewReaderLocates(std::move(game)));
                CollectMapMarkers(Reader());
                EXPECT_EQ(Sorted(g_markerPointsB), Sorted(ClickPointsInWindow()));
                for (const sim::Marker& m : browser_->GetGame().Markers()) {
                    EXPECT_TRUE(m.hit.Contains(sim::Around(m.clickPoint, -3, -3, 3, 3)));
                }
            }
        }
    }
}

// Nine differences for each shift of the left picture and two seeds; the reader must return
// exactly nine points.
TEST_F(DifferenceScreen, ReaderFindsOnePointInEveryDifferenceForEveryShift) {
    for (int shift = -1; shift <= 3; ++shift) {
        for (std::uint32_t seed : {3u, 8u}) {
            SCOPED_TRACE(testing::Message() << "shift " << shift << " seed " << seed);
            // Each shift moves the anchor 15 pixels right, from x 54 at shift -1 to x 114 at shift
            // 3.
            Scene scene = MakeScene(9, seed, win::POINT{54 + 15 * (shift + 1), 277});
            scene.leftShift = shift;
            scene.differenceCount = 9;
            ASSERT_TRUE(NewReaderLocates(scene));
            const std::vector<sim::Difference>& differences = browser_->GetGame().Differences();
            ASSERT_EQ(differences.size(), 9u);
            Reader().FindDifferences();
            ASSERT_EQ(g_differencePoints.size(), differences.size());
            for (const sim::Difference& d : differences) {
                const sim::Box box = InWindow(d.left);
                // Exactly one reader point falls in each difference box, so none is missed and
                // none is doubled.
                EXPECT_EQ(std::count_if(g_differencePoints.begin(), g_differencePoints.end(),
                                        [&](Point p) { return box.Contains(p.x, p.y); }),
                          1);
            }
        }
    }
}

TEST_F(DifferenceScreen, FindsAreMarkedAlikeAndOnlyTheCounterChanges) {
    // The right picture runs under the edge mark.
    ASSERT_TRUE(NewReaderLocates(MakeScene(9, 4, win::POINT{115, 277})));
    Game& game = browser_->GetGame();
    const ui::CString counter = HashAroundAnchor(Reader(), kDifferenceCounter);
    const ui::CString picture = HashAroundAnchor(Reader(), kDifferenceHashRegion);
    const sim::Difference first = game.Differences().front();
    // The reader clicks the left picture and then rests the cursor on the counter.
    ASSERT_TRUE(game.Click({first.left.left + 3, first.left.top + 3}));
    EXPECT_TRUE(game.Differences().front().found);
    game.MoveCursor({game.Anchor().x + 22, game.Anchor().y + 36});
    const sim::Image after = game.Render();
    Retake();
    // The counter's hash changes with the find while the picture's hash stays, so a find shows
    // only in the counter.
    EXPECT_NE(HashAroundAnchor(Reader(), kDifferenceCounter), counter);
    EXPECT_EQ(HashAroundAnchor(Reader(), kDifferenceHashRegion), picture);
    Reader().FindDifferences();
    // A found difference is still found by the reader, so all of them are returned.
    EXPECT_EQ(g_differencePoints.size(), game.Differences().size());
    // Hovering anywhere over the pictures changes nothing.
    game.MoveCursor({game.LeftPicture().left + 40, game.LeftPicture().top + 300});
    EXPECT_EQ(game.Render().pixels, after.pixels);
}

TEST_F(ObjectScreen, ListLinesFollowTheWordsStillToFind) {
    for (bool header : {true, false}) {
        SCOPED_TRACE(header ? "header" : "no header");
        Scene scene = MakeScene(11, 9, win::POINT{172, 50});
        scene.listHeader = header;
        scene.objectCount = 8;
        scene.glassTemplate = 241;
        ASSERT_TRUE(NewReaderLocates(scene));
        Game& game = browser_->GetGame();
        ASSERT_EQ(game.Words().size(), 8u);
        // Each line reaches from two rows above its first row of text to eleven rows below.
        const Rect list = FromAnchor(Reader().Anchor(), kObjectListArea);
        std::vector<Rect> expected;
        for (int i = 0; i < 8; ++i) {
            // For i = 0 the line runs from anchor + 163 to + 176; for i = 7, from + 303 to + 316.
            const int row = Reader().Anchor().y + 165 + 20 * i;
            expected.push_back({list.left, row - 2, list.right, row + 11});
        }
        FindListLines(Reader());
        EXPECT_EQ(g_textLineRects, expected);

        const ui::CString column = HashAroundAnchor(Reader(), kObjectListColumn);
        const ui::CString picture = HashAroundAnchor(Reader(), kObjectHashRegion);
        const sim::HiddenObject third = game.Objects()[2];
        // Clicking the third object's bottom-left corner finds it. Its line must then drop out of
        // the list while the rest keep their rects.
        ASSERT_TRUE(game.Click({third.box.left, third.box.bottom}));
        EXPECT_TRUE(game.Objects()[2].found);
        Retake();
        expected.erase(expected.begin() + 2);
        FindListLines(Reader());
        EXPECT_EQ(g_textLineRects, expected);
        // Striking out a word changes the list column's hash but not the picture's.
        EXPECT_NE(HashAroundAnchor(Reader(), kObjectListColumn), column);
        EXPECT_EQ(HashAroundAnchor(Reader(), kObjectHashRegion), picture);
    }
}

TEST_F(ObjectScreen, NearWhiteInTheListColumnIsOnlyTheWordsAndTheHeader) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        Scene scene = MakeScene(11, seed, win::POINT{126 + static_cast<int>(seed) * 15, 50});
        scene.glassTemplate = 234;
        Game game({scene});
        const sim::Image page = game.Render();
        const win::POINT a = game.Anchor();
        // A band of columns from anchor - 113 to + 3 and rows from + 153 to + 477 around the list.
        for (int y = a.y + 153; y <= a.y + 477; ++y) {
            for (int x = a.x - 113; x <= a.x + 3; ++x) {
                const win::COLORREF c = sim::PixelAt(page, x, y);
                // Any pixel within 1 of 0xFEFEFE must be exactly that colour.
                if (!pixel_matcher::Near(c, 0x00FEFEFE, 1)) continue;
                EXPECT_EQ(c, 0x00FEFEFEu);
                const int line = (y - (a.y + 165)) % 20;
                EXPECT_TRUE(y == a.y + 156 || (y >= a.y + 165 && line <= 6)) << x << "," << y;
            }
        }
    }
}

TEST_F(ObjectScreen, PictureHashRegionDiffersBetweenPictures) {
    std::vector<ui::CString> hashes;
    // Six seeds on each of the object and difference screens give twelve hashes.
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        ASSERT_TRUE(NewReaderLocates(MakeScene(11, seed, win::POINT{140, 50})));
        hashes.push_back(HashAroundAnchor(Reader(), kObjectHashRegion));
        ASSERT_TRUE(NewReaderLocates(MakeScene(9, seed, win::POINT{80, 277})));
        hashes.push_back(HashAroundAnchor(Reader(), kDifferenceHashRegion));
    }
    std::sort(hashes.begin(), hashes.end());
    // After sorting, unique returns end only when no two hashes are equal.
    EXPECT_EQ(std::unique(hashes.begin(), hashes.end()), hashes.end());
}

// With tokens 88 and score 9090 drawn, for both anchor templates, CountColour must find nothing of
// 0xFFFFFF in the tokens area and nothing of 0x232324 in the score area.
TEST(EndScreens, LayoutOneRectanglesHoldNoDigitInkInLayoutTwo) {
    Scene scene = MakeScene(12, 2, win::POINT{181, 328});
    scene.tokens = 88;
    scene.score = 9090;
    for (int anchor : {998, 231}) {
        scene.anchorTemplate = anchor;
        Game game({scene});
        const sim::Image page = game.Render();
        const win::POINT a = game.Anchor();
        const pixel_matcher::Area tokens{a.x - 181, a.y - 147, a.x - 108, a.y - 124};
        const pixel_matcher::Area score{a.x + 99, a.y + 190, a.x + 237, a.y + 217};
        EXPECT_EQ(pixel_matcher::CountColour(page, 0x00FFFFFF, tokens, 25), 0);
        EXPECT_EQ(pixel_matcher::CountColour(page, 0x00232324, score, 25), 0);
    }
}

}  // namespace
