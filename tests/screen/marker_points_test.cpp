/*
 * Tests three collectors: the screen-10 and screen-8 marker collectors, which fill g_markerPoints
 * and g_markerPointsB, and GameScreen::FindDifferences for screen 9, which fills
 * g_differencePoints. Each test builds a page, either from a sim scene through LocatedGame or as
 * an image of its own shown through PageWindow. It then locates the anchor with LocateWithinSweep
 * and calls the collector. Expected points come either from the scene's markers or from offsets
 * around the templates the test drew. Output globals are seeded with a dummy point first, so a
 * collector that appended instead of replacing would fail. The fixture also checks that each GDI
 * object made during a test is released. DifferencePage composes screen-9 pages from two pictures,
 * white spots and a shift of the left picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "leak_checked_fixture.h"
#include "page_window.h"
#include "screen/cross_out_scan.h"
#include "screen/game_screen.h"
#include "screen/point_lists.h"
#include "screen/screen_regions.h"
#include "sim/browser.h"
#include "sim/image.h"
#include "support/browser_game_fixture.h"
#include "support/colours.h"
#include "support/geometry_print.h"
#include "support/located_game.h"
#include "support/reader_regions.h"
#include "support/template_override.h"

namespace {

constexpr win::COLORREF kGround = win::RGB(92, 110, 70);
constexpr win::COLORREF kLabel = 0x00F6F7F6;

Point ToPoint(win::POINT p) {
    return {p.x, p.y};
}

using MarkerPointsTest = LeakCheckedScreenTest;

// --- Screen 10 -------------------------------------------------------------------------------

std::vector<Point> SimulatedMarkerPoints(const sim::Browser& browser, std::vector<int> order) {
    // Builds the expected order. Markers are sorted by where their template stands in `order` and
    // then by (y, x), which is raster order. A template missing from `order` ranks after all
    // listed ones. Each marker's click point is then converted to window coordinates.
    std::vector<sim::Marker> markers = browser.GetGame().Markers();
    // The loop takes every match of one template before it tries the next; each template's
    // matches come in raster order.
    std::stable_sort(
        markers.begin(), markers.end(), [&](const sim::Marker& a, const sim::Marker& b) {
            const auto rank = [&](int id) { return std::find(order.begin(), order.end(), id); };
            if (a.templateId != b.templateId) return rank(a.templateId) < rank(b.templateId);
            return std::pair(a.centre.y, a.centre.x) < std::pair(b.centre.y, b.centre.x);
        });
    std::vector<Point> points;
    for (const sim::Marker& m : markers)
        points.push_back(ToPoint(browser.GameToWindow(m.clickPoint)));
    return points;
}

// Runs once with the scene's default markers, which give three points, and once with two 177
// marks, which give two. In both runs the collected points must match the simulated order. The
// scene must place click points 3 below the centre for templates 177 and 178.
TEST_F(MarkerPointsTest, TheDoorScreensMarksGivePointsThreeBelowTheirCentres) {
    for (const std::vector<int>& marks : {std::vector<int>{}, std::vector<int>{177, 177}}) {
        SCOPED_TRACE(testing::Message() << marks.size() << " marks chosen");
        sim::Scene scene = MakeScene(10);
        scene.markers = marks;
        LocatedGame shown(scene);
        ASSERT_TRUE(shown.located());
        // The dummy point must be gone after collection, showing the collector replaces the list.
        g_markerPoints = {{1, 1}};

        CollectDoorMarkers(shown.screen());

        const std::vector<Point> expected = SimulatedMarkerPoints(shown.browser(), {177, 178});
        EXPECT_EQ(g_markerPoints, expected);
        EXPECT_EQ(g_markerPoints.size(), marks.empty() ? 3u : 2u);
        for (const sim::Marker& m : shown.game().Markers()) {
            EXPECT_EQ(m.clickPoint.y,
                      m.centre.y + (m.templateId == 177 || m.templateId == 178 ? 3 : 0));
        }
    }
}

// The crossing-out is drawn without the search pen, which the program makes at start-up.
TEST_F(MarkerPointsTest, TheCrossingOutNeedsNoPen) {
    LocatedGame shown(MakeScene(10));
    ASSERT_TRUE(shown.located());
    const win::HPEN pen = g_searchPen;
    g_searchPen = nullptr;
    CollectDoorMarkers(shown.screen());
    // Restored before the check so that tests run later see the start-up pen again.
    g_searchPen = pen;
    EXPECT_EQ(g_markerPoints, SimulatedMarkerPoints(shown.browser(), {177, 178}));
}

// --- Screen 8 --------------------------------------------------------------------------------

TEST_F(MarkerPointsTest, TheMapsPlacesAndPinsGiveTheirPoints) {
    // The map scene's markers must come out in the order of templates 223, 243, 253 and 254, four
    // points in all.
    LocatedGame shown(MakeScene(8));
    ASSERT_TRUE(shown.located());
    g_markerPointsB = {{1, 1}};

    CollectMapMarkers(shown.screen());

    EXPECT_EQ(g_markerPointsB, SimulatedMarkerPoints(shown.browser(), {223, 243, 253, 254}));
    EXPECT_EQ(g_markerPointsB.size(), 4u);
}

// A state-8 page of the test's own: anchor template 180 at A on a plain ground.
constexpr win::POINT kMapAnchor{400, 540};

// Template 180 is the state-8 anchor. It is drawn at (400, 540) on a 900 x 700 page.
sim::Image MapPage(win::COLORREF ground = kGround) {
    sim::Image page = sim::MakeImage(900, 700, ground);
    sim::DrawTemplateAt(page, 180, kMapAnchor);
    return page;
}

struct Offset {
    int dx;
    int dy;
};

// One drawn mark per case. `kept` says whether the collector must report it, given its template,
// its place relative to the bottom bar, and its label pixels and their colour.
struct PlaceCase {
    const char* name;
    int id;
    Offset centre;               // from the anchor
    std::vector<Offset> labels;  // label pixels, from the mark's centre
    win::COLORREF labelColour;
    bool kept;
};

class MapPlaces : public MarkerPointsTest, public testing::WithParamInterface<PlaceCase> {};

// Pins (254) are reported 20 left of their centre, and other marks 10 left and 5 above it. For
// example, a 223 at (-100, -300) from A has its centre at (300, 240) and is expected at (290,
// 235).
TEST_P(MapPlaces, PlacesNeedALabelAboveThemAndLieOutsideTheBottomBar) {
    const PlaceCase& c = GetParam();
    sim::Image page = MapPage();
    const win::POINT centre{kMapAnchor.x + c.centre.dx, kMapAnchor.y + c.centre.dy};
    sim::DrawTemplateAt(page, c.id, centre);
    for (const Offset& o : c.labels)
        sim::SetPixel(page, centre.x + o.dx, centre.y + o.dy, c.labelColour);
    PageWindow window(page);
    GameScreen screen;
    ASSERT_TRUE(LocateWithinSweep(screen));
    ASSERT_EQ(screen.Anchor(), ToPoint(kMapAnchor));

    CollectMapMarkers(screen);

    const Point expected =
        c.id == 254 ? Point{centre.x - 20, centre.y} : Point{centre.x - 10, centre.y - 5};
    EXPECT_EQ(g_markerPointsB, c.kept ? std::vector<Point>{expected} : std::vector<Point>{});
}

// The label band is (x-60, y-40)-(x+10, y-35) around the match centre (x, y).
const std::vector<Offset> kThreeLabelPixels = {{0, -38}, {4, -37}, {8, -36}};
// Three corners of the band, top-left, bottom-right and bottom-left. That is exactly the three
// pixels the first case shows are needed.
const std::vector<Offset> kBandCorners = {{-60, -40}, {10, -35}, {-60, -35}};
// The first four lie one pixel beyond the band's left, right, top and bottom edges. The last two
// lie inside the band, so only two pixels count, one short of three.
const std::vector<Offset> kJustOutsideTheBand = {{-61, -38}, {11, -38},  {0, -41},
                                                 {0, -34},   {-20, -38}, {-22, -38}};

// kLabel is F6 F7 F6 in its channels. E7 E8 E7 is 15 below in each and is kept, while E6 E7 E6 is
// 16 below and is not; white is 9 or 8 above. With A at (400, 540), the excluded rectangle is x 30
// to 144 and y 526 to 571. Centres at dx -371 or -255 lie one column outside it, and dy -15 lies
// one row above.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapPlaces,
    testing::Values(
        PlaceCase{
            "TwoLabelPixelsAreTooFew", 223, {-100, -300}, {{-60, -40}, {10, -35}}, kLabel, false},
        PlaceCase{"ThreeAtTheBandsCorners", 223, {-100, -300}, kBandCorners, kLabel, true},
        PlaceCase{
            "PixelsBesideTheBandDoNotCount", 223, {-100, -300}, kJustOutsideTheBand, kLabel, false},
        PlaceCase{"LabelColourWithin15",
                  243,
                  {-100, -300},
                  kBandCorners,
                  win::RGB(0xE7, 0xE8, 0xE7),
                  true},
        PlaceCase{"LabelColour16Away",
                  243,
                  {-100, -300},
                  kBandCorners,
                  win::RGB(0xE6, 0xE7, 0xE6),
                  false},
        PlaceCase{"WhiteIsWithin15", 253, {-100, -300}, kBandCorners, 0x00FFFFFF, true},
        // The excluded rectangle is (A.x-370, A.y-14)-(A.x-256, A.y+31).
        PlaceCase{"TopLeftOfTheBarIsExcluded", 223, {-370, -14}, kThreeLabelPixels, kLabel, false},
        PlaceCase{"RightEdgeOfTheBarIsExcluded", 243, {-256, 8}, kThreeLabelPixels, kLabel, false},
        PlaceCase{"InsideTheBarIsExcluded", 253, {-300, 0}, kThreeLabelPixels, kLabel, false},
        PlaceCase{"LeftOfTheBar", 223, {-371, -14}, kThreeLabelPixels, kLabel, true},
        PlaceCase{"RightOfTheBar", 223, {-255, 0}, kThreeLabelPixels, kLabel, true},
        PlaceCase{"AboveTheBar", 223, {-300, -15}, kThreeLabelPixels, kLabel, true},
        PlaceCase{"PinsInTheBarCount", 254, {-300, 0}, {}, kLabel, true},
        PlaceCase{"PinsNeedNoLabel", 254, {-100, -300}, {}, kLabel, true}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

// --- Guards of the loops ---------------------------------------------------------------------

// Marks whose every pixel the crossing-out colour matches: crossing them out leaves them in place,
// and the loops used to find them again for ever.
TEST_F(MarkerPointsTest, AMarkThatTheCrossingOutCannotHideIsTakenOnce) {
    {
        // Template 177 is replaced by a solid colour, and a box of that colour is drawn 105 left
        // of and 100 below the door anchor. The collector must report it once, 3 below its centre,
        // and then stop.
        SCOPED_TRACE("screen 10, tolerance 35");
        const TemplateOverride solid(177, win::RGB(20, 230, 20));
        const win::POINT anchor{300, 100};
        sim::Image page = sim::MakeImage(900, 700, kGround);
        sim::DrawTemplateAt(page, 176, anchor);
        const win::POINT centre{anchor.x - 105, anchor.y + 100};
        sim::FillBox(page, sim::TemplateBox(centre, 55, 5), win::RGB(20, 230, 20));
        PageWindow window(page);
        GameScreen screen;
        ASSERT_TRUE(LocateWithinSweep(screen));
        CollectDoorMarkers(screen);
        EXPECT_EQ(g_markerPoints, (std::vector<Point>{{centre.x, centre.y + 3}}));
    }
    {
        // The same guard on the map: one solid 223 with its three label pixels must give one
        // point, 10 left of and 5 above its centre.
        SCOPED_TRACE("screen 8, tolerance 105");
        const TemplateOverride solid(223, win::RGB(60, 200, 60));
        // A ground that the new mark does not match.
        sim::Image page = MapPage(win::RGB(200, 40, 200));
        const win::POINT centre{kMapAnchor.x - 100, kMapAnchor.y - 300};
        sim::FillBox(page, sim::TemplateBox(centre, 6, 11), win::RGB(60, 200, 60));
        for (const Offset& o : kThreeLabelPixels)
            sim::SetPixel(page, centre.x + o.dx, centre.y + o.dy, kLabel);
        PageWindow window(page);
        GameScreen screen;
        ASSERT_TRUE(LocateWithinSweep(screen));
        CollectMapMarkers(screen);
        EXPECT_EQ(g_markerPointsB, (std::vector<Point>{{centre.x - 10, centre.y - 5}}));
    }
}

// Pins stand 3 pixels apart in 29 rows of 258, every 17 pixels, all above A.y - 20. Collection
// must stop at CrossOutScan::kMaxMatches. The first point belongs to the top-left pin: left is 18,
// so its centre is (19, 26) and the point is (-1, 26).
TEST_F(MarkerPointsTest, AScreenFullOfMarksEndsTheLoopAtItsLimit) {
    sim::Image page = MapPage();
    // Pins side by side over the map above the bottom bar: thousands of them.
    const int left = kMapAnchor.x - 382;
    for (int top = kMapAnchor.y - 522; top + 16 < kMapAnchor.y - 20; top += 17) {
        for (int x = left; x + 2 <= kMapAnchor.x + 393; x += 3)
            sim::DrawTemplateAt(page, 254, {x + 1, top + 8});
    }
    PageWindow window(page);
    GameScreen screen;
    ASSERT_TRUE(LocateWithinSweep(screen));

    CollectMapMarkers(screen);

    ASSERT_EQ(g_markerPointsB.size(), static_cast<std::size_t>(CrossOutScan::kMaxMatches));
    EXPECT_EQ(g_markerPointsB.front(), (Point{left + 1 - 20, kMapAnchor.y - 522 + 8}));
}

// --- Screen 9 --------------------------------------------------------------------------------

// A state-9 page of the test's own: anchor template 179 at A, the left picture's base place L
// and the right picture Q, both 325 x 598.
constexpr win::POINT kPairAnchor{40, 300};
// Both rectangles are inclusive. The left one spans x 115 to 439 and y 23 to 620, which is 325 x
// 598. The right one spans x 448 to 772 over the same rows.
constexpr Rect kLeft{kPairAnchor.x + 75, kPairAnchor.y - 277, kPairAnchor.x + 399,
                     kPairAnchor.y + 320};
constexpr Rect kRight{kPairAnchor.x + 408, kPairAnchor.y - 277, kPairAnchor.x + 732,
                      kPairAnchor.y + 320};
constexpr int kPictureWidth = 325;
constexpr int kPictureHeight = 598;

// Noise that no shift of itself agrees with, dark enough that white differs from every pixel.
sim::Image Texture() {
    // A fixed seed makes each call give the same picture, so the two pictures agree wherever no
    // spot or shift is added. Each channel stays below 200, so a white spot differs from every
    // pixel.
    sim::Image picture = sim::MakeImage(kPictureWidth, kPictureHeight, 0);
    std::uint32_t state = 12345;
    for (win::COLORREF& p : picture.pixels) {
        state = state * 1664525u + 1013904223u;
        p = win::RGB(static_cast<win::BYTE>((state >> 8) % 200),
                     static_cast<win::BYTE>((state >> 16) % 200),
                     static_cast<win::BYTE>((state >> 24) % 200));
    }
    return picture;
}

struct Spot {
    int x;  // top-left, in picture coordinates
    int y;
    int size;
};

// Keeps the ground page and its own copies of both pictures. The spot methods paint white squares
// into those copies, and Draw composes a fresh page each time without changing them. Only the left
// picture is moved by the shift.
class DifferencePage {
  public:
    explicit DifferencePage(sim::Image left, sim::Image right, win::COLORREF ground = kGround)
        : page_(sim::MakeImage(800, 640, ground)),
          left_(std::move(left)),
          right_(std::move(right)) {}

    // The left picture is drawn `shift` pixels right of its base place.
    DifferencePage& Shift(int shift) {
        shift_ = shift;
        return *this;
    }
    DifferencePage& SpotsLeft(const std::vector<Spot>& spots) {
        for (const Spot& s : spots)
            sim::FillBox(left_, {s.x, s.y, s.x + s.size - 1, s.y + s.size - 1}, kWhite);
        return *this;
    }
    DifferencePage& SpotsRight(const std::vector<Spot>& spots) {
        for (const Spot& s : spots)
            sim::FillBox(right_, {s.x, s.y, s.x + s.size - 1, s.y + s.size - 1}, kWhite);
        return *this;
    }
    sim::Image Draw() const {
        sim::Image page = page_;
        sim::DrawTemplateAt(page, 179, kPairAnchor);
        sim::Blit(page, left_, kLeft.left + shift_, kLeft.top);
        sim::Blit(page, right_, kRight.left, kRight.top);
        return page;
    }

  private:
    sim::Image page_;
    sim::Image left_;
    sim::Image right_;
    int shift_ = 0;
};

class DifferencesTest : public MarkerPointsTest {
  protected:
    // Locates the page's game and finds its differences.
    static std::vector<Point> Differences(const DifferencePage& page,
                                          const PointList& clicked = {}) {
        // The window lives only for this call. Clicked points are set before FindDifferences
        // because the search skips differences near them. The output is seeded to show it gets
        // replaced.
        PageWindow window(page.Draw());
        GameScreen screen;
        EXPECT_TRUE(LocateWithinSweep(screen));
        EXPECT_EQ(screen.Anchor(), ToPoint(kPairAnchor));
        g_clickedPoints = clicked;
        g_differencePoints = {{1, 1}};
        screen.FindDifferences();
        return g_differencePoints;
    }
    // Where a blob found at picture point p of the left picture drawn at `shift` lies.
    static Point InLeft(int x, int y, int shift = 0) {
        // For example, picture point (103, 203) with shift 0 lies at window (218, 226).
        return {kLeft.left + shift + x, kLeft.top + y};
    }
};

TEST_F(DifferencesTest, IdenticalPicturesGiveNoPoint) {
    EXPECT_EQ(Differences(DifferencePage(Texture(), Texture())), std::vector<Point>{});
}

// A 10 x 10 spot at (100, 200) gives one point at (103, 203). That is the centre of a 7 x 7 square
// at the spot's top-left corner, and the rest of the spot gives nothing more.
TEST_F(DifferencesTest, ASpotOfTenPixelsGivesOnePointFromTheFirstSevenPixelSquare) {
    const DifferencePage page = DifferencePage(Texture(), Texture()).SpotsLeft({{100, 200, 10}});
    EXPECT_EQ(Differences(page), std::vector<Point>{InLeft(103, 203)});
}

// Three 3 x 3 spots, with nothing larger present, are each reported 1 past their corner. A 4 x 4
// spot is reported at (32, 302), and the 3 x 3 beside it is then not reported. A spot painted in
// the right picture is reported at the matching point of the left picture.
TEST_F(DifferencesTest, SmallerSquaresAreTriedOnlyWhileNothingIsFound) {
    {
        SCOPED_TRACE("only 3 x 3 spots");
        const DifferencePage page = DifferencePage(Texture(), Texture())
                                        .SpotsLeft({{200, 50, 3}, {30, 300, 3}, {150, 500, 3}});
        EXPECT_EQ(Differences(page),
                  (std::vector<Point>{InLeft(201, 51), InLeft(31, 301), InLeft(151, 501)}));
    }
    {
        SCOPED_TRACE("a 4 x 4 spot and a 3 x 3 one");
        const DifferencePage page =
            DifferencePage(Texture(), Texture()).SpotsLeft({{200, 50, 3}, {30, 300, 4}});
        EXPECT_EQ(Differences(page), std::vector<Point>{InLeft(32, 302)});
    }
    {
        SCOPED_TRACE("a 10 x 10 spot and a 3 x 3 one");
        const DifferencePage page =
            DifferencePage(Texture(), Texture()).SpotsRight({{200, 50, 3}, {30, 300, 10}});
        EXPECT_EQ(Differences(page), std::vector<Point>{InLeft(33, 303)});
    }
}

struct NearCase {
    const char* name;
    int dx;  // the clicked point, from the spot's point
    int dy;
    bool added;
};

class NearClickedPoints : public DifferencesTest, public testing::WithParamInterface<NearCase> {};

// A spot of 7 x 7 pixels: what the smaller squares find of it after its crossing-out lies on
// the same point.
TEST_P(NearClickedPoints, ADifferenceWithinTwentyPixelsOfAClickIsSkipped) {
    const NearCase& c = GetParam();
    const DifferencePage page = DifferencePage(Texture(), Texture()).SpotsLeft({{100, 200, 7}});
    const Point p = InLeft(103, 203);
    const PointList clicked = {{5, 5}, {p.x + c.dx, p.y + c.dy}};
    EXPECT_EQ(Differences(page, clicked), c.added ? std::vector<Point>{p} : std::vector<Point>{});
    EXPECT_EQ(g_clickedPoints, clicked);
}

// The spot is skipped when its squared distance to a click is below 400. At 19 pixels (361) it is
// skipped, and at 20 (400) it is kept. At (13, -15) the squared distance is 169 + 225 = 394, so it
// is skipped; at (12, 16) it is 144 + 256 = 400, so it is kept.
INSTANTIATE_TEST_SUITE_P(
    Distances, NearClickedPoints,
    testing::Values(NearCase{"Nineteen", 19, 0, false}, NearCase{"Twenty", -20, 0, true},
                    NearCase{"SquaredDistance394", 13, -15, false},
                    NearCase{"SquaredDistance400", 12, 16, true}, NearCase{"Same", 0, 0, false}),
    [](const testing::TestParamInfo<NearCase>& info) { return std::string(info.param.name); });

// Sixty 7 x 7 spots stand in a 10-column grid, 30 pixels apart, and come back in raster order. The
// first point is (8, 8), and the last, in row 5 and column 9, is (278, 158). One more spot makes
// the result empty.
TEST_F(DifferencesTest, MoreThanSixtyDifferencesGiveNone) {
    std::vector<Spot> spots;
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 10; ++column)
            spots.push_back({5 + 30 * column, 5 + 30 * row, 7});
    }
    spots.resize(60);
    const std::vector<Point> sixty =
        Differences(DifferencePage(Texture(), Texture()).SpotsLeft(spots));
    ASSERT_EQ(sixty.size(), 60u);
    EXPECT_EQ(sixty.front(), InLeft(8, 8));
    EXPECT_EQ(sixty.back(), InLeft(5 + 30 * 9 + 3, 5 + 30 * 5 + 3));

    spots.push_back({5, 5 + 30 * 6, 7});
    EXPECT_EQ(Differences(DifferencePage(Texture(), Texture()).SpotsLeft(spots)),
              std::vector<Point>{});
}

// The spot is painted in the right picture. For each shift from -1 to 3, it must be reported in
// the left picture displaced by that shift.
TEST_F(DifferencesTest, TheLeftPictureIsAlignedByTheShiftAtWhichMostPixelsAgree) {
    for (int shift : {-1, 0, 1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "shift " << shift);
        const DifferencePage page =
            DifferencePage(Texture(), Texture()).Shift(shift).SpotsRight({{60, 400, 10}});
        EXPECT_EQ(Differences(page), std::vector<Point>{InLeft(63, 403, shift)});
    }
}

// On a plain page every shift agrees as much as any other: the first, -1, is taken.
TEST_F(DifferencesTest, ShiftsThatAgreeEquallyKeepTheEarlierOne) {
    // On plain pictures the spot is reported with shift -1, the first shift tried.
    const sim::Image plain = sim::MakeImage(kPictureWidth, kPictureHeight, kGround);
    const DifferencePage page = DifferencePage(plain, plain).SpotsRight({{60, 400, 10}});
    EXPECT_EQ(Differences(page), std::vector<Point>{InLeft(63, 403, -1)});
}

// On the game's own screen-9 scene, with the left picture shifted by 0 or by 2, there must be as
// many points as differences. No difference's left box, converted to window coordinates, may hold
// two points.
TEST_F(DifferencesTest, TheGamesDifferencesGiveOnePointEach) {
    for (int shift : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "left picture shifted " << shift);
        sim::Scene scene = MakeScene(9);
        scene.leftShift = shift;
        LocatedGame shown(scene);
        ASSERT_TRUE(shown.located());

        shown.screen().FindDifferences();

        const std::vector<sim::Difference>& differences = shown.game().Differences();
        ASSERT_EQ(g_differencePoints.size(), differences.size());
        std::vector<bool> hit(differences.size(), false);
        for (const Point& p : g_differencePoints) {
            for (std::size_t i = 0; i < differences.size(); ++i) {
                const sim::Box& box = differences[i].left;
                const Point topLeft = shown.InWindow({box.left, box.top});
                const Point bottomRight = shown.InWindow({box.right, box.bottom});
                if (PointInRect({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}, p.x, p.y)) {
                    EXPECT_FALSE(hit[i]) << "two points in difference " << i;
                    hit[i] = true;
                }
            }
        }
        // Equal counts above plus one hit per box mean each difference got exactly one point.
        EXPECT_EQ(std::count(hit.begin(), hit.end(), true), static_cast<long>(differences.size()));
    }
}

}  // namespace
