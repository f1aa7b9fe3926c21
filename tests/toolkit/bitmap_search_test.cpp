/*
 * Checks template, fuzzy and colour searches, colour counts, thresholding, difference images and
 * BMP saving against pictures with known pixels. Bitmaps come from Picture objects through
 * BitmapOf; window searches use a PictureWindow whose snapshot UseSnapshotOf installs. The fixture
 * page holds the template pasted exactly at (30,12) and a red-shifted copy at (8,20). The expected
 * points are each match's corner plus the centre offset (3,2) of a 7 by 4 template.
 */
#include <filesystem>
#include <map>

#include "support/colours.h"
#include "tests/toolkit/bmp_reader.h"
#include "tests/toolkit/desktop_fixture.h"
#include "toolkit/color_search.h"
#include "toolkit/gdi_handles.h"
#include "toolkit/pixel_ops.h"
#include "toolkit/template_search.h"

namespace {

// The only id served; kTemplateId + 1 stands for a resource that does not exist.
constexpr win::WORD kTemplateId = 901;

// Serves the resource templates of a test by id.
void ServeTemplates(std::map<int, Picture> templates) {
    // The map is captured by value so it outlives this call; unknown ids report failure.
    desktop::SetBitmapProvider([templates](int id, desktop::BitmapPixels& out) {
        const auto found = templates.find(id);
        if (found == templates.end()) return false;
        out.width = found->second.width;
        out.height = found->second.height;
        out.pixels = found->second.pixels;
        return true;
    });
}

class BitmapSearch : public DesktopTest {
  protected:
    void SetUp() override {
        DesktopTest::SetUp();
        page_.Paste(templ_, 30, 12);
        // Without the reset the page's shifted copy would be pasted with the unshifted pixels.
        shifted_ = templ_;
        for (win::COLORREF& c : shifted_.pixels)
            c += 0x00000019;  // red + 25
        page_.Paste(shifted_, 8, 20);
    }

