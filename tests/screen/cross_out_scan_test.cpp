// The resumed searches of CrossOutScan against the loop they replace: every search from the top
// of a bitmap crossed out with the search pen. Crossing-outs change pixels above and left of the
// positions still to be searched, so the fixtures pack matches tightly and let them overlap.
#include "screen/cross_out_scan.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "leak_checked_fixture.h"
#include "page_window.h"
#include "resources/bitmap_registry.h"
#include "sim/image.h"
#include "support/geometry_print.h"
#include "toolkit/capture.h"
#include "toolkit/color_search.h"
#include "toolkit/dib_image.h"
#include "toolkit/gdi_handles.h"
#include "toolkit/image_search.h"
#include "toolkit/template_search.h"

namespace {

// The loop as written before resuming: each search from the top of the bitmap, the match crossed
// out with OutlineInBitmap, stopped by the same guards.
class RestartingScan {
  public:
    RestartingScan(win::HBITMAP work, std::vector<win::WORD> ids, int tolerance, int halfWidth)
        : work_(work), ids_(std::move(ids)), tolerance_(tolerance), halfWidth_(halfWidth) {}

    bool Next(Point& centre) {
        if (matches_ >= CrossOutScan::kMaxMatches) return false;
        const MatchToleranceScope tolerance(tolerance_);
        for (std::size_t i = 0; i < ids_.size(); ++i) {
            Point p;
            if (!FindResourceInBitmap(work_, ids_[i], p)) continue;
            if (static_cast<int>(i) == last_ && p == lastCentre_) return false;
            last_ = static_cast<int>(i);
            lastCentre_ = p;
            ++matches_;
            OutlineInBitmap(work_, p.x - halfWidth_, p.y - halfWidth_, p.x + halfWidth_,
                            p.y + halfWidth_);
            centre = p;
            return true;
        }
        return false;
    }

  private:
    win::HBITMAP work_;
    std::vector<win::WORD> ids_;
    int tolerance_;
    int halfWidth_;
    int matches_ = 0;
    int last_ = -1;
    Point lastCentre_;
};

struct Pass {
    std::vector<win::WORD> ids;
    int tolerance;
    int halfWidth;
};

const std::vector<Pass> kMarkerPasses = {{{223, 243, 253}, 105, 1}, {{254}, 5, 1}};
const std::vector<Pass> kBlobPasses = {
    {{235}, 0, 3}, {{236}, 0, 2}, {{237}, 0, 2}, {{238}, 0, 1}, {{239}, 0, 1}};

win::COLORREF RandomColour(std::mt19937& random) {
    return random() & 0x00FFFFFF;
}

// The template as the program loads it.
sim::Image TemplatePicture(win::WORD id) {
    const BitmapHandle bitmap(LoadTemplateBitmap(id));
    DibImage dib;
    dib.CreateFromHBITMAP(bitmap.get());
    sim::Image picture = sim::MakeImage(dib.GetWidth(), dib.GetHeight(), 0);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const win::RGBQUAD q = dib.GetPixelColor(x, picture.height - 1 - y, false);
            sim::SetPixel(picture, x, y, win::RGB(q.rgbRed, q.rgbGreen, q.rgbBlue));
        }
    }
    return picture;
}

// Draws the template centred on c with every channel moved towards the middle by up to `slack`,
// so that it still matches at a tolerance of `slack`.
void DrawWorn(sim::Image& picture, win::WORD id, win::POINT c, int slack, std::mt19937& random) {
    const sim::Image templ = TemplatePicture(id);
    std::uniform_int_distribution<int> wear(0, slack);
    auto worn = [&](int v) { return v < 128 ? v + wear(random) : v - wear(random); };
    for (int y = 0; y < templ.height; ++y) {
        for (int x = 0; x < templ.width; ++x) {
            const win::COLORREF t = sim::PixelAt(templ, x, y);
            sim::SetPixel(picture, c.x - templ.width / 2 + x, c.y - templ.height / 2 + y,
                          win::RGB(static_cast<win::BYTE>(worn(win::GetRValue(t))),
                                   static_cast<win::BYTE>(worn(win::GetGValue(t))),
                                   static_cast<win::BYTE>(worn(win::GetBValue(t)))));
        }
    }
}

