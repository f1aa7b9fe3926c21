/*
 * Tests FigureLog, which gathers the desktop's Figures after each game; its Flat() prints a
 * summary and says whether the figures stayed level. SetUp resets the desktop and TearDown frees
 * every entry of g_hintBitmaps, so no handle outlives a test. At() takes the current figures with
 * a resident memory the test chooses, so memory moves only where a test moves it.
 */
#include <gtest/gtest.h>

#include "desktop/desktop.h"
#include "screen/panel_pictures.h"
#include "sim/host/figures.h"

namespace {

constexpr long kSteadyKiB = 100'000;

class HostFiguresTest : public ::testing::Test {
  protected:
    void SetUp() override { desktop::Reset(); }
    void TearDown() override {
        for (BitmapHandle& picture : g_hintBitmaps)
            picture.reset();
    }

    // The figures of the desktop as they are, with the memory the test says.
    static Figures At(int game, long residentKiB = kSteadyKiB) {
        Figures figures = CurrentFigures(game);
        figures.residentKiB = residentKiB;
        return figures;
    }

    static win::HBITMAP NewBitmap() { return win::CreateBitmap(4, 4, 1, 32, nullptr); }

    FigureLog log_;
};

TEST_F(HostFiguresTest, HintPicturesMadeLateAreNoGrowth) {
    BitmapHandle view(NewBitmap());
    g_hintBitmaps[1].reset(NewBitmap());
    log_.Add(At(3));
    // The view bitmap and the hint picture make two handles, one of them a hint picture.
    EXPECT_EQ(At(3).handles, 2);
    EXPECT_EQ(At(3).hintPictures, 1);
    // The hint button's face, first seen many games in.
    g_hintBitmaps[6].reset(NewBitmap());
    log_.Add(At(21));
    log_.Add(At(22));
    testing::internal::CaptureStdout();
    // Handles rise from 2 to 3 only through a hint picture made late, which Flat accepts and
    // prints with the hint-picture counts.
    EXPECT_TRUE(log_.Flat());
    EXPECT_NE(testing::internal::GetCapturedStdout().find(
                  "after game 3: 2 (1 hint pictures), after game 22: 3 (2 hint pictures)"),
              std::string::npos);
}

TEST_F(HostFiguresTest, AnyOtherChangeFailsAndIsNamedByKindAndMaker) {
    log_.Add(At(3));
    win::HPEN leaked = win::CreatePen(win::PS_SOLID, 1, 0);
    log_.Add(At(4));
    // Gone again by the last game: a change all the same, and the first one is the one named.
    win::DeleteObject(leaked);
    BitmapHandle other(NewBitmap());
    log_.Add(At(5));
    testing::internal::CaptureStdout();
    // The pen appears at game 4 and is gone by game 5, while a bitmap appears at game 5. Only the
    // first change, the pen, is printed.
    EXPECT_FALSE(log_.Flat());
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("changed by game 4:\n    pen by CreatePen: 0 -> 1\n"), std::string::npos)
        << printed;
    EXPECT_EQ(printed.find("bitmap"), std::string::npos) << printed;
}

TEST_F(HostFiguresTest, MemoryMayGrowByLessThanItsAllowance) {
    struct Case {
        long lastKiB;
        bool flat;
    };
    // Growth of 4095 KiB over game 3 is flat and 4096 KiB is not; a drop of 50,000 KiB is flat.
    for (const Case& c : {Case{kSteadyKiB + 4 * 1024 - 1, true}, Case{kSteadyKiB + 4 * 1024, false},
                          Case{kSteadyKiB - 50'000, true}}) {
        FigureLog log;
        log.Add(At(3));
        log.Add(At(4, c.lastKiB));
        testing::internal::CaptureStdout();
        EXPECT_EQ(log.Flat(), c.flat) << c.lastKiB;
        testing::internal::GetCapturedStdout();
    }
}

TEST_F(HostFiguresTest, NoGameMeasuredIsFlat) {
    testing::internal::CaptureStdout();
    EXPECT_TRUE(log_.Flat());
    EXPECT_NE(testing::internal::GetCapturedStdout().find("no game"), std::string::npos);
}

}  // namespace
