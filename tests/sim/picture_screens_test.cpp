// The marker, difference and object-list searches of the reader find exactly what the game
// holds, and what the game changes on a find is what the reader watches.
#include <gtest/gtest.h>

#include <algorithm>

#include "reader_fixture.h"
#include "resources/pixel_matcher.h"
#include "sim/game.h"

namespace {

using sim::Game;
using sim::Scene;

class MarkerScreens : public ReaderTest {};
class DifferenceScreen : public ReaderTest {};
class ObjectScreen : public ReaderTest {};

Scene Make(int state, std::uint32_t seed, win::POINT anchor) {
    Scene scene;
    scene.state = state;
    scene.seed = seed;
    scene.anchor = anchor;
    return scene;
}

std::vector<std::pair<int, int>> Sorted(const std::vector<win::POINT>& points) {
    std::vector<std::pair<int, int>> out;
    for (const win::POINT& p : points)
        out.emplace_back(p.x, p.y);
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<win::POINT> ClickPoints(const Game& game) {
    std::vector<win::POINT> out;
    for (const sim::Marker& m : game.Markers())
        out.push_back(m.clickPoint);
    return out;
}

std::uint32_t Hash(const sim::Image& image, const sim::Box& box) {
    std::uint32_t h = 2166136261u;
    for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x)
            h = (h ^ sim::PixelAt(image, x, y)) * 16777619u;
    }
    return h;
}

TEST_F(MarkerScreens, DoorMarkersGiveTheGamesClickPoints) {
    const std::vector<std::vector<int>> sets = {{177}, {178, 177, 178}, {177, 177, 178, 178}};
    for (const auto& ids : sets) {
        for (win::POINT a : {win::POINT{574, 5}, win::POINT{842, 311}, win::POINT{700, 150}}) {
            Scene scene = Make(10, 3, a);
            scene.markers = ids;
            Game game({scene});
            Show(game.Render());
            const auto points =
                InPage(reader_model::CollectMarkers(kGameWindow, InWindow(game.Anchor())));
            EXPECT_EQ(Sorted(points), Sorted(ClickPoints(game)));
            for (const sim::Marker& m : game.Markers()) {
                // The reader clicks within 3 px of its point.
                EXPECT_TRUE(m.hit.Contains(sim::Around(m.clickPoint, -3, -3, 3, 3)));
            }
        }
    }
}

TEST_F(MarkerScreens, MapMarkersPassTheLabelTestAndNothingElseDoes) {
    const std::vector<std::vector<int>> sets = {{223, 243, 253, 254}, {254, 223}, {253, 253, 243}};
    for (const auto& ids : sets) {
        for (std::uint32_t seed : {1u, 2u, 5u}) {
            for (win::POINT a :
                 {win::POINT{382, 522}, win::POINT{454, 568}, win::POINT{420, 545}}) {
                Scene scene = Make(8, seed, a);
                scene.markers = ids;
                Game game({scene});
                game.MoveCursor(game.Button(7)->centre);  // the help button's face in E
                Show(game.Render());
                const auto points =
                    InPage(reader_model::CollectMarkersB(kGameWindow, InWindow(game.Anchor())));
                EXPECT_EQ(Sorted(points), Sorted(ClickPoints(game)));
                for (const sim::Marker& m : game.Markers()) {
                    EXPECT_TRUE(m.hit.Contains(sim::Around(m.clickPoint, -3, -3, 3, 3)));
                }
            }
        }
    }
}

TEST_F(DifferenceScreen, ReaderFindsOnePointInEveryDifferenceForEveryShift) {
    for (int shift = -1; shift <= 3; ++shift) {
        for (std::uint32_t seed : {3u, 8u}) {
            Scene scene = Make(9, seed, {54 + 15 * (shift + 1), 277});
            scene.leftShift = shift;
            scene.differenceCount = 9;
            Game game({scene});
            ASSERT_EQ(game.Differences().size(), 9u);
            Show(game.Render());
            const auto points =
                InPage(reader_model::FindDifferences(kGameWindow, InWindow(game.Anchor())));
            ASSERT_EQ(points.size(), game.Differences().size()) << "shift " << shift;
            for (const sim::Difference& d : game.Differences()) {
                const auto inside = std::count_if(points.begin(), points.end(), [&](win::POINT p) {
                    return d.left.Contains(p.x, p.y);
                });
                EXPECT_EQ(inside, 1);
            }
        }
    }
}

