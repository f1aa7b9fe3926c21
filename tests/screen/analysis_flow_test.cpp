// Runs of the simulated game through its screens: every analysed tick reads what the game knows
// it shows, and the shipped knowledge files name and describe every picture of the default flow.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "analysis_fixture.h"
#include "screen/hint_state.h"
#include "screen/screen_regions.h"
#include "support/geometry_print.h"
#include "support/probed_flags.h"
#include "toolkit/capture.h"

namespace {

using sim::Game;
using sim::Scene;

// The name the reader leaves in g_currentPicture on screens that neither show a picture nor keep
// the last one; ExpectReads compares against it in that case.
const ui::CString kUnknown = "unknown";

// Builds the string the tick should return: one '.' per flag, turned to 'X' only where a flag is
// among the state's probed flags and the game reports it shown. If flag 0 alone is probed and
// shown, the string is 'X' followed by dots.
FlagString ExpectedFlags(const Game& game) {
    FlagString flags(kFlagCount, '.');
    for (int flag : ProbedFlags(game.State(), false)) {
        if (GameShows(game, flag)) flags[static_cast<size_t>(flag)] = 'X';
    }
    return flags;
}

bool IsPictureScreen(int state) {
    return state == kHiddenObjects || state == kSpotTheDifference;
}

// The screens that keep what is known of the last picture.
bool KeepsPicture(int state) {
    return state == 1 || state == 13 || state == 14;
}

// The names and answers the knowledge generator writes.
std::string PictureName(const Game& game) {
    // The seed makes each picture's name unique and is the prefix of its knowledge records; on the
    // hidden-object screen, seed 42 gives "objects-42".
    return (game.State() == kHiddenObjects ? "objects-" : "differences-") +
           std::to_string(game.Seed());
}

// An answer is the box centre relative to the anchor, with integer halving: box (10,20)-(13,25)
// and anchor (2,3) give (11-2, 22-3), so "(9,19)".
std::string Answer(const sim::Box& box, win::POINT anchor) {
    ui::CString text;
    text.Format("(%d,%d)", (box.left + box.right) / 2 - anchor.x,
                (box.top + box.bottom) / 2 - anchor.y);
    return text;
}

// Sorting lets the reader's point lists be compared whatever order it found them in.
std::vector<std::pair<int, int>> Sorted(const PointList& points) {
    std::vector<std::pair<int, int>> out;
    for (const Point& p : points)
        out.emplace_back(p.x, p.y);
    std::sort(out.begin(), out.end());
    return out;
}

// What the reader knew before a tick.
struct Before {
    ui::CString picture;
    KeyList keys;
    Rect view;
};

class AnalysisFlowTest : public AnalysisTest {
  protected:
    // Every shipped record is kept as an exact (question, answer) pair, so ExpectKeysMatchRecords
    // can ask whether a pair exists; duplicate records collapse in the set.
    void SetUp() override {
        AnalysisTest::SetUp();
        LoadShippedKnowledge();
        for (const qna& record : g_questionList)
            records_.emplace(record.question, record.answer);
    }

    // Shows each scene in turn and checks the first tick that locates it.
    void RunThrough(std::vector<Scene> scenes) {
        // The count is taken before the scenes are moved into Show.
        const int count = static_cast<int>(scenes.size());
        Show(std::move(scenes));
        for (int scene = 0; scene < count; ++scene) {
            GoTo(scene);
            SCOPED_TRACE(testing::Message()
                         << "scene " << scene << ", state " << browser_->GetGame().State());
            // Snapshots what the reader held before this tick, so screens that keep state can be
            // checked against it.
            const Before before{g_currentPicture, g_screenKeys, g_viewRect};
            // Planted values make the tick's effect visible: screens that keep hints must leave
            // {7,7}, others reset it to {-1,-1}; the main-type list must end with one entry only
            // on the hidden-object screen.
            g_hintPoints[0] = {7, 7};
            g_mainTypeList.assign(1, mainType{});
            const FlagString flags = TickUntilLocated();
            ExpectReads(browser_->GetGame(), before, flags);
        }
    }

