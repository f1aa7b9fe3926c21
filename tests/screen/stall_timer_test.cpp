// The stall timer of the picture screens during auto-play, and the probes it unlocks: the hint
// button of the hidden-object screen, the skip button of the spot-the-difference screen and the
// help button of the map.
#include "analysis_fixture.h"
#include "screen/program_state.h"
#include "screen/screen_state.h"

namespace {

using sim::Game;
using sim::Scene;

constexpr int kHintButton = 6;
constexpr int kHelpButton = 7;
constexpr int kSkipButton = 8;

class StallTimerTest : public AnalysisTest {
  protected:
    // Shows the scenes, loads the knowledge and locates the first one with auto-play on.
    void Start(std::vector<Scene> scenes) {
        Show(std::move(scenes));
        LoadShippedKnowledge();
        g_autoPlay = true;
        TickUntilLocated();
    }
    // One analysed tick after `ms` more milliseconds of an unchanged screen.
    FlagString After(win::DWORD ms) {
        desktop::AdvanceTime(ms);
        return screen_.Analyze();
    }
    // The game's next scene, located and analysed.
    FlagString Next(int scene) {
        GoTo(scene);
        return TickUntilLocated();
    }
};

// The first analysed tick of a picture starts the clock; its probe joins the flags only once the
// picture has stood still for longer than the limit.
TEST_F(StallTimerTest, TheHiddenObjectPictureStallsAfterTwelveSeconds) {
    Start({Game::DefaultRound(1)[3]});
    ASSERT_EQ(g_screenState, kHiddenObjects);
    EXPECT_FALSE(g_stalled);
    FlagString flags = After(12000);
    EXPECT_FALSE(g_stalled);
    EXPECT_EQ(flags[kHintButton], '.');
    flags = After(1);
    EXPECT_TRUE(g_stalled);
    EXPECT_EQ(flags[kHintButton], 'X');

    g_autoPlay = false;
    flags = After(500);
    EXPECT_FALSE(g_stalled) << "auto-play off clears it";
    EXPECT_EQ(flags[kHintButton], '.');
}

TEST_F(StallTimerTest, TheDifferencePictureStallsAfterThePlaySpeedTimesNineSeconds) {
    g_playSpeed = 3;
    Start({Game::DefaultRound(1)[5]});
    ASSERT_EQ(g_screenState, kSpotTheDifference);
    FlagString flags = After(27000);
    EXPECT_FALSE(g_stalled);
    EXPECT_EQ(flags[kSkipButton], '.');
    flags = After(1);
    EXPECT_TRUE(g_stalled);
    EXPECT_EQ(flags[kSkipButton], 'X');
}

// The map has no clock of its own: it reads what the picture screens left, and the marker screen
// clears it.
TEST_F(StallTimerTest, TheMapSeesTheLastPicturesStallUntilTheMarkerScreenClearsIt) {
    Start({Game::DefaultRound(1)[3], MakeScene(8), MakeScene(10), MakeScene(8)});
    After(12001);
    ASSERT_TRUE(g_stalled);
    EXPECT_EQ(Next(1)[kHelpButton], 'X');
    EXPECT_TRUE(g_stalled);
    Next(2);
    EXPECT_FALSE(g_stalled);
    EXPECT_EQ(Next(3)[kHelpButton], '.');
}

}  // namespace