TEST_F(DifferenceScreen, FindsAreMarkedAlikeAndOnlyTheCounterChanges) {
    Scene scene = Make(9, 4, {115, 277});  // the right picture runs under the edge mark
    Game game({scene});
    const sim::Box strip = sim::Around(game.Anchor(), -25, 13, 24, 66);
    const sim::Box hashed = sim::Around(game.Anchor(), 92, -45, 119, 23);
    const sim::Image before = game.Render();
    const sim::Difference first = game.Differences().front();
    // The reader clicks the left picture and then rests the cursor on the counter.
    ASSERT_TRUE(game.Click({first.left.left + 3, first.left.top + 3}));
    EXPECT_TRUE(game.Differences().front().found);
    game.MoveCursor({game.Anchor().x + 22, game.Anchor().y + 36});
    const sim::Image after = game.Render();
    EXPECT_NE(Hash(before, strip), Hash(after, strip));
    EXPECT_EQ(Hash(before, hashed), Hash(after, hashed));
    Show(after);
    const auto points = reader_model::FindDifferences(kGameWindow, InWindow(game.Anchor()));
    EXPECT_EQ(points.size(), game.Differences().size());
    // Hovering anywhere over the pictures changes nothing.
    game.MoveCursor({game.LeftPicture().left + 40, game.LeftPicture().top + 300});
    EXPECT_EQ(game.Render().pixels, after.pixels);
}

TEST_F(ObjectScreen, ListLinesFollowTheWordsStillToFind) {
    for (bool header : {true, false}) {
        Scene scene = Make(11, 9, {172, 50});
        scene.listHeader = header;
        scene.objectCount = 8;
        scene.glassTemplate = 241;
        Game game({scene});
        ASSERT_EQ(game.Words().size(), 8u);
        std::vector<int> expected;
        for (int i = 0; i < 8; ++i) {
            expected.push_back(kPageOrigin.y + game.Anchor().y + 165 + 20 * i);
        }
        Show(game.Render());
        EXPECT_EQ(reader_model::TextLineRows(kGameWindow, InWindow(game.Anchor())), expected);

        const sim::Box strip = sim::Around(game.Anchor(), -62, 162, -47, 464);
        const sim::Box hashed = sim::Around(game.Anchor(), 24, 199, 36, 231);
        const sim::Image before = game.Render();
        const sim::HiddenObject third = game.Objects()[2];
        ASSERT_TRUE(game.Click({third.box.left, third.box.bottom}));
        EXPECT_TRUE(game.Objects()[2].found);
        const sim::Image after = game.Render();
        expected.erase(expected.begin() + 2);
        Show(after);
        EXPECT_EQ(reader_model::TextLineRows(kGameWindow, InWindow(game.Anchor())), expected);
        EXPECT_NE(Hash(before, strip), Hash(after, strip));
        EXPECT_EQ(Hash(before, hashed), Hash(after, hashed));
    }
}

TEST_F(ObjectScreen, NearWhiteInTheListColumnIsOnlyTheWordsAndTheHeader) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        Scene scene = Make(11, seed, {126 + static_cast<int>(seed) * 15, 50});
        scene.glassTemplate = 234;
        Game game({scene});
        const sim::Image page = game.Render();
        const win::POINT a = game.Anchor();
        for (int y = a.y + 153; y <= a.y + 477; ++y) {
            for (int x = a.x - 113; x <= a.x + 3; ++x) {
                const win::COLORREF c = sim::PixelAt(page, x, y);
                if (!pixel_matcher::Near(c, 0x00FEFEFE, 1)) continue;
                EXPECT_EQ(c, 0x00FEFEFEu);
                const int line = (y - (a.y + 165)) % 20;
                EXPECT_TRUE(y == a.y + 156 || (y >= a.y + 165 && line <= 6)) << x << "," << y;
            }
        }
    }
}

TEST_F(ObjectScreen, PictureHashRegionDiffersBetweenPictures) {
    std::vector<std::uint32_t> hashes;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        Game game({Make(11, seed, {140, 50})});
        hashes.push_back(Hash(game.Render(), sim::Around(game.Anchor(), 24, 199, 36, 231)));
        Game differences({Make(9, seed, {80, 277})});
        hashes.push_back(
            Hash(differences.Render(), sim::Around(differences.Anchor(), 92, -45, 119, 23)));
    }
    std::sort(hashes.begin(), hashes.end());
    EXPECT_EQ(std::unique(hashes.begin(), hashes.end()), hashes.end());
}

TEST(EndScreens, LayoutOneRectanglesHoldNoDigitInkInLayoutTwo) {
    Scene scene = Make(12, 2, {181, 328});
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