    Picture page_{60, 40, kGrey};
    Picture templ_ = Pattern(7, 4);
    Picture shifted_ = templ_;
};

TEST_F(BitmapSearch, MatchTemplateHonoursTheTolerance) {
    const BitmapHandle page(BitmapOf(page_));
    const BitmapHandle templ(BitmapOf(shifted_));
    Point point{-1, -1};
    // Only the shifted copy matches exactly: (8,20) plus (3,2) gives (11,22).
    EXPECT_TRUE(MatchTemplate(page.get(), templ.get(), point));
    EXPECT_EQ(point, (Point{11, 22}));
    {
        const MatchToleranceScope tolerance(25);
        const BitmapHandle exact(BitmapOf(templ_));
        // Tolerance 25 lets the exact template match both copies, at (33,14) and (11,22); the
        // smaller y is expected.
        EXPECT_TRUE(FindTemplateInBitmap(page.get(), exact.get(), point));
        EXPECT_EQ(point, (Point{33, 14})) << "the higher row wins";
    }
    point = {-5, -5};
    // A failed search leaves the point as it was, so (-5,-5) survives both null calls.
    EXPECT_FALSE(MatchTemplate(page.get(), nullptr, point));
    EXPECT_FALSE(MatchTemplate(nullptr, templ.get(), point));
    EXPECT_EQ(point, (Point{-5, -5}));
}

TEST_F(BitmapSearch, FuzzySearchAllowsAPercentageOfPixels) {
    Picture spoilt = templ_;  // 28 pixels: 10 % allows 2
    spoilt.pixels[3] = spoilt.pixels[9] = 0;
    Picture page(30, 20, kGrey);
    page.Paste(spoilt, 10, 10);
    const BitmapHandle pageBitmap(BitmapOf(page));
    const BitmapHandle templ(BitmapOf(templ_));
    Point point{-1, -1};
    // An allowance of 7 % of 28 pixels stays below the 2 spoilt pixels; 10 % covers them, and the
    // match is (10,10) plus (3,2).
    EXPECT_FALSE(MatchTemplateFuzzy(pageBitmap.get(), templ.get(), point, 7));
    EXPECT_TRUE(MatchTemplateFuzzy(pageBitmap.get(), templ.get(), point, 10));
    EXPECT_EQ(point, (Point{13, 12}));
    EXPECT_TRUE(MatchTemplateFuzzy(pageBitmap.get(), templ.get(), point, 100));
    // At 100 % every position matches, so the first one, (0,0) plus the centre, is expected.
    EXPECT_EQ(point, (Point{3, 2})) << "everything may differ: the first position";
    // A negative percentage never matches, while the largest int matches like 100 %.
    EXPECT_FALSE(MatchTemplateFuzzy(pageBitmap.get(), templ.get(), point, -5));
    EXPECT_TRUE(MatchTemplateFuzzy(pageBitmap.get(), templ.get(), point, 2147483647));
}

// 58 % of 50 pixels is 28.999999999999996 in double precision, 29 once rounded to single
// precision: the allowance is 29 pixels.
TEST_F(BitmapSearch, AllowanceIsRoundedThroughSinglePrecision) {
    const Picture templ = Pattern(5, 10);
    const BitmapHandle pattern(BitmapOf(templ));
    for (const int differing : {29, 30}) {
        Picture copy = templ;
        for (int i = 0; i < differing; ++i)
            copy.pixels[i] ^= 0x00FFFFFF;
        const BitmapHandle page(BitmapOf(copy));
        Point point{-1, -1};
        // 50 pixels: 29 differing fits the allowance, 30 does not.
        EXPECT_EQ(MatchTemplateFuzzy(page.get(), pattern.get(), point, 58), differing == 29)
            << differing << " differing";
    }
}

TEST_F(BitmapSearch, MonochromeBitmapsAreComparedExactly) {
    // Rows of 16 bits: top row white, black, white; bottom row black, white, black.
    const unsigned char bits[4] = {0xA0, 0x00, 0x40, 0x00};
    const BitmapHandle mono(win::CreateBitmap(3, 2, 1, 1, bits));
    const BitmapHandle nearWhite(BitmapOf(Picture(1, 1, 0x00FEFEFE)));
    const BitmapHandle white(BitmapOf(Picture(1, 1, 0x00FFFFFF)));
    // The high tolerance shows that monochrome bitmaps ignore it: near white is not found even at
    // fuzzy 100 %.
    const MatchToleranceScope tolerance(100);
    Point point{-1, -1};
    EXPECT_FALSE(MatchTemplate(mono.get(), nearWhite.get(), point));
    EXPECT_FALSE(MatchTemplateFuzzy(mono.get(), nearWhite.get(), point, 100));
    EXPECT_TRUE(MatchTemplate(mono.get(), white.get(), point));
    EXPECT_EQ(point, (Point{0, 0}));
    // The three white pixels lie within 1 of near white: two on the top row, one in the middle of
    // the bottom row.
    EXPECT_EQ(CountColorPixels(mono.get(), 0x00FEFEFE, 1), 3) << "the counters keep tolerance";
}

TEST_F(BitmapSearch, WindowSearchesGiveWindowCoordinates) {
    PictureWindow window(300, 200, page_);
    const BitmapHandle snapshot = UseSnapshotOf(window.handle());
    ServeTemplates({{kTemplateId, templ_}});

    // The shifted copy, at x 8 to 14, lies left of this area, so only the exact copy at (30,12)
    // can be found.
    const Rect area{20, 5, 50, 30};
    Point point{-1, -1};
    const BitmapHandle templ(BitmapOf(templ_));
    EXPECT_TRUE(FindTemplateInWindow(window.handle(), templ.get(), point, area, false, false));
    EXPECT_EQ(point, (Point{33, 14}));
    point = {-1, -1};
    EXPECT_TRUE(FindResourceInWindow(window.handle(), kTemplateId, point, area, false, false));
    EXPECT_EQ(point, (Point{33, 14}));
    point = {-1, -1};
    EXPECT_TRUE(
        FindResourceInWindowFuzzy(window.handle(), kTemplateId, point, area, false, false, 5));
    EXPECT_EQ(point, (Point{33, 14}));
    point = {-1, -1};
    EXPECT_TRUE(
        FindTemplateInWindowFuzzy(window.handle(), templ.get(), point, area, false, false, 0));
    EXPECT_EQ(point, (Point{33, 14}));
    point = {-1, -1};
    EXPECT_TRUE(FindResourceInBitmap(snapshot.get(), kTemplateId, point));
    EXPECT_EQ(point, (Point{33, 14}));

    point = {-2, -2};
    EXPECT_FALSE(FindResourceInWindow(window.handle(), kTemplateId + 1, point, area, false, false));
    EXPECT_FALSE(FindResourceInBitmap(snapshot.get(), kTemplateId + 1, point));
    // From x 31 the template's left column is cut off, so the search fails and the point keeps
    // (-2,-2).
    EXPECT_FALSE(
        FindResourceInWindow(window.handle(), kTemplateId, point, {31, 0, 59, 39}, false, false));
    EXPECT_EQ(point, (Point{-2, -2}));

    // Clearing the snapshot leaves the window search with no pixels to read.
    g_windowSnapshot = nullptr;
    EXPECT_FALSE(FindResourceInWindow(window.handle(), kTemplateId, point, area, false, false))
        << "no snapshot, no pixels";
}

TEST_F(BitmapSearch, OutlinesGoToTheWindowNotTheSearch) {
    PictureWindow window(300, 200, page_);
    const BitmapHandle snapshot = UseSnapshotOf(window.handle());
    const BitmapHandle templ(BitmapOf(templ_));
    Point point;
    EXPECT_TRUE(
        FindTemplateInWindow(window.handle(), templ.get(), point, {20, 5, 50, 30}, true, true));
    const win::HDC dc = win::GetWindowDC(window.handle());
    EXPECT_EQ(win::GetPixel(dc, 20, 5), 0x0000FF00u);           // search rectangle, green
    // Red at (30,12) and (36,16), the match point minus and plus the template's centre offset.
    EXPECT_EQ(win::GetPixel(dc, 33 - 3, 14 - 2), 0x000000FFu);  // match, red
    EXPECT_EQ(win::GetPixel(dc, 33 + 3, 14 + 2), 0x000000FFu);
    win::ReleaseDC(window.handle(), dc);
    const win::DWORD plain = HashWindowRect(window.handle(), {0, 0, 5, 5}, false);
    // The hash is the same with or without the outline, which is drawn on the window afterwards.
    EXPECT_EQ(HashWindowRect(window.handle(), {0, 0, 5, 5}, true), plain);
    const win::HDC after = win::GetWindowDC(window.handle());
    EXPECT_EQ(win::GetPixel(after, 5, 5), 0x0000FF00u) << "outlined on the window";
    win::ReleaseDC(window.handle(), after);
}

TEST_F(BitmapSearch, ColourSearchAndCountsOnBitmaps) {
    Picture picture(12, 10, 0);
    // Three near-white pixels on black: 117 of the 120 pixels stay black.
    picture.at(5, 9) = picture.at(5, 2) = picture.at(8, 1) = 0x00FEFEFE;
    const BitmapHandle bitmap(BitmapOf(picture));
    Point point;
    // With both flags 0, (5,2) is expected before (8,1), although (8,1) lies on a higher row; with
    // both set to 1, (5,9).
    EXPECT_TRUE(FindColorInBitmap(bitmap.get(), 0x00FEFEFE, point, 0, 0));
    EXPECT_EQ(point, (Point{5, 2}));
    EXPECT_TRUE(FindColorInBitmap(bitmap.get(), 0x00FEFEFE, point, 1, 1));
    EXPECT_EQ(point, (Point{5, 9}));
    EXPECT_FALSE(FindColorInBitmap(bitmap.get(), 0x00FFFFFF, point, 0, 0));
    {
        const MatchToleranceScope tolerance(1);
        // The area reaches outside the bitmap, and near white within tolerance 1 of white is found
        // at (8,1).
        EXPECT_TRUE(FindColorExtreme(bitmap.get(), 0x00FFFFFF, point, {-4, -4, 8, 5}, 0, 1, true));
        EXPECT_EQ(point, (Point{8, 1}));
    }
    EXPECT_FALSE(FindColorExtreme(nullptr, 0, point, {0, 0, 5, 5}, 0, 0, true));
    // Unlike the template searches, a failed extreme search resets the point to (-1,-1).
    EXPECT_EQ(point, (Point{-1, -1}));

    EXPECT_EQ(CountColorPixels(bitmap.get(), 0, 0), 117);
    EXPECT_EQ(CountColorPixels(bitmap.get(), 0x00FFFFFF, 1), 3);
    EXPECT_EQ(CountColorPixels(nullptr, 0, 255), 0);
    // Rectangles are inclusive: x 5 to 8 and y 1 to 9 hold all three near-white pixels.
    EXPECT_EQ(CountColorInBitmapRect(bitmap.get(), 0x00FEFEFE, {5, 1, 8, 9}, 0), 3);
    // Inclusive x 10 to 14 and y 8 to 12 make 25 pixels, all counted as black, including the 21
    // outside the bitmap.
    EXPECT_EQ(CountColorInBitmapRect(bitmap.get(), 0, {10, 8, 14, 12}, 0), 25)
        << "black outside the bitmap";
    EXPECT_EQ(CountColorInBitmapRect(nullptr, 0, {0, 0, 1, 1}, 0), 0);
}

// The counters take their tolerance as an argument; the searches' tolerance does not reach them.
TEST_F(BitmapSearch, CountersIgnoreTheSearchTolerance) {
    Picture picture(6, 4, 0x00FEFEFE);
    picture.at(2, 1) = 0x00FFFFFF;
    const BitmapHandle bitmap(BitmapOf(picture));
    PictureWindow window(300, 200, picture);
    const BitmapHandle snapshot = UseSnapshotOf(window.handle());
    const MatchToleranceScope searchTolerance(50);
    EXPECT_EQ(CountColorPixels(bitmap.get(), 0x00FFFFFF, 0), 1);
    // Tolerance 1 counts all 24 pixels of the 6 by 4 picture, since near white lies within 1 of
    // white.
    EXPECT_EQ(CountColorPixels(bitmap.get(), 0x00FFFFFF, 1), 24);
    EXPECT_EQ(CountColorInBitmapRect(bitmap.get(), 0x00FFFFFF, {0, 0, 5, 3}, 0), 1);
    EXPECT_EQ(CountColorInWindowRect(window.handle(), 0x00FFFFFF, {0, 0, 5, 3}, 0), 1);
    EXPECT_EQ(CountColorInWindowRect(window.handle(), 0x00FFFFFF, {0, 0, 5, 3}, 1), 24);
}

TEST_F(BitmapSearch, ThresholdReplacesItsInputWhenAskedTo) {
    Picture picture(4, 3, win::RGB(100, 100, 100));
    picture.at(0, 0) = win::RGB(125, 100, 100);
    picture.at(3, 2) = win::RGB(126, 100, 100);
    win::HBITMAP bitmap = BitmapOf(picture);
    const int bitmapsBefore = desktop::Live().bitmaps;
    // Passing the same handle as input and output replaces the input, which the unchanged count of
    // live bitmaps shows was deleted.
    EXPECT_TRUE(ThresholdToColor(bitmap, win::RGB(100, 100, 100), 0x00FFFFFF, bitmap, 25));
    EXPECT_EQ(desktop::Live().bitmaps, bitmapsBefore) << "the input was deleted";
    const Picture read = PixelsOf(bitmap);
    // Red 25 away from the grey is within tolerance and reads back grey; 26 away reads back white.
    EXPECT_EQ(read.at(0, 0), win::RGB(100, 100, 100));
    EXPECT_EQ(read.at(3, 2), 0x00FFFFFFu);

    win::HBITMAP out = nullptr;
    // Colour 1 matches no pixel, so the call returns false, yet it still outputs a bitmap whose 12
    // pixels are all white.
    EXPECT_FALSE(ThresholdToColor(bitmap, 0x00000001, 0x00FFFFFF, out, 0));
    EXPECT_EQ(CountColorPixels(out, 0x00FFFFFF, 0), 12);
    win::DeleteObject(out);
    win::DeleteObject(bitmap);

    out = reinterpret_cast<win::HBITMAP>(1);
    // A null input sets the output handle to null.
    EXPECT_FALSE(ThresholdToColor(nullptr, 0, 0, out, 0));
    EXPECT_EQ(out, nullptr);
}

TEST_F(BitmapSearch, DifferenceImageIsBlackWhereThePicturesAgree) {
    Picture left = Pattern(6, 4);
    Picture right = left;
    right.at(1, 1) += 0x00001A00;  // green + 26
    right.at(4, 2) += 0x00190000;  // blue + 25
    const BitmapHandle a(BitmapOf(left));
    const BitmapHandle b(BitmapOf(right));
    win::HBITMAP difference = nullptr;
    // Green 26 apart exceeds tolerance 25; blue 25 apart does not, so only (1,1) should differ.
    ASSERT_TRUE(DifferenceImage(a.get(), b.get(), difference, 25, 0, 0));
    win::HBITMAP mask = nullptr;
    // This turns the difference into a mask where only the differing pixel reads white.
    EXPECT_TRUE(ThresholdToColor(difference, 0, 0x00FFFFFF, mask, 0));
    win::DeleteObject(difference);
    const Picture read = PixelsOf(mask);
    win::DeleteObject(mask);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(read.at(x, y), x == 1 && y == 1 ? 0x00FFFFFFu : 0u) << x << "," << y;

    win::HBITMAP out = reinterpret_cast<win::HBITMAP>(1);
    // With either input null the output handle is set to null.
    EXPECT_FALSE(DifferenceImage(nullptr, b.get(), out, 0, 0, 0));
    EXPECT_EQ(out, nullptr);
    EXPECT_FALSE(DifferenceImage(a.get(), nullptr, out, 0, 0, 0));
    EXPECT_EQ(out, nullptr);
}

TEST_F(BitmapSearch, SaveBitmapAsBmpWritesWhatTheBitmapHolds) {
    const auto path = std::filesystem::temp_directory_path() / "toolkit_save_bitmap_test.bmp";
    const Picture picture = Pattern(7, 3);
    const BitmapHandle bitmap(BitmapOf(picture));
    ASSERT_TRUE(SaveBitmapAsBmp(bitmap.get(), path.c_str()));
    const auto bmp = DecodeBmp(ReadFileBytes(path.string()));
    // Removed before the checks so a failed assertion leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(bmp.has_value());
    EXPECT_EQ(bmp->pixels, picture.pixels);
    // A null bitmap must not create the file.
    EXPECT_FALSE(SaveBitmapAsBmp(nullptr, path.c_str()));
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
