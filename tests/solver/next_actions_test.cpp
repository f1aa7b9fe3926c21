// The decisions of each step, in their order, and when the solver worker starts. Workers run
// inline here, so that a started run has finished when NextActions returns, unless a test holds
// them to decide while a run goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "desktop/desktop.h"
#include "picture_origin.h"
#include "screen/hint_state.h"
#include "screen/picture_state.h"
#include "screen/point_lists.h"
#include "screen/program_state.h"
#include "screen/screen_state.h"
#include "solver/engine.h"
#include "solver/question_file.h"
#include "solver/solver_state.h"
#include "support/flag_strings.h"
#include "support/geometry_print.h"
#include "toolkit/random.h"

namespace {

using Records = std::vector<std::pair<std::string, std::string>>;

const ActionList kHint = {kHintAction};
const ActionList kNothing = {};

// Three known differences of "diff" and one listed object and a glass spot of "objects".
const Records kRecords = {{"diff:spotdiff", "(1,1)"},
                          {"diff:spotdiff", "(2,2)"},
                          {"diff:spotdiff", "(3,3)"},
                          {"objects:4,4,4,4,4,4", "(4,4)"},
                          {"objects:mgnfyglss", "(5,5)"}};
const KeyList kObjectKeys = {"4,4,4,4,4,4"};

class NextActionsTest : public testing::Test {
  protected:
    void SetUp() override {
        desktop::RunThreadsInline(true);
        Questions(kRecords);
    }
    // The runs that NextActions starts wait until RunHeldThreads.
    static void HoldRuns() {
        desktop::RunThreadsInline(false);
        desktop::HoldThreadStarts(true);
    }

    // What the analysis of a tick leaves for the solver.
    static void Screen(ScreenState state, const char* picture, KeyList keys = {}) {
        g_screenState = state;
        g_currentPicture = picture;
        g_screenKeys = std::move(keys);
        g_pictureOrigin = kOrigin;
        g_pictureRect = {100, 50, 300, 250};
        PublishPictureView();
    }
    static void Questions(const Records& records) {
        g_questionList.clear();
        for (const auto& [question, answer] : records) {
            qna record;
            record.question = question;
            record.answer = answer;
            g_questionList.push_back(record);
        }
        PublishQuestions();
    }

    static Point Hint(size_t i) {
        const auto lock = LockHints();
        return g_hintPoints[i];
    }
    static void SetHint(Point p) {
        const auto lock = LockHints();
        g_hintPoints[0] = p;
    }
    // What the click on hint point 0 of a picture screen leaves, as the player makes it.
    static void ClickHint() {
        const auto decision = DecideHints();
        if (g_screenState == kHiddenObjects) {
            if (g_magnifierHintsActive) ++g_magnifierCursor;
            g_hintUsed = true;
        } else if (g_screenState == kSpotTheDifference &&
                   (g_differencePoints.empty() || !g_differencesCycled)) {
            ++g_differenceCursor;
            g_hintUsed = true;
        }
    }
    // What Show Hint leaves on any screen once it has shown hint point 0.
    static void MarkHintUsed() {
        const auto lock = LockHints();
        g_hintUsed = true;
    }

