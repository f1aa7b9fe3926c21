// The rules of one analysed tick around the screens: when nothing is read, the picture name and
// its lookups, the magnifier and the hint bitmaps.
#include <array>

#include "analysis_fixture.h"
#include "screen/hint_state.h"
#include "screen/screen_regions.h"
#include "sim/dib_paint.h"
#include "support/geometry_print.h"
#include "toolkit/capture.h"
#include "toolkit/dib_image.h"
#include "toolkit/image_search.h"

namespace {

using sim::Game;
using sim::Scene;

const FlagString kBlank(kFlagCount, '.');

// The hidden-object and spot-the-difference pictures of the default flow's first round.
Scene ObjectScene() {
    return Game::DefaultRound(1)[3];
}
Scene DifferenceScene() {
    return Game::DefaultRound(1)[5];
}

win::DWORD ProgramHash(const sim::Image& image) {
    DibImage dib;
    dib.Create(image.width, image.height, 24, kImageTypeBmp);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            dib.SetPixelColor(x, image.height - 1 - y, sim::PixelAt(image, x, y));
        }
    }
    win::DWORD hash = 0;
    HashImage(dib, hash);
    return hash;
}

// The image with the last four bytes that the hash reads (the red of the last pixel but one,
// then blue, green and red of the last pixel) chosen so that the program's hash of it is the
// target. The hash is affine in those 32 bits over GF(2): their effects are measured one by one
// and the linear system is solved.
sim::Image WithHash(sim::Image image, win::DWORD target) {
    const size_t last = image.pixels.size() - 1;
    const auto setBits = [&](win::DWORD bits) {
        image.pixels[last - 1] = (image.pixels[last - 1] & 0xFFFF00) | (bits & 0xFF);
        image.pixels[last] =
            ((bits >> 24) & 0xFF) | (((bits >> 16) & 0xFF) << 8) | (((bits >> 8) & 0xFF) << 16);
    };
    setBits(0);
    const win::DWORD base = ProgramHash(image);
    std::array<win::DWORD, 32> pivotEffect{};
    std::array<win::DWORD, 32> pivotBits{};
    for (int j = 0; j < 32; ++j) {
        setBits(1u << j);
        win::DWORD effect = ProgramHash(image) ^ base;
        win::DWORD bits = 1u << j;
        for (int b = 31; b >= 0 && effect != 0; --b) {
            if ((effect >> b & 1) == 0) continue;
            if (pivotEffect[b] == 0) {
                pivotEffect[b] = effect;
                pivotBits[b] = bits;
                break;
            }
            effect ^= pivotEffect[b];
            bits ^= pivotBits[b];
        }
    }
    win::DWORD rest = target ^ base;
    win::DWORD bits = 0;
    for (int b = 31; b >= 0; --b) {
        if ((rest >> b & 1) != 0 && pivotEffect[b] != 0) {
            rest ^= pivotEffect[b];
            bits ^= pivotBits[b];
        }
    }
    EXPECT_EQ(rest, 0u);
    setBits(bits);
    EXPECT_EQ(ProgramHash(image), target);
    return image;
}

class AnalyzeTest : public AnalysisTest {
  protected:
    // Paints over a box of the page, as the game would until it repaints.
    void PaintOnPage(const sim::Box& box, const sim::Image& pixels) {
        const win::HDC dc = win::GetDC(browser_->Page());
        sim::PaintImage(dc, box.left, box.top, pixels);
        win::ReleaseDC(browser_->Page(), dc);
    }
    static sim::Image Crop(const sim::Image& page, const sim::Box& box) {
        sim::Image out = sim::MakeImage(box.Width(), box.Height(), 0);
        sim::CopyRegion(out, 0, 0, page, box);
        return out;
    }
    // The hash text of a picture as the shipped "mps.txt" lists it.
    static std::string ShippedHash(const std::string& picture) {
        const std::string names = ShippedFile("mps.txt");
        const size_t at = names.find(picture + ":");
        if (at == std::string::npos) return {};
        return names.substr(at + picture.size() + 1, 10);
    }
};

TEST_F(AnalyzeTest, NothingIsSearchedBeforeTheQuestionsAreLoaded) {
    Show({MakeScene(13)});
    g_screenState = 5;
    for (int tick = 0; tick < kTicksToLocate; ++tick)
        EXPECT_EQ(Tick(), kBlank);
    EXPECT_EQ(g_screenState, 5);
    EXPECT_EQ(screen_.GameWindow(), nullptr);
    EXPECT_EQ(g_windowSnapshot, nullptr);
    EXPECT_TRUE(g_flagString.empty());
}

