/*
 * Tests GameScreen::PlayActions, which turns a list of action ids into mouse input on a game shown
 * in a simulated browser. Start shows the scenes, locates the game, clears the input log and
 * switches auto-play on. Each test then sets the reader's globals, plays a list and inspects the
 * recorded input events and the globals afterwards. The tests cover press and release timing, the
 * wait between actions scaled by g_playSpeed, where hints are clicked and how the user's cursor is
 * given back, the hint state that is updated, and the conditions under which nothing is clicked.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "screen/game_screen.h"
#include "sim/browser.h"
#include "support/recording_window.h"
#include "support/screen_fixture.h"
#include "toolkit/message_wait.h"

namespace {

using desktop::InputEvent;

// The logged events of one kind, in log order.
std::vector<InputEvent> Events(InputEvent::Kind kind) {
    std::vector<InputEvent> found;
    for (const InputEvent& e : desktop::InputLog()) {
        if (e.kind == kind) found.push_back(e);
    }
    return found;
}

// As the swapped-buttons test uses it, next maps an action id to the index of the scene that
// follows: {{10, 1}} makes action 10 lead to scene 1.
sim::Scene SceneOf(int state, std::map<int, int> next = {}) {
    sim::Scene scene;
    scene.state = state;
    scene.next = std::move(next);
    return scene;
}

class PlayActionsTest : public ScreenTest {
  protected:
    // Shows the scenes in a browser, locates the game and starts auto-play.
    void Start(std::vector<sim::Scene> scenes) {
        browser_.emplace(sim::Game(std::move(scenes)));
        PumpMessages();
        // LocateGame is tried up to six times; the assertion below fails if the game was still not
        // found.
        for (int tick = 0; tick < 6 && !screen_.LocateGame(); ++tick) {
        }
        ASSERT_TRUE(screen_.IsReady());
        // The log is cleared after locating, so only the events of PlayActions are counted.
        desktop::ClearInputLog();
        g_autoPlay = true;
    }
    sim::Game& Game() { return browser_->GetGame(); }
    // Converts a point of the game page into a window point, the form the hint globals hold.
    Point InWindow(win::POINT page) const {
        const win::POINT p = browser_->GameToWindow(page);
        return {p.x, p.y};
    }

    std::optional<sim::Browser> browser_;
    GameScreen screen_;
};

// Each press is held 8 to 15 ms. At speed 3, a release is followed by the next press after 20 + 3
// * 301 = 923 ms.
TEST_F(PlayActionsTest, ButtonActionsClickWithSpeedTimesThreeHundredAndOneBetween) {
    Start({SceneOf(1)});
    g_playSpeed = 3;
    screen_.PlayActions({1, 1, 1});
    const std::vector<InputEvent> downs = Events(InputEvent::ButtonDown);
    const std::vector<InputEvent> ups = Events(InputEvent::ButtonUp);
    ASSERT_EQ(downs.size(), 3u);
    ASSERT_EQ(ups.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const win::DWORD held = ups[i].tick - downs[i].tick;
        EXPECT_GE(held, 8u);
        EXPECT_LE(held, 15u);
        EXPECT_EQ(downs[i].key, win::VK_LBUTTON);
    }
    // After each release: 20 ms until the cursor goes back, then the wait.
    EXPECT_EQ(downs[1].tick - ups[0].tick, 20u + 3 * 301);
    EXPECT_EQ(downs[2].tick - ups[1].tick, 20u + 3 * 301);
}

// The game must move to scene 1 whether or not the buttons are swapped. ResetReaderState at the
// top and browser_.reset at the end give each pass a fresh reader and browser.
TEST_F(PlayActionsTest, AClickOnAButtonMovesTheGameOnWithEitherButtonSetting) {
    for (const bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "swapped" : "plain");
        ResetReaderState();
        desktop::SetSwapButtons(swapped);
        Start({SceneOf(2, {{10, 1}}), SceneOf(3)});
        const win::POINT before = [] {
            win::POINT p;
            win::GetCursorPos(&p);
            return p;
        }();
        screen_.PlayActions({10});
        PumpMessages();
        EXPECT_EQ(Game().SceneIndex(), 1);
        win::POINT after;
        win::GetCursorPos(&after);
        EXPECT_EQ(after.x, before.x);
        EXPECT_EQ(after.y, before.y);
        browser_.reset();
    }
}

// The hint lies at the centre of the first difference's left box. The last recorded move rests at
// the anchor plus (22, 36) in screen coordinates, logged 100 ms before the check, yet the cursor
// reads the user's (5, 7) afterwards. After messages are pumped, the game has marked the
// difference found.
TEST_F(PlayActionsTest, SpotTheDifferenceHintRestsBesideThePictureThenGivesTheCursorBack) {
    Start({SceneOf(9)});
    desktop::MoveUserCursor(5, 7);
    const sim::Box spot = Game().Differences().front().left;
    g_hintPoints[0] = InWindow({(spot.left + spot.right) / 2, (spot.top + spot.bottom) / 2});
    g_screenState = kSpotTheDifference;

    screen_.PlayActions({kHintAction});

    const std::vector<InputEvent> moves = Events(InputEvent::Move);
    ASSERT_FALSE(moves.empty());
    const Point rest = WindowPointToScreenPt(screen_.GameWindow(), screen_.Anchor().x + 22,
                                             screen_.Anchor().y + 36);
    EXPECT_EQ(moves.back().cursor.x, rest.x);
    EXPECT_EQ(moves.back().cursor.y, rest.y);
    EXPECT_EQ(win::GetTickCount() - moves.back().tick, 100u);
    win::POINT cursor;
    win::GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 5);
    EXPECT_EQ(cursor.y, 7);
    EXPECT_EQ(g_lastClickPoint, g_hintPoints[0]);
    EXPECT_EQ(g_clickedPoints, PointList{g_hintPoints[0]});
    EXPECT_EQ(g_differenceCursor, 1);
    EXPECT_TRUE(g_hintUsed);
    PumpMessages();
    EXPECT_TRUE(Game().Differences().front().found);
}

// (2, 2) lies too near the edge: nothing is pressed, yet the point is recorded as clicked, the
// magnifier cursor moves to 1 and the hint counts as used. g_lastClickPoint keeps (-1, -1).
TEST_F(PlayActionsTest, AHintTooNearTheEdgeIsCountedButNotClicked) {
    Start({SceneOf(11)});
    g_screenState = kHiddenObjects;
    g_magnifierHintsActive = true;
    g_hintPoints[0] = {2, 2};
    screen_.PlayActions({kHintAction});
    EXPECT_TRUE(Events(InputEvent::ButtonDown).empty());
    EXPECT_EQ(g_clickedPoints, (PointList{{2, 2}}));
    EXPECT_EQ(g_magnifierCursor, 1);
    EXPECT_TRUE(g_hintUsed);
    EXPECT_EQ(g_lastClickPoint, (Point{-1, -1}));
}

// Each case restores the preconditions first: auto-play and play again on, the button not held,
// the game in front, an empty log. It then breaks exactly one of them. With play again off, id 19
// ends the list before id 1.
TEST_F(PlayActionsTest, NothingIsClickedWhenPlayMustNotGoOn) {
    Start({SceneOf(1)});
    struct Case {
        const char* name;
        std::function<void()> arrange;
        ActionList actions;
    };
    // A second window, brought to the front in place of the game's.
    RecordingWindow other(900, 600, 200, 200);
    const std::vector<Case> cases = {
        {"auto-play off", [] { g_autoPlay = false; }, {1}},
        {"game not in front", [&] { win::SetForegroundWindow(other.handle()); }, {1}},
        {"user holds the button", [] { desktop::HoldUserKey(win::VK_LBUTTON, true); }, {1}},
        {"end of game without play again", [] { g_alwaysPlayAgain = false; }, {19, 1}},
        {"ids without a button", [] {}, {20, 22, 99, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_autoPlay = true;
        g_alwaysPlayAgain = true;
        desktop::HoldUserKey(win::VK_LBUTTON, false);
        win::SetForegroundWindow(screen_.GameWindow());
        desktop::ClearInputLog();
        c.arrange();
        screen_.PlayActions(c.actions);
        EXPECT_TRUE(Events(InputEvent::ButtonDown).empty());
    }
}

// With play again off, g_playHintOnce alone lets both id 14 and id 1 be pressed.
TEST_F(PlayActionsTest, PlayHintOnceStillPlaysTheEndOfGameButton) {
    Start({SceneOf(1)});
    g_alwaysPlayAgain = false;
    g_playHintOnce = true;
    screen_.PlayActions({14, 1});
    EXPECT_EQ(Events(InputEvent::ButtonDown).size(), 2u);
}

// Outside the spot-the-difference screen a hint is clicked like a button: at a random point of
// the square of 3 pixels around it, the cursor given back 20 ms after the release.
TEST_F(PlayActionsTest, AHintIsClickedNearItsPointAndTheCursorGivenBack) {
    // Twelve rounds, each pressing within 3 pixels of the hint's screen point. The last move
    // returns to (5, 7). g_lastClickPoint keeps the window point, not the random screen point.
    Start({SceneOf(11)});
    g_screenState = kHiddenObjects;
    desktop::MoveUserCursor(5, 7);
    g_hintPoints[0] = {300, 400};
    const Point hint = WindowPointToScreenPt(screen_.GameWindow(), 300, 400);
    std::set<std::pair<int, int>> clicked;
    for (int i = 0; i < 12; ++i) {
        desktop::ClearInputLog();
        screen_.PlayActions({kHintAction});
        const std::vector<InputEvent> downs = Events(InputEvent::ButtonDown);
        const std::vector<InputEvent> ups = Events(InputEvent::ButtonUp);
        const std::vector<InputEvent> moves = Events(InputEvent::Move);
        ASSERT_EQ(downs.size(), 1u);
        ASSERT_EQ(ups.size(), 1u);
        EXPECT_LE(std::abs(downs[0].cursor.x - hint.x), 3);
        EXPECT_LE(std::abs(downs[0].cursor.y - hint.y), 3);
        clicked.insert({downs[0].cursor.x, downs[0].cursor.y});
        ASSERT_FALSE(moves.empty());
        EXPECT_EQ(moves.back().tick - ups[0].tick, 20u);
        EXPECT_EQ(moves.back().cursor.x, 5);
        EXPECT_EQ(moves.back().cursor.y, 7);
    }
    EXPECT_GT(clicked.size(), 1u) << "a random point of the square";
    EXPECT_EQ(g_lastClickPoint, (Point{300, 400}));
}

// Once every known difference has been offered, a hint on the spot-the-difference screen no
// longer moves the difference cursor on, unless no difference is known at all.
TEST_F(PlayActionsTest, CycledDifferencesKeepTheDifferenceCursor) {
    // Every case presses once from a cursor of 2. Known and cycled differences leave the cursor at
    // 2 and the hint unused; not cycled, or none known, the cursor advances to 3 and the hint
    // counts as used.
    Start({SceneOf(9)});
    struct Case {
        bool differencesKnown;
        bool cycled;
        bool advances;
    } cases[] = {{true, true, false}, {true, false, true}, {false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "known " << c.differencesKnown << " cycled " << c.cycled);
        g_screenState = kSpotTheDifference;
        g_differencePoints = c.differencesKnown ? PointList{{250, 300}} : PointList{};
        g_differencesCycled = c.cycled;
        g_differenceCursor = 2;
        g_hintUsed = false;
        g_hintPoints[0] = {250, 300};
        desktop::ClearInputLog();
        screen_.PlayActions({kHintAction});
        EXPECT_EQ(Events(InputEvent::ButtonDown).size(), 1u);
        EXPECT_EQ(g_differenceCursor, c.advances ? 3 : 2);
        EXPECT_EQ(g_hintUsed, c.advances);
    }
}

// Switches auto-play off and kills its own timer, so it runs only once.
void StopAutoPlay(win::HWND, win::UINT, win::UINT_PTR id, win::DWORD) {
    g_autoPlay = false;
    win::KillTimer(nullptr, id);
}

// The wait between two actions runs the dialog's timers; one that switches auto-play off ends
// the list there.
TEST_F(PlayActionsTest, AutoPlaySwitchedOffDuringTheWaitEndsTheList) {
    Start({SceneOf(1)});
    // The first action is clicked before the timer can run. The timer fires in the wait that
    // follows, so the second and third actions are never clicked.
    win::SetTimer(nullptr, 0, 100, &StopAutoPlay);
    screen_.PlayActions({1, 1, 1});
    EXPECT_EQ(Events(InputEvent::ButtonDown).size(), 1u);
    EXPECT_FALSE(g_autoPlay);
}

}  // namespace
