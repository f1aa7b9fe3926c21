/*
 * Checks that drawing on a CBufferDC reaches the window only when the object is destroyed, and
 * that it then arrives all at once. The fixture opens a 40 by 30 recording window at screen point
 * (100, 80) and attaches a CWnd to it. OnScreen reads a screen pixel relative to that window's
 * corner.
 */
#include "app/buffer_dc.h"

#include <optional>

#include "support/colours.h"
#include "support/recording_window.h"
#include "tests/app/face_fixture.h"

namespace {

constexpr win::POINT kWindowAt{100, 80};

class BufferedPainting : public FaceTest {
  protected:
    void SetUp() override {
        FaceTest::SetUp();
        recorder_.emplace(kWindowAt.x, kWindowAt.y, 40, 30, win::WS_POPUP | win::WS_VISIBLE);
        window_.Attach(recorder_->handle());
        // The window's first paint is done here, so the pixels a test reads as "before" are
        // already settled.
        win::UpdateWindow(window_.m_hWnd);
    }
    void TearDown() override {
        // The CWnd lets go of the handle before the recorder destroys the window it names.
        window_.Detach();
        recorder_.reset();
        FaceTest::TearDown();
    }
    static win::COLORREF OnScreen(int x, int y) {
        return desktop::ScreenPixel(kWindowAt.x + x, kWindowAt.y + y);
    }

    std::optional<RecordingWindow> recorder_;
    ui::CWnd window_;
};

TEST_F(BufferedPainting, NothingReachesTheWindowUntilTheBufferGoesThenAllOfIt) {
    const win::COLORREF before = OnScreen(39, 29);
    ASSERT_NE(before, kBlue);
    // The whole client area is marked for painting without erasing, so the paint DC under the
    // buffer covers all 40 by 30 pixels.
    window_.Invalidate(win::FALSE);
    {
        CBufferDC dc(&window_);
        EXPECT_STREQ(dc.GetRuntimeClass()->m_lpszClassName, "CBufferDC");
        EXPECT_TRUE(dc.IsKindOf(RUNTIME_CLASS(ui::CPaintDC)));
        const win::RECT whole{0, 0, 40, 30};
        dc.FillSolidRect(&whole, kBlue);
        // While the buffer lives, even the corners it just filled still show the old colour.
        EXPECT_EQ(OnScreen(0, 0), before);
        EXPECT_EQ(OnScreen(39, 29), before);
    }
    for (const auto& [x, y] : {std::pair{0, 0}, {39, 29}, {20, 15}})
        EXPECT_EQ(OnScreen(x, y), kBlue) << x << "," << y;
}

TEST_F(BufferedPainting, WithoutAWindowNothingIsDrawnOrCopied) {
    // With no window there is no DC, and flushing must still return without drawing.
    CBufferDC dc(nullptr);
    EXPECT_EQ(dc.m_hDC, nullptr);
    dc.Flush();
}

}  // namespace
