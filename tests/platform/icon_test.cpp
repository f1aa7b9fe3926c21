/*
 * Installs an icon provider that draws one resource id as a red square with a transparent left
 * half. The tests then check how the desktop loads, counts, draws and destroys icons and cursors.
 * LoadIconA hands out one shared handle that is not counted as live, while LoadImageA makes a
 * counted copy that DestroyIcon frees. For cursors, the current one is the last one set, and a
 * copy still reports the resource it came from.
 */
#include "platform_fixture.h"
#include "support/colours.h"
#include "support/gdi_canvas.h"

namespace {

constexpr int kIconId = 128;

class IconTest : public PlatformTest {
  public:
    void SetUp() override {
        PlatformTest::SetUp();
        // A red square with a transparent left half, at any size asked for.
        desktop::SetIconProvider([](int id, int size, desktop::IconPixels& out) {
            // Any other id is unknown to the provider, so loading it fails, as the 999 case shows.
            if (id != kIconId) return false;
            out.size = size;
            out.pixels.assign(static_cast<std::size_t>(size) * size, kRed);
            out.opaque.assign(out.pixels.size(), 0);
            for (int y = 0; y < size; ++y)
                for (int x = size / 2; x < size; ++x)
                    out.opaque[static_cast<std::size_t>(y) * size + x] = 1;
            return true;
        });
    }
    void TearDown() override { desktop::SetIconProvider(nullptr); }
};

win::HINSTANCE Program() {
    return win::GetModuleHandleA(nullptr);
}

TEST_F(IconTest, SharedLoadsGiveOneHandleAndOwnLoadsAreDestroyed) {
    desktop::LiveCounts before = desktop::Live();
    win::HICON icon = win::LoadIconA(Program(), win::MAKEINTRESOURCEA(kIconId));
    ASSERT_NE(icon, nullptr);
    // A second LoadIconA returns the same handle and adds nothing live.
    EXPECT_EQ(win::LoadIconA(Program(), win::MAKEINTRESOURCEA(kIconId)), icon);
    EXPECT_EQ(desktop::Live(), before);
    auto small = reinterpret_cast<win::HICON>(
        win::LoadImageA(Program(), win::MAKEINTRESOURCEA(kIconId), win::IMAGE_ICON, 16, 16, 0));
    ASSERT_NE(small, nullptr);
    // The icon's own copy counts as one "other" object until it is destroyed.
    EXPECT_EQ(desktop::Live().others, before.others + 1);
    EXPECT_TRUE(win::DestroyIcon(small));
    EXPECT_EQ(desktop::Live(), before);
    EXPECT_EQ(win::LoadIconA(Program(), win::MAKEINTRESOURCEA(999)), nullptr);
    // A 24 by 24 load is expected to fail, even though the provider draws any size it is asked
    // for.
    EXPECT_EQ(
        win::LoadImageA(Program(), win::MAKEINTRESOURCEA(kIconId), win::IMAGE_ICON, 24, 24, 0),
        nullptr);
    EXPECT_EQ(win::GetSystemMetrics(win::SM_CXICON), 32);
    EXPECT_EQ(win::GetSystemMetrics(win::SM_CYICON), 32);
}

TEST_F(IconTest, DrawIconLeavesTransparentPixelsAlone) {
    GdiCanvas canvas(40, 40);
    canvas.Fill(0);
    auto small = reinterpret_cast<win::HICON>(
        win::LoadImageA(Program(), win::MAKEINTRESOURCEA(kIconId), win::IMAGE_ICON, 16, 16, 0));
    EXPECT_TRUE(win::DrawIcon(canvas.dc(), 4, 4, small));
    // The icon covers x 4 to 19. x 11 is column 7, the last transparent one, so the black fill
    // shows through; x 12 is column 8, the first red one.
    EXPECT_EQ(win::GetPixel(canvas.dc(), 4 + 7, 10), 0u);
    EXPECT_EQ(win::GetPixel(canvas.dc(), 4 + 8, 10), kRed);
    EXPECT_EQ(win::GetPixel(canvas.dc(), 4 + 15, 4 + 15), kRed);
    // x 20 is one pixel past the 16-pixel icon and is left untouched.
    EXPECT_EQ(win::GetPixel(canvas.dc(), 4 + 16, 10), 0u);
    win::DestroyIcon(small);
}

TEST_F(IconTest, TheCursorIsTheLastOneSetAndCopiesKeepTheirOrigin) {
    win::HCURSOR hand = win::LoadCursorA(nullptr, win::IDC_HAND);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(win::LoadCursorA(nullptr, win::IDC_HAND), hand);
    win::HCURSOR arrow = win::LoadCursorA(nullptr, win::IDC_ARROW);
    ASSERT_NE(arrow, nullptr);
    win::SetCursor(arrow);
    // SetCursor returns the cursor it replaces.
    EXPECT_EQ(win::SetCursor(hand), arrow);
    EXPECT_EQ(win::GetCursor(), hand);
    EXPECT_EQ(desktop::CurrentCursorId(), 32649);
    win::HCURSOR copy = win::CopyIcon(hand);
    ASSERT_NE(copy, hand);
    win::SetCursor(copy);
    // The copy has a new handle but still reports the hand's id.
    EXPECT_EQ(desktop::CurrentCursorId(), 32649);
    win::DestroyCursor(copy);
    // Destroying the cursor that is currently set leaves no cursor at all.
    EXPECT_EQ(win::GetCursor(), nullptr);
}

}  // namespace
