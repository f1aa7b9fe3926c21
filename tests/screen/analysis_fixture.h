// The simulated game in a browser, a companion whose question files are loaded from a folder of
// its own, and monitor ticks of the screen analysis.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screen/flag_string.h"
#include "screen/game_screen.h"
#include "screen/last_flags.h"
#include "screen/main_type.h"
#include "screen/panel_pictures.h"
#include "screen/picture_state.h"
#include "screen_fixture.h"
#include "sim/browser.h"
#include "sim/game.h"
#include "solver/question_file.h"
#include "support/temp_dir.h"
#include "toolkit/message_wait.h"

inline void ResetAnalysisState() {
    g_flagString.clear();
    g_currentPicture.clear();
    g_pictureOrigin = {};
    g_screenKeys.clear();
    g_textLineRects.clear();
    g_mainTypeList.clear();
    g_viewRect = {};
    g_viewBitmap.reset();
    g_magnifierBitmap.reset();
    g_magnifierOn = false;
    for (BitmapHandle& slot : g_hintBitmaps)
        slot.reset();
    g_questionList.clear();
}

inline std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The shipped knowledge files, written for the default flow by tools/knowledge_gen.
inline std::string ShippedFile(const std::string& name) {
    return ReadText(std::string(QUORLE_DATA_DIR) + "/" + name);
}

class AnalysisTest : public ScreenTest {
  protected:
    static constexpr int kTicksToLocate = 8;

    void SetUp() override {
        ScreenTest::SetUp();
        ResetAnalysisState();
        InitBlankFlagString();
        desktop::SetModulePath(dir_.File("Tandry.exe"));
    }
    void TearDown() override {
        browser_.reset();
        ResetAnalysisState();
        ScreenTest::TearDown();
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

    // Shows a game in a new browser in front of everything.
    sim::Browser& Show(sim::Game game) {
        browser_.reset();
        browser_ = std::make_unique<sim::Browser>(std::move(game));
        PumpMessages();
        return *browser_;
    }
    sim::Browser& Show(std::vector<sim::Scene> scenes) {
        return Show(sim::Game(std::move(scenes)));
    }
    // Moves the shown game to another scene.
    void GoTo(int scene) {
        browser_->GetGame().GoTo(scene);
        browser_->Refresh();
        PumpMessages();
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

    // A window point of the game page.
    Point InWindow(win::POINT page) const {
        const win::POINT p = browser_->GameToWindow(page);
        return {p.x, p.y};
    }
    sim::Box InWindow(const sim::Box& page) const {
        const Point topLeft = InWindow(win::POINT{page.left, page.top});
        return page.Offset(topLeft.x - page.left, topLeft.y - page.top);
    }

    TempDir dir_;
    GameScreen screen_;
    std::unique_ptr<sim::Browser> browser_;
};

inline sim::Scene MakeScene(int state, std::uint32_t seed = 1,
                            std::optional<win::POINT> anchor = std::nullopt) {
    sim::Scene scene;
    scene.state = state;
    scene.seed = seed;
    scene.anchor = anchor;
    return scene;
}