    void ExpectReads(const Game& game, const Before& before, const FlagString& flags) {
        const int state = game.State();
        // Assertions stop here on a wrong state or anchor, since every later comparison is built
        // from them.
        ASSERT_EQ(g_screenState, state);
        const Point anchor = InWindow(game.Anchor());
        ASSERT_EQ(screen_.Anchor(), anchor);
        EXPECT_EQ(flags, ExpectedFlags(game));

        // Picture screens name the picture and place its rect from the anchor; keeping screens
        // leave the earlier name; all others reset it to kUnknown.
        if (IsPictureScreen(state)) {
            EXPECT_EQ(g_currentPicture, PictureName(game));
            EXPECT_EQ(g_pictureOrigin, anchor);
            EXPECT_EQ(g_pictureRect,
                      FromAnchor(anchor, state == kHiddenObjects ? kObjectPictureRect
                                                                 : kDifferencePictureRect));
        } else if (KeepsPicture(state)) {
            EXPECT_EQ(g_currentPicture, before.picture);
        } else {
            EXPECT_EQ(g_currentPicture, kUnknown);
        }
        if (state == kHiddenObjects) {
            ExpectKeysMatchRecords(game);
        } else if (state == kSpotTheDifference) {
            EXPECT_EQ(g_screenKeys, KeyList{"spotdiff"});
        } else {
            EXPECT_EQ(g_screenKeys, before.keys);
        }
        const bool hintsKept = IsPictureScreen(state) || KeepsPicture(state);
        EXPECT_EQ(g_hintPoints[0], hintsKept ? (Point{7, 7}) : (Point{-1, -1}));
        EXPECT_EQ(g_mainTypeList.size(), state == kHiddenObjects ? 1u : 0u);

        ExpectView(anchor, state, before.view);
        ExpectMarkers(game);
        ExpectDifferences(game);
        // Only screens 5 and 12 are checked for the end tokens and score read from the screen.
        if (state == 5 || state == 12) {
            EXPECT_EQ(screen_.ReadEndTokens(), game.Tokens());
            EXPECT_EQ(screen_.ReadEndScore(), game.Score());
        }

        // The published view must mirror the globals just checked, field by field.
        const PictureView view = PublishedPictureView();
        EXPECT_EQ(view.keys, g_screenKeys);
        EXPECT_EQ(view.name, g_currentPicture);
        EXPECT_EQ(view.origin, g_pictureOrigin);
        EXPECT_EQ(view.rect, g_pictureRect);
    }

    // Each line's key is the key of the record that answers with that line's object.
    void ExpectKeysMatchRecords(const Game& game) {
        const std::string name = PictureName(game);
        // line indexes g_screenKeys and advances only for objects with a word, so keys must follow
        // the objects' order.
        size_t line = 0;
        bool glass = false;
        for (const sim::HiddenObject& object : game.Objects()) {
            // An object with no word is the magnifying glass: it takes no line of its own, and its
            // record uses the fixed key instead.
            if (object.word.empty()) {
                glass = true;
                EXPECT_TRUE(
                    records_.count({name + ":mgnfyglss", Answer(object.box, game.Anchor())}))
                    << "no glass record of " << name;
                continue;
            }
            ASSERT_LT(line, g_screenKeys.size()) << "no key for " << object.word;
            EXPECT_TRUE(records_.count(
                {name + ":" + g_screenKeys[line], Answer(object.box, game.Anchor())}))
                << "no record of " << name << " answers " << object.word << " with key "
                << g_screenKeys[line] << " (regenerate data/ with knowledge_gen)";
            ++line;
        }
        // After the worded lines only the glass key may remain, and only if a glass was seen;
        // three words and a glass need exactly four keys, the last "mgnfyglss".
        KeyList tail(g_screenKeys.begin() + static_cast<long>(line), g_screenKeys.end());
        EXPECT_EQ(tail, glass ? KeyList{"mgnfyglss"} : KeyList{});
    }