    Engine engine_;
};

struct ButtonCase {
    std::initializer_list<int> shown;
    ActionList result;
    bool foundPointsKept;
};

TEST_F(NextActionsTest, TheFirstButtonShownComesBeforeEverythingElse) {
    const ButtonCase cases[] = {
        {{3, 7}, {3}, false},
        {{0}, {0}, false},
        {{19}, {19}, false},
        {{12, 13}, {12}, true},
        // Positions 20 to 23 are never acted on: the marker point is shown instead.
        {{20, 21, 22, 23}, kHint, true},
    };
    for (const ButtonCase& c : cases) {
        Screen(4, "unknown");
        g_markerPoints = {{9, 9}};
        g_foundPoints = {{1, 1}};
        g_lastSolvedFlags = "before";
        SetHint({7, 7});
        EXPECT_EQ(engine_.NextActions(FlagsWith(c.shown)), c.result);
        const bool button = c.result != kHint;
        EXPECT_EQ(Hint(0), button ? (Point{-1, -1}) : (Point{9, 9}));
        EXPECT_EQ(g_foundPoints.empty(), !c.foundPointsKept);
        EXPECT_EQ(g_lastSolvedFlags.empty(), button);
    }
}

TEST_F(NextActionsTest, AFlagStringTooShortShowsNoMoreButtons) {
    Screen(4, "unknown");
    g_markerPoints = {{9, 9}};
    EXPECT_EQ(engine_.NextActions("..X"), ActionList{2});
    EXPECT_EQ(engine_.NextActions("..."), kHint);
    EXPECT_EQ(engine_.NextActions(""), kHint);
}

TEST_F(NextActionsTest, AMarkerPointIsShownWithoutTheSolver) {
    Screen(kHiddenObjects, "objects", kObjectKeys);
    const PointList markers = {{10, 10}, {20, 20}, {30, 30}};
    g_markerPoints = markers;
    for (int call = 0; call < 4; ++call) {
        EXPECT_EQ(engine_.NextActions(FlagsWith()), kHint);
        EXPECT_NE(std::find(markers.begin(), markers.end(), Hint(0)), markers.end());
    }
    EXPECT_TRUE(g_lastSolvedPicture.empty());
}

struct MapCase {
    const char* name;
    PointList markers;
    unsigned draws;
    Point chosen;
};

TEST_F(NextActionsTest, AMapMarkerIsDrawnUntilOneLiesMoreThanFiftyPixelsFromTheLastAtMostTenTimes) {
    Screen(8, "unknown");
    // The draws of one call are seeded from the same second and every second one is mirrored,
    // so with two markers they alternate, beginning with this one.
    const size_t first = static_cast<size_t>(RandomBelow(2));
    const size_t other = 1 - first;
    // From (0, 0): (30, 40) lies exactly 50 away, which is not far enough, and (6, 8) nearer.
    const PointList near = {{30, 40}, {6, 8}};
    const PointList far = {{300, 400}, {400, 300}};
    const PointList nearAndFar = {{30, 40}, {300, 400}};
    const MapCase cases[] = {
        {"a single marker, however near", {{30, 40}}, 1, {30, 40}},
        {"two far markers", far, 1, far[first]},
        {"one far marker", nearAndFar, first == 1 ? 1u : 2u, nearAndFar[1]},
        {"two near markers: the tenth draw", near, 10, near[other]},
    };
    for (const MapCase& c : cases) {
        g_markerPointsB = c.markers;
        g_lastMarkerPoint = {0, 0};
        g_randomCalls = 0;
        EXPECT_EQ(engine_.NextActions(FlagsWith()), kHint) << c.name;
        EXPECT_EQ(g_randomCalls, c.draws) << c.name;
        EXPECT_EQ(Hint(0), c.chosen) << c.name;
        EXPECT_EQ(g_lastMarkerPoint, c.chosen) << c.name;
    }
}

TEST_F(NextActionsTest, AnUnknownDifferencePictureShowsTheComputedDifferences) {
    Screen(kSpotTheDifference, "never-listed", {"spotdiff"});
    PointList differences;
    for (int i = 0; i < 70; ++i)
        differences.push_back({10 + i, 20 + i});
    // The draw is seeded from the wall clock's second; over twenty seconds some draws would fall
    // among the ten points past the sixtieth.
    for (std::time_t second = 0; second < 20; ++second) {
        desktop::SetWallClock(1'700'000'000 + second);
        for (size_t count : {size_t{1}, size_t{5}, size_t{70}}) {
            g_differencePoints.assign(differences.begin(), differences.begin() + count);
            EXPECT_EQ(engine_.NextActions(FlagsWith()), kHint);
            // The points in their order, only point 0 swapped with one of the first sixty.
            const size_t copied = std::min<size_t>(count, kHintPointCount);
            std::vector<size_t> moved;
            for (size_t i = 0; i < kHintPointCount; ++i) {
                const Point expected = i < copied ? differences[i] : Point{-1, -1};
                if (Hint(i) != expected) moved.push_back(i);
            }
            if (!moved.empty()) {
                ASSERT_EQ(moved.size(), 2u) << "second " << second << ", " << count << " points";
                EXPECT_EQ(moved[0], 0u);
                EXPECT_EQ(Hint(0), differences[moved[1]]);
            }
            EXPECT_TRUE(g_lastSolvedPicture.empty()) << "no run starts";
        }
    }
}

TEST_F(NextActionsTest, KnownDifferencesAreShownOnePerClickThenTheComputedOnes) {
    Screen(kSpotTheDifference, "diff", {"spotdiff"});
    g_differencePoints = {{60, 60}, {70, 70}};
    for (const Point shown : {At(1, 1), At(2, 2), At(3, 3), At(1, 1)}) {
        EXPECT_EQ(engine_.NextActions(FlagsWith()), kHint);
        EXPECT_EQ(Hint(0), shown);
        EXPECT_EQ(g_differenceFirst, 0);
        ClickHint();
    }
    EXPECT_TRUE(g_differencesCycled);
    EXPECT_EQ(engine_.NextActions(FlagsWith()), kHint);
    EXPECT_TRUE(Hint(0) == (Point{60, 60}) || Hint(0) == (Point{70, 70}));
    // Once the game is located afresh, the known differences come first again.
    ForgetDifferenceCycle();
    EXPECT_EQ(engine_.NextActions(FlagsWith()), kHint);
    EXPECT_FALSE(g_differencesCycled);
}

TEST_F(NextActionsTest, ANewPictureShowsItsOwnKnownDifferencesFromTheFirst) {
    Questions({{"diff:spotdiff", "(1,1)"},
               {"diff:spotdiff", "(2,2)"},
               {"next:spotdiff", "(8,8)"},
               {"next:spotdiff", "(9,9)"}});
    Screen(kSpotTheDifference, "diff", {"spotdiff"});
    g_differencePoints = {{60, 60}};
    for (int click = 0; click < 3; ++click) {
        engine_.NextActions(FlagsWith());
        ClickHint();
    }
    EXPECT_TRUE(g_differencesCycled);
    Screen(12, "unknown");
    g_differencePoints.clear();
    engine_.NextActions(FlagsWith());

    Screen(kSpotTheDifference, "next", {"spotdiff"});
    g_differencePoints = {{60, 60}};
    EXPECT_EQ(engine_.NextActions(FlagsWith()), kHint);
    EXPECT_EQ(Hint(0), At(8, 8));
    EXPECT_EQ(g_differenceFirst, 0);
    EXPECT_FALSE(g_differencesCycled);
}

TEST_F(NextActionsTest, AKnownPictureWithoutUsableDifferencesShowsTheComputedOnes) {
    Questions({{"diff:spotdiff", "(999,999)"}, {"diff:spotdiff", "no point"}});
    Screen(kSpotTheDifference, "diff", {"spotdiff"});
    g_differencePoints = {{60, 60}};
    EXPECT_EQ(engine_.NextActions(FlagsWith()), kNothing);
    EXPECT_EQ(engine_.NextActions(FlagsWith()), kHint);
    EXPECT_EQ(Hint(0), (Point{60, 60}));
}

TEST_F(NextActionsTest, TheListedObjectsComeFromTheSolver) {
    Screen(kHiddenObjects, "objects", kObjectKeys);
    EXPECT_EQ(engine_.NextActions(FlagsWith()), kHint);
    EXPECT_EQ(Hint(0), At(4, 4));
    EXPECT_EQ(g_foundPoints, PointList{At(4, 4)});
    // The object found, its line gone: the glass is shown next, and the object stays found.
    Screen(kHiddenObjects, "objects");
    EXPECT_EQ(engine_.NextActions(FlagsWith({21})), kHint);
    EXPECT_EQ(Hint(0), At(5, 5));
    EXPECT_TRUE(g_magnifierHintsActive);
    EXPECT_EQ(g_foundPoints, PointList{At(4, 4)});
    // Nothing of the picture in the records: no hint.
    Screen(kHiddenObjects, "elsewhere", kObjectKeys);
    EXPECT_EQ(engine_.NextActions(FlagsWith()), kNothing);
}

TEST_F(NextActionsTest, GlassSpotsAreOfferedOnePerClickFromTheSecond) {
    Questions({{"objects:mgnfyglss", "(1,1)"},
               {"objects:mgnfyglss", "(2,2)"},
               {"objects:mgnfyglss", "(3,3)"}});
    Screen(kHiddenObjects, "objects");
    for (const Point shown : {At(2, 2), At(3, 3), At(1, 1), At(2, 2)}) {
        EXPECT_EQ(engine_.NextActions(FlagsWith({21})), kHint);
        EXPECT_EQ(Hint(0), shown);
        ClickHint();
    }
}

// One change of input since the last run, as a tick could bring it.
struct Change {
    const char* name;
    void (*apply)();
};

TEST_F(NextActionsTest, TheSolverRunsAgainOnlyWhenAnInputChanged) {
    const Change changes[] = {
        {"picture", [] { Screen(kHiddenObjects, "other", kObjectKeys); }},
        {"keys",
         [] {
             Screen(kHiddenObjects, "objects", {"4,4,4,4,4,4", "1,1,1,1,1,1"});
         }},
        {"record count",
         [] {
             Questions({{"objects:4,4,4,4,4,4", "(4,4)"}});
         }},
        {"settings", [] { g_settingsChanged = true; }},
        {"hint used", [] { ClickHint(); }},
        {"picture and settings",
         [] {
             Screen(kHiddenObjects, "other", kObjectKeys);
             g_settingsChanged = true;
         }},
    };
    for (const Change& c : changes) {
        Screen(kHiddenObjects, "objects", kObjectKeys);
        Questions(kRecords);
        engine_.NextActions(FlagsWith());
        // A mark that only a new run would clear.
        SetHint({7, 7});
        EXPECT_EQ(engine_.NextActions(FlagsWith()), kHint) << c.name;
        EXPECT_EQ(Hint(0), (Point{7, 7})) << c.name;

        c.apply();
        engine_.NextActions(FlagsWith());
        EXPECT_NE(Hint(0), (Point{7, 7})) << c.name;
        // One run for one change.
        SetHint({7, 7});
        engine_.NextActions(FlagsWith());
        EXPECT_EQ(Hint(0), (Point{7, 7})) << c.name;
    }
    // Another flag string counts as a change too.
    SetHint({7, 7});
    engine_.NextActions(FlagsWith({22}));
    EXPECT_NE(Hint(0), (Point{7, 7}));
}

TEST_F(NextActionsTest, AUsedHintCountsAsAChangeOnlyOnThePictureScreens) {
    for (const ScreenState state : {0, 4, 8, kSpotTheDifference, 10, kHiddenObjects, kEndOfGame}) {
        Screen(state, "elsewhere");
        engine_.ClearHints();
        engine_.NextActions(FlagsWith());
        SetHint({7, 7});
        ASSERT_EQ(engine_.NextActions(FlagsWith()), kHint) << state;
        MarkHintUsed();
        // A new run clears the hint and places none on a picture the records do not name.
        const bool changed = state == kSpotTheDifference || state == kHiddenObjects;
        EXPECT_EQ(engine_.NextActions(FlagsWith()), changed ? kNothing : kHint) << state;
    }
}

TEST_F(NextActionsTest, RecordsReplacedByAsManyOthersAreNoChange) {
    Screen(kHiddenObjects, "objects", kObjectKeys);
    EXPECT_EQ(engine_.NextActions(FlagsWith()), kHint);
    Records moved = kRecords;
    moved[3].second = "(6,6)";
    Questions(moved);
    EXPECT_EQ(engine_.NextActions(FlagsWith()), kHint);
    EXPECT_EQ(Hint(0), At(4, 4));
}

TEST_F(NextActionsTest, AStartedRunShowsNoHintUntilItIsDone) {
    HoldRuns();
    Screen(kHiddenObjects, "objects", kObjectKeys);
    SetHint({7, 7});
    EXPECT_EQ(engine_.NextActions(FlagsWith()), kNothing);
    EXPECT_TRUE(g_thinking);
    EXPECT_EQ(engine_.NextActions(FlagsWith()), kNothing);
    desktop::RunHeldThreads();
    EXPECT_FALSE(g_thinking);
    EXPECT_EQ(engine_.NextActions(FlagsWith()), kHint);
    EXPECT_EQ(Hint(0), At(4, 4));
}

// A run started on one screen, what the dialog thread decides on the next tick while the run
// goes on, and hint point 0 after that decision; the run's own result would be another.
struct Decision {
    const char* name;
    void (*start)();
    Point (*decide)(Engine& engine);
};

TEST_F(NextActionsTest, ARunNeverOverwritesWhatWasDecidedAfterItStarted) {
    void (*const ListedObjects)() = [] { Screen(kHiddenObjects, "objects", kObjectKeys); };
    const Decision decisions[] = {
        {"a button", ListedObjects,
         [](Engine& engine) {
             engine.NextActions(FlagsWith({5}));
             return Point{-1, -1};
         }},
        {"a marker", ListedObjects,
         [](Engine& engine) {
             g_markerPoints = {{9, 9}};
             engine.NextActions(FlagsWith());
             return Point{9, 9};
         }},
        {"a map marker", ListedObjects,
         [](Engine& engine) {
             g_markerPointsB = {{300, 400}};
             engine.NextActions(FlagsWith());
             return Point{300, 400};
         }},
        // The analysis finds the differences of a picture no record names a tick after the run
        // on it started.
        {"the computed differences",
         [] { Screen(kSpotTheDifference, "never-listed", {"spotdiff"}); },
         [](Engine& engine) {
             g_differencePoints = {{60, 60}};
             engine.NextActions(FlagsWith());
             return Point{60, 60};
         }},
        {"no hint", ListedObjects,
         [](Engine& engine) {
             engine.ClearHints();
             return Point{-1, -1};
         }},
    };
    HoldRuns();
    for (const Decision& d : decisions) {
        d.start();
        g_settingsChanged = true;
        EXPECT_EQ(engine_.NextActions(FlagsWith()), kNothing) << d.name;
        ASSERT_TRUE(g_thinking) << d.name;
        const Point decided = d.decide(engine_);
        desktop::RunHeldThreads();
        EXPECT_EQ(Hint(0), decided) << d.name;
        g_markerPoints.clear();
        g_markerPointsB.clear();
        g_differencePoints.clear();
    }
}

TEST_F(NextActionsTest, NoSecondRunStartsWhileOneRuns) {
    Screen(kHiddenObjects, "objects", kObjectKeys);
    engine_.NextActions(FlagsWith());
    SetHint({7, 7});
    g_thinking = true;
    g_settingsChanged = true;
    Screen(kHiddenObjects, "other", {"1,1,1,1,1,1"});
    EXPECT_EQ(engine_.NextActions(FlagsWith({22})), kHint);
    EXPECT_EQ(Hint(0), (Point{7, 7}));
    EXPECT_EQ(g_solverScreenKeys, kObjectKeys) << "no snapshot while a run goes on";
    EXPECT_FALSE(g_settingsChanged);

    // The settings change consumed during the run starts none of its own.
    g_thinking = false;
    Screen(kHiddenObjects, "objects", kObjectKeys);
    EXPECT_EQ(engine_.NextActions(FlagsWith()), kHint);
    EXPECT_EQ(Hint(0), (Point{7, 7}));
}

TEST_F(NextActionsTest, AFailedStartLeavesTheSolverIdleAndTheNextCallTriesAgain) {
    Screen(kHiddenObjects, "objects", kObjectKeys);
    SetHint({7, 7});
    desktop::FailNextThreadStart();
    EXPECT_EQ(engine_.NextActions(FlagsWith()), kNothing);
    EXPECT_FALSE(g_thinking);
    EXPECT_EQ(g_lastSolvedPicture, "objects");
    EXPECT_EQ(engine_.NextActions(FlagsWith()), kHint);
    EXPECT_EQ(Hint(0), At(4, 4));
}

struct ShownCase {
    Point hint;
    ActionList result;
};

TEST_F(NextActionsTest, AHintPointIsShownUnlessACoordinateIsNegative) {
    const ShownCase cases[] = {
        {{0, 0}, kHint},     {{5, 0}, kHint},     {{0, 5}, kHint},
        {{-1, 5}, kNothing}, {{5, -1}, kNothing}, {{-1, -1}, kNothing},
    };
    Screen(4, "unknown");
    engine_.NextActions(FlagsWith());
    for (const ShownCase& c : cases) {
        SetHint(c.hint);
        EXPECT_EQ(engine_.NextActions(FlagsWith()), c.result) << c.hint.x << "," << c.hint.y;
    }
}

TEST_F(NextActionsTest, FoundPointsLastWhileTheirScreenStays) {
    for (ScreenState state : {0, 4, kHiddenObjects, kSpotTheDifference, 12}) {
        Screen(state, "unknown");
        g_foundPoints = {{1, 1}};
        engine_.NextActions(FlagsWith());
        const bool kept = state == 0 || state == 4 || state == kHiddenObjects;
        EXPECT_EQ(g_foundPoints.empty(), !kept) << state;
    }
}

}  // namespace
