// The minimised dialog's paint, on a window of odd size so that the centring's rounding shows.
#include "app/main_dialog_window.h"

#include <optional>

#include "support/recording_window.h"
#include "tests/app/face_fixture.h"

namespace {

// The window is placed at 100,80 with an odd client size of 51 by 41, so halving for the centre
// must round.
constexpr win::POINT kMinimisedAt{100, 80};
constexpr win::SIZE kClient{51, 41};
constexpr win::COLORREF kBackdrop = 0x00204060;

// A visible popup RecordingWindow with a CWnd attached to it. TearDown detaches the CWnd before
// the recorder is reset, so the CWnd no longer holds the handle when the window goes.
class MinimisedPaint : public FaceTest {
  protected:
    void SetUp() override {
        FaceTest::SetUp();
        recorder_.emplace(kMinimisedAt.x, kMinimisedAt.y, kClient.cx, kClient.cy,
                          win::WS_POPUP | win::WS_VISIBLE);
        window_.Attach(recorder_->handle());
        // The program's icon as the dialog loads it: shared, so never destroyed.
        icon_ = win::LoadIconA(win::GetModuleHandleA(nullptr), win::MAKEINTRESOURCEA(128));
    }
    void TearDown() override {
        window_.Detach();
        recorder_.reset();
        FaceTest::TearDown();
    }

    std::optional<RecordingWindow> recorder_;
    ui::CWnd window_;
    win::HICON icon_ = nullptr;
};

TEST_F(MinimisedPaint, TheIconIsCentredAfterTheIconBackgroundIsErased) {
    const int iconWidth = win::GetSystemMetrics(win::SM_CXICON);
    const int iconHeight = win::GetSystemMetrics(win::SM_CYICON);
    ASSERT_NE(icon_, nullptr);
    // The icon as it draws itself over the same backdrop.
    const Canvas expected(iconWidth, iconHeight, kBackdrop);
    // The icon is drawn onto a canvas of the same backdrop, so its transparent parts match what
    // the window should show.
    ASSERT_TRUE(win::DrawIcon(expected.dc(), 0, 0, icon_));
    {
        const win::HDC screen = win::GetDC(window_.m_hWnd);
        const win::RECT whole{0, 0, kClient.cx, kClient.cy};
        // The whole client is painted with the backdrop first. Any pixel that the paint leaves
        // alone then reads as the backdrop.
        ui::CDC::FromHandle(screen)->FillSolidRect(&whole, kBackdrop);
        win::ReleaseDC(window_.m_hWnd, screen);
    }

    // Invalidated without erasing, so the paint has an update region and no ordinary erase
    // disturbs the backdrop.
    window_.Invalidate(win::FALSE);
    PaintMinimised(window_, icon_);
    const auto erased = recorder_->Received(win::WM_ICONERASEBKGND);
    ASSERT_FALSE(erased.empty());
    EXPECT_NE(reinterpret_cast<win::HDC>(erased.back().wParam), nullptr);
    // The + 1 rounds the half up. With a 32 by 32 icon, left = (51 - 32 + 1) / 2 = 10 and top =
    // (41 - 32 + 1) / 2 = 5.
    const int left = (kClient.cx - iconWidth + 1) / 2;
    const int top = (kClient.cy - iconHeight + 1) / 2;
    // Every client pixel is checked: inside the icon's square it must equal the reference canvas,
    // and outside it must equal the backdrop.
    for (int y = 0; y < kClient.cy; ++y) {
        for (int x = 0; x < kClient.cx; ++x) {
            const bool onIcon =
                x >= left && x < left + iconWidth && y >= top && y < top + iconHeight;
            ASSERT_EQ(desktop::ScreenPixel(kMinimisedAt.x + x, kMinimisedAt.y + y),
                      onIcon ? expected.at(x - left, y - top) : kBackdrop)
                << x << "," << y;
        }
    }
}

}  // namespace
