#include <gtest/gtest.h>

#include "desktop/desktop.h"
#include "resources/bitmap_registry.h"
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
        ASSERT_TRUE(resources::DrawBitmap(id, drawn));
        const win::HBITMAP first =
            win::LoadBitmapA(module, win::MAKEINTRESOURCEA(static_cast<win::WORD>(id)));
        const win::HBITMAP second =
            win::LoadBitmapA(module, win::MAKEINTRESOURCEA(static_cast<win::WORD>(id)));
        ASSERT_NE(first, nullptr) << id;
        EXPECT_NE(first, second);
        win::BITMAP info{};
        ASSERT_NE(win::GetObjectA(first, sizeof info, &info), 0);
        EXPECT_EQ(info.bmWidth, drawn.width);
        EXPECT_EQ(info.bmHeight, drawn.height);
        EXPECT_EQ(info.bmBitsPixel, 24);

        win::HDC dc = win::CreateCompatibleDC(nullptr);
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
    EXPECT_EQ(win::LoadBitmapA(module, win::MAKEINTRESOURCEA(4321)), nullptr);
}

}  // namespace
