// A play time chosen in the options while auto-play runs takes effect without a restart.
#include "tests/app/companion_fixture.h"

namespace {

class OptionsDuringAutoPlay : public CompanionTest {
  protected:
    void StartAutoPlay() {
        StartCompanion();
        ShowGame(sim::Game::DefaultFlow());
        ASSERT_TRUE(
            RunUntil([&] { return view_.texts[kActivitySlot] == "Monitoring game..."; }, 10'000));
        steps_->OnAutoPlay();
        ASSERT_TRUE(g_autoPlay);
        RunFor(2000);
    }
};

TEST_F(OptionsDuringAutoPlay, ALimitChosenDuringAutoPlayCountsFromTheOk) {
    g_playTime = 6;  // Never Stop: no limit armed at the start
    StartAutoPlay();
    g_playTime = 0;  // one hour, as the options' OK leaves it
    steps_->OnSettingsChanged();
    RunFor(1000);
    desktop::AdvanceTime(3'600'000);
    RunFor(100);
    EXPECT_FALSE(g_alwaysPlayAgain);
}

TEST_F(OptionsDuringAutoPlay, NeverStopChosenDuringAutoPlayEndsTheLimit) {
    g_playTime = 0;
    StartAutoPlay();
    g_playTime = 6;
    steps_->OnSettingsChanged();
    desktop::AdvanceTime(3'600'000);
    RunFor(100);
    EXPECT_TRUE(g_alwaysPlayAgain);
}

}  // namespace