TEST_F(AnalyzeTest, WhileThePrimaryButtonIsHeldTheLastStringIsReturnedAndNothingRead) {
    LoadKnowledge("q:spotdiff\n(1,1)\n", "");
    Show({MakeScene(13), MakeScene(2)});
    const FlagString located = TickUntilLocated();
    ASSERT_EQ(located[0], 'X');
    g_currentPicture = "kept";
    desktop::HoldUserKey(win::VK_LBUTTON, true);
    GoTo(1);
    EXPECT_EQ(Tick(), located);
    EXPECT_EQ(g_screenState, 0);
    EXPECT_EQ(g_currentPicture, "kept");
    desktop::HoldUserKey(win::VK_LBUTTON, false);
    EXPECT_EQ(TickUntilLocated()[10], 'X');
    EXPECT_EQ(g_currentPicture, "unknown");
}

TEST_F(AnalyzeTest, AnUnhashablePictureWithoutANameEndsTheTick) {
    LoadShippedKnowledge();
    Show({ObjectScene()});
    const Game& game = browser_->GetGame();
    const sim::Box hashed =
        sim::Around(game.Anchor(), kObjectHashRegion.left, kObjectHashRegion.top,
                    kObjectHashRegion.right, kObjectHashRegion.bottom);
    PaintOnPage(hashed, WithHash(Crop(game.Render(), hashed), 0xFFFFFFFF));
    g_screenKeys = {"before"};
    g_hintPoints[0] = {7, 7};

    EXPECT_EQ(TickUntilLocated(), kBlank);
    EXPECT_EQ(g_screenState, kHiddenObjects);
    EXPECT_EQ(g_hintPoints[0], (Point{-1, -1}));
    EXPECT_EQ(g_screenKeys, KeyList{"before"});
    EXPECT_TRUE(g_textLineRects.empty());
    EXPECT_EQ(g_pictureRect, (Rect{-1, -1, -1, -1}));
    EXPECT_FALSE(g_viewBitmap);
    EXPECT_FALSE(g_hintBitmaps[21]);
    EXPECT_EQ(PublishedPictureView().keys, KeyList{"before"});

    // The probes of that tick stay in the string a held button returns.
    desktop::HoldUserKey(win::VK_LBUTTON, true);
    const FlagString held = Tick();
    desktop::HoldUserKey(win::VK_LBUTTON, false);
    EXPECT_EQ(held[21], 'X');

    // A name found before for this picture is used without the hash.
    g_foundPictureName = "named";
    EXPECT_EQ(Tick()[21], 'X');
    EXPECT_EQ(g_currentPicture, "named");
    EXPECT_EQ(g_screenKeys.back(), "mgnfyglss");
    EXPECT_TRUE(g_viewBitmap);
}

struct PictureLookup {
    const char* name;
    bool objects;
    std::string before;  // lines put before the shipped names; "-" for no file at all
    bool named;
};

class AnalyzedPictureLookups : public AnalyzeTest,
                               public testing::WithParamInterface<PictureLookup> {};

// The hidden-object screen reads the whole file; the spot-the-difference screen stops at the
// first line without a hash.
TEST_P(AnalyzedPictureLookups, NameThePictureOrKeepItsHash) {
    const PictureLookup& c = GetParam();
    const Scene scene = c.objects ? ObjectScene() : DifferenceScene();
    const std::string picture =
        (c.objects ? "objects-" : "differences-") + std::to_string(scene.seed);
    const std::string hash = ShippedHash(picture);
    ASSERT_EQ(hash.size(), 10u) << "regenerate data/ with knowledge_gen";
    LoadKnowledge(ShippedFile("questions.txt"),
                  c.before == "-" ? "" : c.before + ShippedFile("mps.txt"));
    if (c.before == "-") std::filesystem::remove(dir_.File("mps.txt"));
    Show({scene});
    TickUntilLocated();
    EXPECT_EQ(g_currentPicture, c.named ? picture : hash);
    EXPECT_EQ(g_foundPictureName, c.named ? picture : "unknown");
}