// Noise with some label-coloured pixels, a row of marks side by side, and many more thrown on
// top of each other.
sim::Image CrowdedMarks(std::mt19937& random, const std::vector<win::WORD>& ids, int slack) {
    sim::Image picture = sim::MakeImage(160, 120, 0);
    for (win::COLORREF& p : picture.pixels)
        p = random() % 8 == 0 ? 0x00F0F2F4 : RandomColour(random);
    for (int x = 3; x < 160; x += 6)
        DrawWorn(picture, ids[0], {x, 10}, slack, random);
    std::uniform_int_distribution<int> across(-3, 162);
    std::uniform_int_distribution<int> down(-5, 124);
    std::uniform_int_distribution<std::size_t> which(0, ids.size() - 1);
    for (int i = 0; i < 80; ++i)
        DrawWorn(picture, ids[which(random)], {across(random), down(random)}, slack, random);
    return picture;
}

// White rectangles of 1 to 16 pixels a side on black, overlapping: a difference mask.
sim::Image CrowdedBlobs(std::mt19937& random) {
    sim::Image picture = sim::MakeImage(160, 160, 0);
    std::uniform_int_distribution<int> place(-4, 160);
    std::uniform_int_distribution<int> side(1, 16);
    for (int i = 0; i < 60; ++i) {
        const int x = place(random);
        const int y = place(random);
        sim::FillBox(picture, {x, y, x + side(random) - 1, y + side(random) - 1}, 0x00FFFFFF);
    }
    return picture;
}

class CrossOutScanTest : public LeakCheckedScreenTest {
  protected:
    // Runs the passes one after the other over one working copy, as the reader does, and the
    // same passes restarting from the top over a bitmap of the same picture. Both must find the
    // same matches in the same order and leave the same pixels. Returns the matches found.
    static std::size_t ExpectSameAsRestarting(const sim::Image& picture,
                                              const std::vector<Pass>& passes,
                                              std::mt19937& random) {
        const BitmapHandle source(BitmapOfPage(picture));
        const BitmapHandle restarted(BitmapOfPage(picture));
        DibImage copy;
        EXPECT_TRUE(copy.CreateFromHBITMAP(source.get()));
        std::size_t total = 0;
        for (const Pass& pass : passes) {
            std::vector<Point> resumedMatches;
            std::vector<Point> restartedMatches;
            Point m;
            CrossOutScan resumed(copy, pass.ids, pass.tolerance, pass.halfWidth);
            while (resumed.Next(m))
                resumedMatches.push_back(m);
            RestartingScan plain(restarted.get(), pass.ids, pass.tolerance, pass.halfWidth);
            while (plain.Next(m))
                restartedMatches.push_back(m);
            EXPECT_EQ(resumedMatches, restartedMatches) << "pass of template " << pass.ids[0];
            total += resumedMatches.size();
        }
        const Rect whole{0, 0, picture.width - 1, picture.height - 1};
        EXPECT_EQ(CountColorInImage(copy, kCrossOutColour, 0, whole),
                  CountColorInBitmapRect(restarted.get(), kCrossOutColour, whole, 0));
        // Rectangles reaching beyond the picture count what a crop of the bitmap would.
        std::uniform_int_distribution<int> corner(-60, picture.width);
        for (int i = 0; i < 20; ++i) {
            const int x = corner(random);
            const int y = corner(random);
            const Rect band{x, y, x + 70, y + 5};
            EXPECT_EQ(CountColorInImage(copy, 0x00F6F7F6, 15, band),
                      CountColorInBitmapRect(restarted.get(), 0x00F6F7F6, band, 15));
        }
        return total;
    }

