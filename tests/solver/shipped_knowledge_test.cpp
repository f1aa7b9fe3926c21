// The solver on the shipped knowledge files: every hidden-object and spot-the-difference picture
// of the simulated game's default flow, read by the real screen reader, gets the answer points
// of what the game hides there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screen/flag_string.h"
#include "screen/picture_state.h"
#include "screen/screen_state.h"
#include "solver/engine.h"
#include "solver/question_file.h"
#include "support/browser_game_fixture.h"
#include "support/geometry_print.h"
#include "support/shipped_knowledge.h"
#include "support/temp_dir.h"

namespace {

// The test's final count expects two pictures, one of each kind, per round.
constexpr int kRounds = 20;
// At most this many half-second ticks are spent waiting for the screen state to reach the game's
// state.
constexpr int kTicksToLocate = 8;

// Integer midpoint of the box; for example, left 10 and right 15 give 12.
win::POINT Centre(const sim::Box& box) {
    return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

bool Contains(const PointList& points, Point p) {
    return std::find(points.begin(), points.end(), p) != points.end();
}

class ShippedKnowledgeTest : public BrowserGameTest {
  protected:
    void SetUp() override {
        BrowserGameTest::SetUp();
        InitBlankFlagString();
        PlaceProgramWithShippedKnowledge(dir_);
        // ASSERT ends the test when the shipped files can't be loaded, since every later check
        // uses their records.
        ASSERT_TRUE(screen_.LoadQuestions(false));
    }

    // Moves the game to the picture and reads it as the monitor ticks do; the solver's copy of
    // the inputs.
    SolverInput Read(int scene) {
        GoTo(scene);
        const sim::Game& game = browser_->GetGame();
        SolverInput in;
        // Each tick moves the simulated clock 500 ms and pumps messages before Analyze. The loop
        // stops once g_screenState equals the game's state, or after kTicksToLocate ticks, and the
        // caller's ASSERT reports a miss. If the states already match, no tick runs and in.flags
        // keeps its default.
        for (int tick = 0; tick < kTicksToLocate && g_screenState != game.State(); ++tick) {
            desktop::AdvanceTime(500);
            PumpMessages();
            in.flags = screen_.Analyze();
        }
        // State, picture and questions are taken once the waiting is over, from what the screen
        // published.
        in.state = g_screenState;
        in.picture = PublishedPictureView();
        in.questions = PublishedQuestions();
        return in;
    }

    // The box centre is passed through InWindow so it can be compared with the solver's answer
    // points.
    Point InGame(const sim::Box& box) const { return InWindow(Centre(box)); }

    // True when the picture hides a glass too.
    bool ExpectObjects(SolverInput in) {
        const sim::Game& game = browser_->GetGame();
        PointList listed;
        PointList glass;
        for (const sim::HiddenObject& object : game.Objects())
            (object.word.empty() ? glass : listed).push_back(InGame(object.box));
        EXPECT_FALSE(listed.empty());

        // A shown glass adds the key "mgnfyglss", which the glass records match.
        const bool glassShown = in.flags[21] == 'X';
        // With the random source fixed at 0 the run repeats exactly; this pass checks which points
        // are present, not their order.
        const SolverResult result = Engine::Solve(in, [] { return 0; });
        for (const Point& p : listed)
            EXPECT_TRUE(Contains(result.foundPoints, p)) << in.picture.name;
        // Empty (-1,-1) slots are skipped. Every other hint must be a listed object, or a glass
        // spot while the glass is shown, and must lie inside the picture.
        for (const Point& p : result.hintPoints) {
            if (p == Point{-1, -1}) continue;
            EXPECT_TRUE(Contains(listed, p) || (glassShown && Contains(glass, p)))
                << in.picture.name << " " << p.x << "," << p.y;
            EXPECT_TRUE(PointInRect(in.picture.rect, p.x, p.y));
        }
        // Pictures with no glass spots stop here and are not counted as having a glass.
        if (glass.empty()) return false;

        // Every line found and gone: the glass spots are offered one per click.
        in.picture.keys.clear();
        in.flags[21] = 'X';
        PointList offered;
        for (size_t cursor = 0; cursor < glass.size(); ++cursor) {
            in.magnifierCursor = static_cast<int>(cursor);
            offered.push_back(Engine::Solve(in, [] { return 0; }).hintPoints[0]);
        }
        // The spot after the cursor comes first, so cursors 0 to n-1 offer spots 1 to n-1 and then
        // spot 0; with three spots the offers are 1, 2, 0.
        PointList expected(glass.begin() + 1, glass.end());
        expected.push_back(glass.front());
        EXPECT_EQ(offered, expected) << in.picture.name;
        return true;
    }

    void ExpectDifferences(SolverInput in) {
        const sim::Game& game = browser_->GetGame();
        PointList expected;
        for (const sim::Difference& d : game.Differences())
            expected.push_back(InGame(d.left));
        ASSERT_FALSE(expected.empty());
        // n differences are solved n+1 times, so the last cursor must wrap back to the first
        // difference.
        expected.push_back(expected.front());

        PointList offered;
        bool cycled = false;
        for (size_t cursor = 0; cursor <= game.Differences().size(); ++cursor) {
            in.differenceCursor = static_cast<int>(cursor);
            const SolverResult result = Engine::Solve(in, [] { return 0; });
            offered.push_back(result.hintPoints[0]);
            // differenceFirst is fed back from each result as the caller does. Only the last
            // result's cycle flag is kept, and it must report the wrap.
            in.differenceFirst = result.differenceFirst;
            cycled = result.differencesCycled;
        }
        EXPECT_EQ(offered, expected) << in.picture.name;
        EXPECT_TRUE(cycled) << in.picture.name;
    }

    TempDir dir_;
    GameScreen screen_;
};

TEST_F(ShippedKnowledgeTest, EveryPictureOfTheDefaultFlowGetsItsAnswerPoints) {
    const std::vector<sim::Scene> round = sim::Game::DefaultRound();
    Show(sim::Game::DefaultFlow());
    int pictures = 0;
    int withGlass = 0;
    for (int r = 0; r < kRounds; ++r) {
        // Every round after the first begins by moving the game to kNextRound.
        if (r > 0) GoTo(sim::kNextRound);
        for (size_t scene = 0; scene < round.size(); ++scene) {
            const int state = round[scene].state;
            if (state != kHiddenObjects && state != kSpotTheDifference) continue;
            const SolverInput in = Read(static_cast<int>(scene));
            ASSERT_EQ(in.state, state) << "round " << r << ", scene " << scene;
            ++pictures;
            if (state == kHiddenObjects) {
                withGlass += ExpectObjects(in) ? 1 : 0;
            } else {
                ExpectDifferences(in);
            }
        }
    }
    EXPECT_EQ(pictures, 2 * kRounds);
    // At least one picture must have hidden a glass, so the glass rotation was exercised.
    EXPECT_GT(withGlass, 0);
}

}  // namespace