INSTANTIATE_TEST_SUITE_P(
    Files, AnalyzedPictureLookups,
    testing::Values(PictureLookup{"Objects", true, "", true},
                    PictureLookup{"ObjectsPastAComment", true, "a comment line\n", true},
                    PictureLookup{"ObjectsWithoutFile", true, "-", false},
                    PictureLookup{"Differences", false, "", true},
                    PictureLookup{"DifferencesStopAtAComment", false, "a comment line\n", false},
                    PictureLookup{"DifferencesWithoutFile", false, "-", false}),
    [](const testing::TestParamInfo<PictureLookup>& info) { return std::string(info.param.name); });

// Each picture is named afresh after a screen between pictures, even when the game is never
// lost from view in between; within one picture the name stays.
TEST_F(AnalyzeTest, TheNextPictureIsNotGivenTheNameOfTheLast) {
    LoadShippedKnowledge();
    Scene first = ObjectScene();
    Scene second = first;
    second.seed += 7919;  // the same screen of the next round
    const Scene between = MakeScene(6, 1, win::POINT{140, 60});
    Show({first, between, second});
    TickUntilLocated();
    ASSERT_EQ(g_currentPicture, "objects-" + std::to_string(first.seed));
    dir_.Write("mps.txt", "");
    Tick();
    EXPECT_EQ(g_currentPicture, "objects-" + std::to_string(first.seed));
    dir_.Write("mps.txt", ShippedFile("mps.txt"));

    g_hintPoints[0] = {7, 7};
    GoTo(1);
    Tick();
    ASSERT_EQ(g_screenState, 6) << "the game must stay located between the pictures";
    EXPECT_EQ(g_currentPicture, "unknown");
    EXPECT_EQ(g_hintPoints[0], (Point{-1, -1}));
    GoTo(2);
    Tick();
    ASSERT_EQ(g_screenState, kHiddenObjects);
    EXPECT_EQ(g_currentPicture, "objects-" + std::to_string(second.seed));
}

TEST_F(AnalyzeTest, CtrlShowsTheMagnifierAroundTheCursor) {
    LoadKnowledge("q:spotdiff\n(1,1)\n", "");
    Show({MakeScene(13)});
    TickUntilLocated();
    EXPECT_FALSE(g_magnifierOn);
    desktop::MoveUserCursor(300, 200);
    desktop::HoldUserKey(win::VK_CONTROL, true);
    Tick();
    desktop::HoldUserKey(win::VK_CONTROL, false);
    EXPECT_TRUE(g_magnifierOn);
    const win::SIZE size = GetBitmapSize(g_magnifierBitmap.get());
    EXPECT_EQ(size.cx, 76);
    EXPECT_EQ(size.cy, 64);
    DibImage pixels;
    ASSERT_TRUE(pixels.CreateFromHBITMAP(g_magnifierBitmap.get()));
    const win::RGBQUAD centre = pixels.GetPixelColor(38, 63 - 32, false);
    EXPECT_EQ(win::RGB(centre.rgbRed, centre.rgbGreen, centre.rgbBlue),
              desktop::ScreenPixel(300, 200));
    Tick();
    EXPECT_FALSE(g_magnifierOn);
    EXPECT_FALSE(g_magnifierBitmap);
}

TEST_F(AnalyzeTest, AButtonsHintBitmapIsTakenTheFirstTimeItIsSeen) {
    LoadKnowledge("q:spotdiff\n(1,1)\n", "");
    Show({MakeScene(13)});
    TickUntilLocated();
    ASSERT_TRUE(g_hintBitmaps[0]);
    const win::HBITMAP first = g_hintBitmaps[0].get();
    const Rect button = screen_.ButtonRect(0);
    const win::SIZE size = GetBitmapSize(first);
    EXPECT_EQ(size.cx, button.right - button.left + 1);
    EXPECT_EQ(size.cy, button.bottom - button.top + 1);
    for (int slot = 1; slot < kFlagCount; ++slot)
        EXPECT_FALSE(g_hintBitmaps[slot]) << slot;

    // The button looks different under the cursor; its bitmap stays the first one.
    browser_->GetGame().MoveCursor(browser_->GetGame().Button(0)->centre);
    browser_->Refresh();
    ASSERT_EQ(Tick()[0], 'X');
    EXPECT_EQ(g_hintBitmaps[0].get(), first);
}

}  // namespace
