// The simulated game in a browser, a companion whose question files are loaded from a folder of
// its own, and monitor ticks of the screen analysis.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/flag_string.h"
#include "screen/game_screen.h"
#include "screen/last_flags.h"
#include "screen/main_type.h"
#include "screen/panel_pictures.h"
#include "screen/picture_state.h"
#include "screen/point_lists.h"
#include "solver/question_file.h"
#include "support/browser_game_fixture.h"
#include "support/shipped_knowledge.h"
#include "support/temp_dir.h"
#include "toolkit/message_wait.h"

class AnalysisTest : public BrowserGameTest {
  protected:
    static constexpr int kTicksToLocate = 8;

    void SetUp() override {
        BrowserGameTest::SetUp();
        InitBlankFlagString();
        desktop::SetModulePath(dir_.File("Tandry.exe"));
    }

    // Puts the knowledge files beside the program and loads the questions, which lets the
    // analysis run.
    void LoadKnowledge(const std::string& questions, const std::string& pictureNames) {
        dir_.Write("questions.txt", questions);
        dir_.Write("mps.txt", pictureNames);
        ASSERT_TRUE(screen_.LoadQuestions(false));
    }
    void LoadShippedKnowledge() {
        LoadKnowledge(ShippedFile("questions.txt"), ShippedFile("mps.txt"));
    }

    // One monitor tick, half a second after the last.
    FlagString Tick() {
        desktop::AdvanceTime(500);
        PumpMessages();
        return screen_.Analyze();
    }
    // Ticks until the game is located on the screen shown; every tick before reads nothing.
    FlagString TickUntilLocated() {
        for (int tick = 0; tick < kTicksToLocate; ++tick) {
            const FlagString flags = Tick();
            if (g_screenState != 0) return flags;
            EXPECT_EQ(flags, g_blankFlagString);
        }
        ADD_FAILURE() << "the game was not located";
        return {};
    }

    // Locates the game without analysing it.
    bool Locate() {
        for (int tick = 0; tick < kTicksToLocate; ++tick) {
            if (screen_.LocateGame()) return true;
        }
        return false;
    }

    TempDir dir_;
    GameScreen screen_;
};
