// The main dialog's window set-up: always-on-top, the layout at every resolution, the tray's
// record.
#include "app/main_dialog_setup.h"

#include <gtest/gtest.h>

#include <optional>

#include "desktop/desktop.h"
#include "screen/program_state.h"
#include "support/recording_window.h"
#include "support/window_probe.h"

namespace {

// The dialog here is a RecordingWindow at 100,100 with an outer size of 233 by 350. It has six
// children with the listed ids, each 10 by 10 at the origin, so every move made by the layout can
// be read back.
class MainDialogSetupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        desktop::Reset();
        // The skin at its size; no other bitmap is needed here.
        desktop::SetBitmapProvider([](int id, desktop::BitmapPixels& out) {
            // Only bitmap 156 exists: 227 by 328 pixels of one colour. Every other id reports
            // false, as if the bitmap were missing.
            if (id != 156) return false;
            out.width = 227;
            out.height = 328;
            out.pixels.assign(227 * 328, 0x00203040);
            return true;
        });
        dialog_.emplace(100, 100, 233, 350);
        for (int id : {1003, 1004, 1005, 1006, 1009, 1010}) {
            win::CreateWindowExA(0, "RecordingWindow", "", win::WS_CHILD | win::WS_VISIBLE, 0, 0,
                                 10, 10, dialog_->handle(),
                                 reinterpret_cast<win::HMENU>(static_cast<intptr_t>(id)), nullptr,
                                 nullptr);
        }
    }
    void TearDown() override {
        // The window goes before the provider is cleared and the desktop is reset.
        dialog_.reset();
        desktop::SetBitmapProvider(nullptr);
        desktop::Reset();
    }

    // A control's rectangle in the dialog's client coordinates.
    win::RECT ControlRect(int id) const {
        // The window rectangle is in screen coordinates. Subtracting the screen position of the
        // client origin gives client coordinates.
        win::RECT rect;
        win::GetWindowRect(win::GetDlgItem(dialog_->handle(), id), &rect);
        win::POINT origin{0, 0};
        win::ClientToScreen(dialog_->handle(), &origin);
        return {rect.left - origin.x, rect.top - origin.y, rect.right - origin.x,
                rect.bottom - origin.y};
    }
    win::SIZE WindowSize() const {
        win::RECT rect;
        win::GetWindowRect(dialog_->handle(), &rect);
        return {rect.right - rect.left, rect.bottom - rect.top};
    }
    bool Topmost() const { return probe::Topmost(dialog_->handle()); }

    std::optional<RecordingWindow> dialog_;
};

// Compares the position and the size, rather than right and bottom.
void ExpectRect(const win::RECT& rect, int x, int y, int width, int height) {
    EXPECT_EQ(rect.left, x);
    EXPECT_EQ(rect.top, y);
    EXPECT_EQ(rect.right - rect.left, width);
    EXPECT_EQ(rect.bottom - rect.top, height);
}

// g_alwaysOnTop is global, so the test sets it back to true at the end for the tests that follow.
TEST_F(MainDialogSetupTest, AlwaysOnTopMakesTheDialogTopmostAndOffMakesItNot) {
    g_alwaysOnTop = true;
    ApplyAlwaysOnTop(dialog_->handle());
    EXPECT_TRUE(Topmost());
    EXPECT_EQ(win::GetForegroundWindow(), dialog_->handle());
    g_alwaysOnTop = false;
    ApplyAlwaysOnTop(dialog_->handle());
    EXPECT_FALSE(Topmost());
    g_alwaysOnTop = true;
}

// At 96 dpi the four buttons form a 2 by 2 grid of 99 by 29 cells, at x 11 and 117 and y 237 and
// 267. Control 1010 is anchored 75 px from the client's right and 17 px from its bottom, and 1009
// stays at 0,0 with size 10 by 10. The window keeps its outer size.
TEST_F(MainDialogSetupTest, TheButtonsGoToTheirPlacesAndTheWindowKeepsItsSizeAt96Dpi) {
    const win::SIZE before = WindowSize();
    win::RECT client;
    win::GetClientRect(dialog_->handle(), &client);
    LayOutMainDialog(dialog_->handle());
    ExpectRect(ControlRect(1004), 11, 237, 99, 29);
    ExpectRect(ControlRect(1005), 11, 267, 99, 29);
    ExpectRect(ControlRect(1003), 117, 237, 99, 29);
    ExpectRect(ControlRect(1006), 117, 267, 99, 29);
    ExpectRect(ControlRect(1010), client.right - 75, client.bottom - 17, 71, 14);
    ExpectRect(ControlRect(1009), 0, 0, 10, 10);
    EXPECT_EQ(WindowSize().cx, before.cx);
    EXPECT_EQ(WindowSize().cy, before.cy);
}

TEST_F(MainDialogSetupTest, HighResolutionsEnlargeTheWindow) {
    const struct {
        int dpi;
        int height;
    } cases[] = {{97, 387}, {120, 387}, {121, 396}, {144, 396}, {145, 455}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        desktop::SetDpi(c.dpi);
        LayOutMainDialog(dialog_->handle());
        EXPECT_EQ(WindowSize().cx, 233);
        EXPECT_EQ(WindowSize().cy, c.height);
        // At every listed dpi the layout also moves 1009 to 8,11 and sizes it 220 by 180.
        ExpectRect(ControlRect(1009), 8, 11, 220, 180);
    }
}

TEST_F(MainDialogSetupTest, WithoutTheSkinTheWindowKeepsItsSize) {
    // A provider that fails for every id. At 144 dpi, where the skin would give 396, the height
    // must stay as it was.
    desktop::SetBitmapProvider([](int, desktop::BitmapPixels&) { return false; });
    desktop::SetDpi(144);
    const win::SIZE before = WindowSize();
    LayOutMainDialog(dialog_->handle());
    EXPECT_EQ(WindowSize().cy, before.cy);
}

}  // namespace