    // The panel shows the picture or the markers of screens 8 to 11; other screens keep it.
    static void ExpectView(Point anchor, int state, Rect before) {
        const std::map<int, Rect> areas = {{8, kMapMarkerArea},
                                           {9, kDifferencePictureRect},
                                           {10, kDoorMarkerArea},
                                           {11, kObjectPictureRect}};
        // States 8 to 11 must set the view from the anchor; every other state must leave the view
        // as it was before the tick.
        const auto area = areas.find(state);
        if (area == areas.end()) {
            EXPECT_EQ(g_viewRect, before);
            return;
        }
        const Rect view = FromAnchor(anchor, area->second);
        EXPECT_EQ(g_viewRect, view);
        const win::SIZE size = GetBitmapSize(g_viewBitmap.get());
        // Rects are inclusive at both edges, hence the +1: a view from x 10 to 19 is a bitmap 10
        // pixels wide.
        EXPECT_EQ(size.cx, view.right - view.left + 1);
        EXPECT_EQ(size.cy, view.bottom - view.top + 1);
    }

    void ExpectMarkers(const Game& game) {
        std::vector<std::pair<int, int>> expected;
        for (const sim::Marker& m : game.Markers()) {
            const Point p = InWindow(m.clickPoint);
            expected.emplace_back(p.x, p.y);
        }
        std::sort(expected.begin(), expected.end());
        const std::vector<std::pair<int, int>> none;
        // Marker points belong in g_markerPoints only on screen 10 and in g_markerPointsB only on
        // screen 8; both lists must be empty elsewhere.
        EXPECT_EQ(Sorted(g_markerPoints), game.State() == 10 ? expected : none);
        EXPECT_EQ(Sorted(g_markerPointsB), game.State() == 8 ? expected : none);
    }

    // One point inside every difference of the left picture, and no other.
    void ExpectDifferences(const Game& game) {
        if (game.State() != kSpotTheDifference) {
            EXPECT_TRUE(g_differencePoints.empty());
            return;
        }
        // Together with the count, requiring exactly one point inside each box catches both a
        // missed difference and a difference reported twice.
        EXPECT_EQ(g_differencePoints.size(), game.Differences().size());
        for (const sim::Difference& d : game.Differences()) {
            const sim::Box box = InWindow(d.left);
            EXPECT_EQ(std::count_if(g_differencePoints.begin(), g_differencePoints.end(),
                                    [&](Point p) { return box.Contains(p.x, p.y); }),
                      1);
        }
    }

    std::set<std::pair<std::string, std::string>> records_;
};

TEST_F(AnalysisFlowTest, EveryScreenOfARoundReadsWhatTheGameShows) {
    RunThrough(Game::DefaultRound(1));
}

// Screens 1, 13 and 14 keep the picture, its keys and its hints; the lists go.
TEST_F(AnalysisFlowTest, ScreensBetweenRoundsKeepThePicture) {
    const std::vector<Scene> round = Game::DefaultRound(1);
    // The hidden-object scene (3) comes first and the spot-the-difference scene (5) sits among the
    // others, so each later screen is checked against the picture read just before it.
    RunThrough({round[3], round[11], round[5], round[1], round[0]});
}

TEST_F(AnalysisFlowTest, EveryPictureOfTheDefaultFlowIsNamedAndItsKeysAreKnown) {
    const std::string names = ShippedFile("mps.txt");
    // The round count is the newline count of mps.txt halved: six lines give three rounds.
    const auto rounds = std::count(names.begin(), names.end(), '\n') / 2;
    ASSERT_GT(rounds, 0);
    Show(Game::DefaultFlow(1));
    const std::vector<Scene> round = Game::DefaultRound(1);
    for (long r = 0; r < rounds; ++r) {
        for (int scene = 0; scene < static_cast<int>(round.size()); ++scene) {
            // Only picture screens are ticked; GoTo moves within the current round of the flow.
            if (!IsPictureScreen(round[static_cast<size_t>(scene)].state)) continue;
            GoTo(scene);
            const Game& game = browser_->GetGame();
            SCOPED_TRACE(testing::Message() << "round " << r << ", " << PictureName(game));
            TickUntilLocated();
            ASSERT_EQ(g_screenState, game.State());
            EXPECT_EQ(g_currentPicture, PictureName(game));
            if (game.State() == kHiddenObjects) ExpectKeysMatchRecords(game);
        }
        // Moves the game on to the next round, so the next pass of the scene loop meets that
        // round's pictures.
        browser_->GetGame().GoTo(sim::kNextRound);
    }
}

}  // namespace
