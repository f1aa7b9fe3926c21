// The main dialog's rules that hold without a window: the play-time limit, keeping the game in
// front, the user's take-over and the size on high-resolution screens.
#include <gtest/gtest.h>

#include "app/dialog_layout.h"
#include "app/dialog_timers.h"
#include "app/keep_in_front.h"
#include "app/takeover_guard.h"

namespace {

// Settings 0 to 5 arm the timer for 1, 2, 4, 8, 16 or 24 hours in milliseconds. For example, 3
// gives 8 × 3 600 000 = 28 800 000. Setting 6 kills the timer, and any other value leaves it as it
// is.
TEST(PlayTimeTimer, ArmsTheChosenHoursKillsForNeverAndLeavesOtherValues) {
    const struct {
        int playTime;
        PlayTimeTimerAction::Kind kind;
        win::UINT interval;
    } cases[] = {
        {0, PlayTimeTimerAction::Arm, 3'600'000},  {1, PlayTimeTimerAction::Arm, 7'200'000},
        {2, PlayTimeTimerAction::Arm, 14'400'000}, {3, PlayTimeTimerAction::Arm, 28'800'000},
        {4, PlayTimeTimerAction::Arm, 57'600'000}, {5, PlayTimeTimerAction::Arm, 86'400'000},
        {6, PlayTimeTimerAction::Kill, 0},         {7, PlayTimeTimerAction::Leave, 0},
        {-1, PlayTimeTimerAction::Leave, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playTime);
        const PlayTimeTimerAction action = PlayTimeTimerFor(c.playTime);
        EXPECT_EQ(action.kind, c.kind);
        // The interval is only checked for Arm, since Kill and Leave carry none.
        if (c.kind == PlayTimeTimerAction::Arm) {
            EXPECT_EQ(action.interval, c.interval);
        }
    }
}

// NextKeepInFrontStep keeps state between calls, so the order of calls here matters. Its first
// argument says the game is in front, and its second that a button is held.
TEST(KeepInFront, BringsTheGameBackOnlyOnTheSecondTickThatFindsItBehind) {
    KeepInFrontStep step = NextKeepInFrontStep(false, false);
    EXPECT_FALSE(step.bringToFront);
    EXPECT_EQ(step.nextInterval, 3000u);
    step = NextKeepInFrontStep(false, false);
    EXPECT_TRUE(step.bringToFront);
    EXPECT_EQ(step.nextInterval, 500u);

    // A game back in front by itself, or a held button, leaves the pending retry as it is.
    NextKeepInFrontStep(false, false);
    // The tick before this one found the game behind again and left a retry pending. Neither the
    // game coming back by itself nor a held button clears that retry, so the call at the end still
    // brings the game forward.
    step = NextKeepInFrontStep(true, false);
    EXPECT_FALSE(step.bringToFront);
    EXPECT_EQ(step.nextInterval, 500u);
    step = NextKeepInFrontStep(false, true);
    EXPECT_FALSE(step.bringToFront);
    EXPECT_TRUE(NextKeepInFrontStep(false, false).bringToFront);
}

using TakeoverGuardTest = ::testing::Test;

// TakeoverHeld keeps the hold's start tick and reference point between calls. A release at the
// start resets it; the hold then begins at start + 600 at (100, 100).
TEST_F(TakeoverGuardTest, AButtonHeldStillForThreeSecondsTakesOver) {
    const win::DWORD start = 0xFFFFF000u;  // across the wrap of the tick count
    EXPECT_FALSE(TakeoverHeld(false, true, {100, 100}, start));
    EXPECT_FALSE(TakeoverHeld(true, true, {100, 100}, start + 600));
    // (110, 110) is still near enough to the reference point, but only 2399 ticks have passed.
    EXPECT_FALSE(TakeoverHeld(true, true, {110, 110}, start + 2999));
    // 3000 ticks after start + 600, still near (100, 100), the hold completes.
    EXPECT_TRUE(TakeoverHeld(true, true, {105, 95}, start + 3600));
}

TEST_F(TakeoverGuardTest, MovingMoreThanFifteenPixelsStartsTheHoldAgain) {
    TakeoverHeld(true, true, {0, 0}, 1000);
    // A move of 16 pixels restarts the hold at (16, 0), tick 3500. So (31, 0) at 6499 has waited
    // 2999 ticks, and at 6500 it has waited 3000.
    EXPECT_FALSE(TakeoverHeld(true, true, {16, 0}, 3500));
    // Exactly 15 pixels from the new reference is still.
    EXPECT_FALSE(TakeoverHeld(true, true, {31, 0}, 6499));
    EXPECT_TRUE(TakeoverHeld(true, true, {31, 0}, 6500));
}

TEST_F(TakeoverGuardTest, AReleasedButtonOrAutoPlayOffStartsTheHoldAgain) {
    TakeoverHeld(true, true, {0, 0}, 0);
    TakeoverHeld(false, true, {0, 0}, 2000);
    // The release at 2000 restarted the count, so 4000 is too soon.
    EXPECT_FALSE(TakeoverHeld(true, true, {0, 0}, 4000));
    TakeoverHeld(true, false, {0, 0}, 4500);
    EXPECT_FALSE(TakeoverHeld(true, true, {0, 0}, 7000));
    // The call at 4500, with auto-play off, restarts the count from its own tick: 4500 + 3000 =
    // 7500, so 7000 fails and 7500 succeeds.
    EXPECT_TRUE(TakeoverHeld(true, true, {0, 0}, 7500));
}

// The first tick of the process counts from its own tick, not from tick 0.
TEST_F(TakeoverGuardTest, TheFirstTickStartsTheCount) {
    EXPECT_FALSE(TakeoverHeld(true, true, {3, 4}, 50'000));
    EXPECT_TRUE(TakeoverHeld(true, true, {3, 4}, 53'000));
}

// Resolutions up to 96 keep the skin's size. Above that, the width is always 233, 6 more than the
// skin. The height is 387 up to 120, 396 up to 144, and 455 above 144.
TEST(DialogLayout, HighResolutionScreensEnlargeTheWindow) {
    const win::SIZE skin{227, 328};
    const struct {
        int resolution;
        bool enlarged;
        win::LONG height;
    } cases[] = {{72, false, 0},   {96, false, 0},   {97, true, 387},  {120, true, 387},
                 {121, true, 396}, {144, true, 396}, {145, true, 455}, {288, true, 455}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resolution);
        const std::optional<win::SIZE> size = HighResolutionWindowSize(c.resolution, skin);
        ASSERT_EQ(size.has_value(), c.enlarged);
        if (!size) continue;
        EXPECT_EQ(size->cx, 233);
        EXPECT_EQ(size->cy, c.height);
    }
    // Both pairs give back their first value, which is also the smaller.
    EXPECT_EQ(ScreenResolution(96, 97), 96);
    EXPECT_EQ(ScreenResolution(97, 98), 97);
}

// The static ends at x 223 and y 325, 4 pixels in from the skin's right edge of 227 and 3 up from
// its bottom of 328.
TEST(DialogLayout, TheHiddenStaticFollowsTheBottomRight) {
    const ControlPlace place = HiddenStaticPlace(227, 328);
    EXPECT_EQ(place.x, 152);
    EXPECT_EQ(place.y, 311);
    EXPECT_EQ(place.width, 71);
    EXPECT_EQ(place.height, 14);
}

}  // namespace