    // Serves template `id` as a block of one colour with one pixel of another.
    static void ReplaceTemplate(int id, win::COLORREF colour, Point odd, win::COLORREF oddColour) {
        desktop::SetBitmapProvider([=](int wanted, desktop::BitmapPixels& out) {
            if (!resources::DrawBitmap(wanted, out)) return false;
            if (wanted != id) return true;
            std::fill(out.pixels.begin(), out.pixels.end(), colour);
            out.pixels[static_cast<std::size_t>(odd.y) * out.width + odd.x] = oddColour;
            return true;
        });
    }
};

// Greenish enough to match the crossing-out at tolerance 105, and a colour that does not.
constexpr win::COLORREF kGreenish = win::RGB(30, 220, 30);
constexpr win::COLORREF kMagenta = win::RGB(255, 0, 255);
// Where template 223 (6 x 11, centre (3, 5)) meets the top-left corner of its crossing-out.
constexpr Point kRingCorner{2, 4};

TEST_F(CrossOutScanTest, ResumedMarkerSearchesFindWhatRestartedOnesFind) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        const sim::Image marks = CrowdedMarks(random, {223, 243, 253, 254}, 100);
        EXPECT_GT(ExpectSameAsRestarting(marks, kMarkerPasses, random), 20u);
        const sim::Image pins = CrowdedMarks(random, {254}, 5);
        EXPECT_GT(ExpectSameAsRestarting(pins, kMarkerPasses, random), 20u);
    }
}

TEST_F(CrossOutScanTest, ResumedBlobSearchesFindWhatRestartedOnesFind) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        EXPECT_GT(ExpectSameAsRestarting(CrowdedBlobs(random), kBlobPasses, random), 20u);
    }
}

// A template that the crossing-out colour matches can be made to match again by a crossing-out,
// also before the place just crossed out, so it is searched from the top every time.
TEST_F(CrossOutScanTest, ACrossingOutThatCompletesAnEarlierMatchIsFollowed) {
    ReplaceTemplate(223, kGreenish, kRingCorner, kMagenta);
    sim::Image picture = sim::MakeImage(60, 40, win::RGB(200, 40, 200));
    std::mt19937 random(1);
    // P is drawn over the right half of Q, which fails only where P's magenta corner lies. The
    // crossing-out of P turns that pixel green, and then Q, left of P on the same row, matches.
    const win::POINT p{20, 20};
    const win::POINT q{p.x - 3, p.y};
    DrawWorn(picture, 223, q, 0, random);
    DrawWorn(picture, 223, p, 0, random);
    EXPECT_EQ(ExpectSameAsRestarting(picture, {{{223}, 105, 1}}, random), 2u);

    for (unsigned seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const sim::Image marks = CrowdedMarks(random, {223, 243}, 60);
        EXPECT_GT(ExpectSameAsRestarting(marks, kMarkerPasses, random), 10u);
    }
}

TEST_F(CrossOutScanTest, AMatchThatTheCrossingOutLeavesInPlaceEndsTheLoop) {
    ReplaceTemplate(223, kGreenish, kRingCorner, kGreenish);
    sim::Image picture = sim::MakeImage(60, 40, win::RGB(200, 40, 200));
    std::mt19937 random(1);
    DrawWorn(picture, 223, {20, 20}, 0, random);
    EXPECT_EQ(ExpectSameAsRestarting(picture, {{{223, 243}, 105, 1}}, random), 1u);
}

TEST_F(CrossOutScanTest, UnreadableBitmapsFindNothing) {
    DibImage none;
    CrossOutScan scan(none, {223}, 105, 1);
    Point m;
    EXPECT_FALSE(scan.Next(m));
    EXPECT_EQ(CountColorInImage(none, 0, 255, {0, 0, 10, 10}), 0);
}

}  // namespace
