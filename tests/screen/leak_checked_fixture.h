// The screen reader's test fixture, and a check that every window, DC and GDI object a test made
// is gone when it ends (the reader's snapshot goes with its GameScreen).
#pragma once

#include <gtest/gtest.h>

#include "desktop/desktop.h"
#include "support/screen_fixture.h"

class LeakCheckedScreenTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        live_ = desktop::Live();
    }
    void TearDown() override {
        EXPECT_EQ(g_matchTolerance, 0);
        const desktop::LiveCounts now = desktop::Live();
        EXPECT_EQ(now.bitmaps, live_.bitmaps) << "a bitmap was not released";
        EXPECT_EQ(now, live_) << "a window, DC or GDI object was not released";
        ScreenTest::TearDown();
    }

  private:
    desktop::LiveCounts live_;
};
