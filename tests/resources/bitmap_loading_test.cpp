/*
 * Checks that the bitmaps, icons and hand cursor come back through the platform's loaders with
 * exactly the pixels the resource code draws. SetUp resets the desktop and then installs the
 * resources, and TearDown resets it again, so every test loads from a fresh registry. Bitmaps are
 * read back through a memory DC and compared pixel by pixel. Icons are drawn over a filled canvas,
 * so their transparent pixels read as the background colour.
 */
#include <gtest/gtest.h>

#include "desktop/desktop.h"
#include "resources/bitmap_registry.h"
#include "resources/icon_art.h"
#include "win/win.h"

namespace {

class BitmapLoading : public ::testing::Test {
  protected:
    void SetUp() override {
        desktop::Reset();
        resources::Install();
    }
    void TearDown() override { desktop::Reset(); }
};

TEST_F(BitmapLoading, LoadBitmapServesEveryIdAsA24BitCopyOfItsPixels) {
    const win::HINSTANCE module = win::GetModuleHandleA(nullptr);
    for (int id : resources::BitmapIds()) {
        desktop::BitmapPixels drawn;
        // The drawn copy is the reference: the loaded bitmap must match its width, its height and
        // its row-major pixels, indexed as y * width + x.
        ASSERT_TRUE(resources::DrawBitmap(id, drawn));
        const win::HBITMAP first =
            win::LoadBitmapA(module, win::MAKEINTRESOURCEA(static_cast<win::WORD>(id)));
        const win::HBITMAP second =
            win::LoadBitmapA(module, win::MAKEINTRESOURCEA(static_cast<win::WORD>(id)));
        ASSERT_NE(first, nullptr) << id;
        // Two loads of one id must give two distinct handles, so each caller owns its own bitmap;
        // both handles are deleted at the end of the loop.
        EXPECT_NE(first, second);
        win::BITMAP info{};
        ASSERT_NE(win::GetObjectA(first, sizeof info, &info), 0);
        EXPECT_EQ(info.bmWidth, drawn.width);
        EXPECT_EQ(info.bmHeight, drawn.height);
        EXPECT_EQ(info.bmBitsPixel, 24);

        win::HDC dc = win::CreateCompatibleDC(nullptr);
        // GetPixel reads through the DC, so the bitmap is selected into it, and the old object is
        // put back before the DC and the bitmap are deleted.
        const win::HGDIOBJ old = win::SelectObject(dc, first);
        for (int y = 0; y < drawn.height; ++y) {
            for (int x = 0; x < drawn.width; ++x) {
                ASSERT_EQ(win::GetPixel(dc, x, y),
                          drawn.pixels[static_cast<size_t>(y) * drawn.width + x])
                    << id << " at " << x << "," << y;
            }
        }
        win::SelectObject(dc, old);
        win::DeleteDC(dc);
        win::DeleteObject(first);
        win::DeleteObject(second);
    }
    // An id that is not in BitmapIds must give a null handle.
    EXPECT_EQ(win::LoadBitmapA(module, win::MAKEINTRESOURCEA(4321)), nullptr);
}

// The icons reach the platform through its loaders: each drawn over a background shows our
// pixels where they are opaque and the background elsewhere.
TEST_F(BitmapLoading, LoadImageServesEveryIconAtBothSizesAndLoadCursorTheHand) {
    const win::HINSTANCE module = win::GetModuleHandleA(nullptr);
    constexpr win::COLORREF kBackground = 0x00123456;
    for (int id : {resources::kProgramIcon, resources::kPlaySoundIcon, resources::kBrowseIcon}) {
        for (int size : {16, 32}) {
            desktop::IconPixels drawn;
            ASSERT_TRUE(resources::DrawIcon(id, size, drawn));
            const auto icon = reinterpret_cast<win::HICON>(
                win::LoadImageA(module, win::MAKEINTRESOURCEA(static_cast<win::WORD>(id)),
                                win::IMAGE_ICON, size, size, 0));
            ASSERT_NE(icon, nullptr) << id;
            win::HDC dc = win::CreateCompatibleDC(nullptr);
            win::HBITMAP canvas = win::CreateBitmap(size, size, 1, 32, nullptr);
            const win::HGDIOBJ old = win::SelectObject(dc, canvas);
            // The canvas is filled with kBackground first, so any pixel the icon leaves
            // transparent still reads as kBackground after DrawIcon.
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x)
                    win::SetPixel(dc, x, y, kBackground);
            }
            ASSERT_TRUE(win::DrawIcon(dc, 0, 0, icon));
            for (int i = 0; i < size * size; ++i) {
                // opaque and pixels share one row-major index, so i maps to (i % size, i / size);
                // at size 16, i = 35 is x 3, y 2.
                const win::COLORREF expected = drawn.opaque[i] ? drawn.pixels[i] : kBackground;
                ASSERT_EQ(win::GetPixel(dc, i % size, i / size), expected) << id << " at " << i;
            }
            win::SelectObject(dc, old);
            win::DeleteObject(canvas);
            win::DeleteDC(dc);
            win::DestroyIcon(icon);
        }
    }
    const win::HCURSOR hand = win::LoadCursorA(
        module, win::MAKEINTRESOURCEA(static_cast<win::WORD>(resources::kHandCursor)));
    ASSERT_NE(hand, nullptr);
    // The loaded handle must make desktop::CurrentCursorId report the resource id it was loaded
    // from.
    win::SetCursor(hand);
    EXPECT_EQ(desktop::CurrentCursorId(), resources::kHandCursor);
}

}  // namespace
