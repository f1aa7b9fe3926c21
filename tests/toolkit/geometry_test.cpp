/*
 * Tests geometry helpers: rectangles that include their right and bottom edges, float comparisons
 * with a 0.01 dead band, distances that do not overflow, and window-relative points. The window
 * tests create a RecordingWindow on a desktop that is reset before each test.
 */
#include "toolkit/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "desktop/desktop.h"
#include "support/geometry_print.h"
#include "support/recording_window.h"
#include "toolkit/mouse_input.h"

namespace {

TEST(GeometryTest, RectanglesIncludeTheirRightColumnAndBottomRow) {
    // Half-way centres round up: 4.5 becomes 5, 7.5 becomes 7 after truncation, and -4.5 becomes
    // -4.
    EXPECT_EQ(RectCentre({0, 0, 9, 9}), (Point{5, 5}));
    EXPECT_EQ(RectCentre({0, 0, 0, 0}), (Point{0, 0}));
    EXPECT_EQ(RectCentre({3, 4, 6, 10}), (Point{5, 7}));
    EXPECT_EQ(RectCentre({-9, -9, 0, 0}), (Point{-4, -4}));

    EXPECT_EQ(RectToOrigin({5, 7, 20, 30}), (Rect{0, 0, 15, 23}));
    EXPECT_EQ(OffsetRectX({5, 7, 20, 30}, -6), (Rect{-1, 7, 14, 30}));
    EXPECT_EQ(OffsetRectY({5, 7, 20, 30}, 4), (Rect{5, 11, 20, 34}));

    const Rect rect{5, 7, 20, 30};
    // Both corners are inside, so the rectangle spans 16 x 24 points.
    EXPECT_TRUE(PointInRect(rect, 5, 7));
    EXPECT_TRUE(PointInRect(rect, 20, 30));
    EXPECT_FALSE(PointInRect(rect, 21, 30));
    EXPECT_FALSE(PointInRect(rect, 20, 31));
    EXPECT_FALSE(PointInRect(rect, 4, 7));
}

TEST(GeometryTest, FloatComparisonsHaveADeadBandOfOneHundredth) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float a;
        float b;
        bool less;
        bool lessOrNear;
    };
    // FloatLessEps holds only when b exceeds a by more than 0.01. FloatLessOrNearEps holds unless
    // a exceeds b by more than 0.01. NaN makes both false.
    for (const Case c : {
             Case{0.0f, 0.02f, true, true},
             Case{0.0f, 0.0100001f, true, true},
             // 0.01f lies just below the double 0.01.
             Case{0.0f, 0.01f, false, true},
             Case{0.01f, 0.0f, false, true},
             Case{1.0f, 1.01f, false, true},
             Case{0.5f, 0.5f, false, true},
             Case{0.02f, 0.0f, false, false},
             Case{nan, 1.0f, false, false},
             Case{1.0f, nan, false, false},
         }) {
        EXPECT_EQ(FloatLessEps(c.a, c.b), c.less) << c.a << " < " << c.b;
        EXPECT_EQ(FloatLessOrNearEps(c.a, c.b), c.lessOrNear) << c.a << " <~ " << c.b;
    }
}

TEST(GeometryTest, PointDistanceCopesWithFarApartPoints) {
    EXPECT_FLOAT_EQ(PointDistance(0, 0, 3, 4), 5.0f);
    EXPECT_FLOAT_EQ(PointDistance(3, 4, 0, 0), 5.0f);
    // Squares beyond 32 bits.
    EXPECT_FLOAT_EQ(PointDistance(0, 0, 50000, 50000), 70710.678f);
    EXPECT_FLOAT_EQ(PointDistance(-2000000000, 0, 2000000000, 0), 4.0e9f);
    const int big = std::numeric_limits<int>::max();
    const int small = std::numeric_limits<int>::min();
    // Each coordinate differs by 4294967295, the full span of int.
    EXPECT_FLOAT_EQ(PointDistance(small, small, big, big),
                    static_cast<float>(std::sqrt(2.0) * 4294967295.0));
    EXPECT_TRUE(PointsEqual(3, 4, 3, 4));
    EXPECT_FALSE(PointsEqual(3, 4, 4, 3));
}

class WindowGeometryTest : public ::testing::Test {
  protected:
    // Each test starts from an empty desktop, so no windows are left from earlier tests.
    void SetUp() override { desktop::Reset(); }
};

TEST_F(WindowGeometryTest, WindowPointsCountFromTheOuterCorner) {
    RecordingWindow window(100, 50, 300, 200);
    // A window point is offset by the window's outer corner at (100, 50).
    EXPECT_EQ(WindowPointToScreenPt(window.handle(), 10, 20), (Point{110, 70}));
    Point point{10, 20};
    WindowPointToScreen(window.handle(), point);
    EXPECT_EQ(point, (Point{110, 70}));

    EXPECT_TRUE(PointInWindow(window.handle(), 0, 0));
    // The far edge at (300, 200) counts as inside; one past it does not.
    EXPECT_TRUE(PointInWindow(window.handle(), 300, 200));
    EXPECT_FALSE(PointInWindow(window.handle(), 301, 200));
    EXPECT_FALSE(PointInWindow(window.handle(), 300, 201));
    EXPECT_FALSE(PointInWindow(window.handle(), -1, 0));

    win::DestroyWindow(window.handle());
    // A destroyed window contains no point.
    EXPECT_FALSE(PointInWindow(window.handle(), 0, 0));
}

TEST_F(WindowGeometryTest, TopLevelAncestorStopsBelowTheDesktop) {
    RecordingWindow top(100, 50, 300, 200);
    const win::HWND child =
        win::CreateWindowExA(0, "RecordingWindow", "child", win::WS_CHILD | win::WS_VISIBLE, 10, 10,
                             100, 80, top.handle(), nullptr, nullptr, nullptr);
    const win::HWND grandchild =
        win::CreateWindowExA(0, "RecordingWindow", "grandchild", win::WS_CHILD | win::WS_VISIBLE, 5,
                             5, 20, 20, child, nullptr, nullptr, nullptr);
    ASSERT_NE(grandchild, nullptr);
    // The climb stops at the window whose parent is the desktop; a top-level window is its own
    // ancestor, and null gives null.
    EXPECT_EQ(TopLevelAncestor(grandchild), top.handle());
    EXPECT_EQ(TopLevelAncestor(child), top.handle());
    EXPECT_EQ(TopLevelAncestor(top.handle()), top.handle());
    EXPECT_EQ(TopLevelAncestor(nullptr), nullptr);
}

}  // namespace
