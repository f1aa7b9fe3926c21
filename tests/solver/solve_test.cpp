// One run of the solver on its copied inputs: the listed objects, the magnifying glass and the
// known differences of the current picture.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "picture_origin.h"
#include "solver/engine.h"
#include "support/geometry_print.h"

namespace {

using Records = std::vector<std::pair<std::string, std::string>>;

// Builds input for a picture named "pic" at kOrigin with rectangle (100,50)-(300,250). The keys
// are the lines read from the screen. Every flag is '.', so no glass is shown. The records sit in
// a shared list in the order given.
SolverInput Input(ScreenState state, const Records& records, KeyList keys = {}) {
    SolverInput in;
    in.state = state;
    in.picture = {std::move(keys), "pic", kOrigin, {100, 50, 300, 250}};
    in.flags = FlagString(kFlagCount, '.');
    auto list = std::make_shared<QnaList>();
    for (const auto& [question, answer] : records) {
        qna record;
        record.question = question;
        record.answer = answer;
        list->push_back(record);
    }
    in.questions = std::move(list);
    return in;
}

// The random source returns the same value on every call, so the argument alone decides which
// object leads.
SolverResult SolveOnce(const SolverInput& in, int random = 0) {
    return Engine::Solve(in, [random] { return random; });
}

// The placed points, in order, up to the first empty one.
PointList Placed(const SolverResult& result) {
    PointList points;
    for (const Point& p : result.hintPoints) {
        // (-1,-1) ends the placed run; later slots are not examined.
        if (p == Point{-1, -1}) break;
        points.push_back(p);
    }
    return points;
}

// Key 4,1,0,0,0,8 is within one of record 3,0,0,0,0,9 in every field, so the answer is placed
// shifted by kOrigin. Key 5,0,0,0,0,9 is two away in the first field and places nothing.
TEST(Solve, ListedObjectsMatchTheirSignaturesWithinOne) {
    const Records records = {{"pic:3,0,0,0,0,9", "(10,20)"}};
    EXPECT_EQ(Placed(SolveOnce(Input(kHiddenObjects, records, {"4,1,0,0,0,8"}))),
              PointList{At(10, 20)});
    EXPECT_EQ(Placed(SolveOnce(Input(kHiddenObjects, records, {"5,0,0,0,0,9"}))), PointList{});
}

// Keys one and three each match the first and third records, the third being one off in its last
// field. The "other" record names a different picture. Each key and record match places a point,
// giving four hints in key then record order. foundPoints gains only new points: At(3,3) stays and
// At(1,1) is added once.
TEST(Solve, EveryPairOfKeyAndRecordPlacesItsPoint) {
    const Records records = {
        {"pic:1,1,1,1,1,1", "(1,1)"}, {"other:1,1,1,1,1,1", "(2,2)"}, {"pic:1,1,1,1,1,2", "(3,3)"}};
    SolverInput in = Input(kHiddenObjects, records, {"1,1,1,1,1,1", "9,9,9,9,9,9", "1,1,1,1,1,1"});
    in.foundPoints = {At(3, 3)};
    const SolverResult result = SolveOnce(in);
    EXPECT_EQ(Placed(result), (PointList{At(1, 1), At(3, 3), At(1, 1), At(3, 3)}));
    EXPECT_EQ(result.foundPoints, (PointList{At(3, 3), At(1, 1)}));
    EXPECT_EQ(result.magnifierCursor, 0);
    EXPECT_FALSE(result.magnifierHintsActive);
}

// The random value modulo the match count picks the point swapped into first place. For example,
// 32767 % 3 = 1 swaps At(2,2) to the front and At(1,1) to second.
TEST(Solve, TheRandomSourceChoosesWhichObjectComesFirst) {
    const Records records = {
        {"pic:1,0,0,0,0,0", "(1,1)"}, {"pic:3,0,0,0,0,0", "(2,2)"}, {"pic:5,0,0,0,0,0", "(3,3)"}};
    const SolverInput in =
        Input(kHiddenObjects, records, {"1,0,0,0,0,0", "3,0,0,0,0,0", "5,0,0,0,0,0"});
    for (int random : {0, 1, 2, 3, 32767}) {
        PointList expected = {At(1, 1), At(2, 2), At(3, 3)};
        std::swap(expected[0], expected[static_cast<size_t>(random % 3)]);
        EXPECT_EQ(Placed(SolveOnce(in, random)), expected) << random;
    }
}

// A screen line reading "mgnfyglss" matches the glass records like any key, so both are placed in
// record order. Glass hints stay inactive, and the cursor returns to 0 although it came in as 1.
TEST(Solve, AShownGlassMatchesItsRecordInTheFirstPass) {
    const Records records = {{"pic:mgnfyglss", "(1,1)"}, {"pic:mgnfyglss", "(2,2)"}};
    SolverInput in = Input(kHiddenObjects, records, {"mgnfyglss"});
    in.flags[21] = 'X';
    in.magnifierCursor = 1;
    const SolverResult result = SolveOnce(in);
    EXPECT_EQ(Placed(result), (PointList{At(1, 1), At(2, 2)}));
    EXPECT_FALSE(result.magnifierHintsActive);
    EXPECT_EQ(result.magnifierCursor, 0);
}

struct GlassCase {
    int cursor;
    PointList placed;
    int cursorAfter;
};

// The only key matches no record, so with the glass shown only the three glass records are
// offered, and the numeric record is passed over. The spot after the cursor is placed first, so
// cursor 1 puts p3 first. A cursor at or past the spot count, like 5 with three spots, is reset to
// 0 rather than wrapped modulo.
TEST(Solve, GlassSpotsRotateWithTheMagnifierCursor) {
    const Records records = {{"pic:mgnfyglss", "(1,1)"},
                             {"pic:9,9,9,9,9,9", "(7,7)"},
                             {"pic:mgnfyglss", "(2,2)"},
                             {"pic:mgnfyglss", "(3,3)"}};
    const Point p1 = At(1, 1), p2 = At(2, 2), p3 = At(3, 3);
    const GlassCase cases[] = {
        {0, {p2, p3, p1}, 0},
        {1, {p3, p2, p1}, 1},
        {2, {p1, p3, p2}, 2},
        {5, {p2, p3, p1}, 0},
    };
    for (const GlassCase& c : cases) {
        SolverInput in = Input(kHiddenObjects, records, {"1,2,3,4,5,6"});
        in.flags[21] = 'X';
        in.magnifierCursor = c.cursor;
        const SolverResult result = SolveOnce(in);
        EXPECT_EQ(Placed(result), c.placed) << c.cursor;
        EXPECT_EQ(result.magnifierCursor, c.cursorAfter) << c.cursor;
        EXPECT_TRUE(result.magnifierHintsActive);
        EXPECT_TRUE(result.foundPoints.empty());
    }
}

// A glass spot already found is not offered again. With flag 21 not 'X', no glass spot is offered.
// A four-character flag string has no index 21 and also counts as no glass.
TEST(Solve, FoundGlassSpotsAndAHiddenGlassAreNotOffered) {
    const Records records = {{"pic:mgnfyglss", "(1,1)"}, {"pic:mgnfyglss", "(2,2)"}};
    SolverInput in = Input(kHiddenObjects, records);
    in.flags[21] = 'X';
    in.foundPoints = {At(1, 1)};
    EXPECT_EQ(Placed(SolveOnce(in)), PointList{At(2, 2)});

    in.flags[21] = '.';
    EXPECT_EQ(Placed(SolveOnce(in)), PointList{});
    // A flag string too short to hold the glass shows none.
    in.flags = "XXXX";
    EXPECT_EQ(Placed(SolveOnce(in)), PointList{});
}

struct DifferenceCase {
    int cursor;
    int first;
    Point shown;
    int cursorAfter;
    int firstAfter;
    bool cycled;
};

// Each row gives cursor and first as inputs, then the expected first hint and outputs. The
// difference at the cursor is shown first, and the glass record is ignored on this screen. A first
// of -1 takes the current cursor, so cursor 1 from -1 yields 1. Cursor 3, past the last of three,
// wraps to 0 and reports a cycle, and so does reaching the stored first again, as 2 from 2.
TEST(Solve, KnownDifferencesCycleWithTheDifferenceCursor) {
    const Records records = {{"pic:spotdiff", "(1,1)"},
                             {"pic:mgnfyglss", "(9,9)"},
                             {"pic:spotdiff", "(2,2)"},
                             {"pic:spotdiff", "(3,3)"}};
    const DifferenceCase cases[] = {
        {0, -1, At(1, 1), 0, 0, false}, {1, 0, At(2, 2), 1, 0, false},
        {2, 0, At(3, 3), 2, 0, false},  {3, 0, At(1, 1), 0, 0, true},
        {2, 2, At(3, 3), 2, 2, true},   {1, -1, At(2, 2), 1, 1, false},
    };
    for (const DifferenceCase& c : cases) {
        SolverInput in = Input(kSpotTheDifference, records, {"spotdiff"});
        in.differenceCursor = c.cursor;
        in.differenceFirst = c.first;
        const SolverResult result = SolveOnce(in);
        // All three differences are placed whatever the cursor, so hintPoints[0] is always a
        // placed point.
        ASSERT_EQ(Placed(result).size(), 3u);
        EXPECT_EQ(result.hintPoints[0], c.shown) << c.cursor << " from " << c.first;
        EXPECT_EQ(result.differenceCursor, c.cursorAfter) << c.cursor << " from " << c.first;
        EXPECT_EQ(result.differenceFirst, c.firstAfter) << c.cursor << " from " << c.first;
        EXPECT_EQ(result.differencesCycled, c.cycled) << c.cursor << " from " << c.first;
        EXPECT_FALSE(result.knownDifferencesUnusable);
    }
}

// The only spotdiff answer shifted by kOrigin lands at (1099,1049), outside the rectangle. Nothing
// is placed, and because a record names this picture the result says its known differences are
// unusable. A name that no record uses leaves the flag false.
TEST(Solve, AKnownPictureWithoutUsableDifferencesSaysSo) {
    SolverInput in = Input(kSpotTheDifference, {{"pic:spotdiff", "(999,999)"}, {"pic:x", "(1,1)"}});
    EXPECT_EQ(Placed(SolveOnce(in)), PointList{});
    EXPECT_TRUE(SolveOnce(in).knownDifferencesUnusable);
    in.picture.name = "unknown";
    EXPECT_FALSE(SolveOnce(in).knownDifferencesUnusable);
}

struct UsableCase {
    const char* answer;
    bool usable;
};

TEST(Solve, OnlyPointsInsideThePictureAreUsed) {
    // The picture rectangle runs from (100, 50) to (300, 250), both edges included.
    const UsableCase cases[] = {
        {"(0,0)", true},
        {"(200,200)", true},
        {"(201,200)", false},
        {"(200,201)", false},
        {"(-1,0)", false},
        {"(-1,-1)", false},
        {"(2147483647,2147483647)", false},
        {"(-2147483648,-2147483648)", false},
        {" (5,5)", false},
        {"", false},
    };
    // Answers are shifted by (100,50), so (200,200) lands on the far corner (300,250) and one more
    // on either axis falls outside. Extreme values stay outside after the shift, and answers that
    // don't parse yield (-1,-1) and place nothing.
    for (const UsableCase& c : cases) {
        const SolverInput in = Input(kSpotTheDifference, {{"pic:spotdiff", c.answer}});
        EXPECT_EQ(Placed(SolveOnce(in)).size(), c.usable ? 1u : 0u) << c.answer;
    }
}

TEST(Solve, TheEmptyPointIsNoHintEvenInsideThePicture) {
    // An answer of (-1,-1) is refused although its shifted point (99,49) lies inside this
    // rectangle, while (-1,0) in the same rectangle is placed.
    SolverInput in = Input(kSpotTheDifference, {{"pic:spotdiff", "(-1,-1)"}});
    in.picture.rect = {0, 0, 300, 250};
    EXPECT_EQ(Placed(SolveOnce(in)), PointList{});
    in = Input(kSpotTheDifference, {{"pic:spotdiff", "(-1,0)"}});
    in.picture.rect = {0, 0, 300, 250};
    EXPECT_EQ(Placed(SolveOnce(in)), PointList{At(-1, 0)});
}

// For differences, listed objects and glass spots alike, 61 matches are cut to 60 placed points.
TEST(Solve, AtMostSixtyPointsArePlaced) {
    Records records(61, {"pic:spotdiff", "(1,1)"});
    EXPECT_EQ(Placed(SolveOnce(Input(kSpotTheDifference, records))).size(), 60u);
    Records objects(61, {"pic:1,1,1,1,1,1", "(1,1)"});
    EXPECT_EQ(Placed(SolveOnce(Input(kHiddenObjects, objects, {"1,1,1,1,1,1"}))).size(), 60u);
    Records glass(61, {"pic:mgnfyglss", "(1,1)"});
    SolverInput in = Input(kHiddenObjects, glass);
    in.flags[21] = 'X';
    EXPECT_EQ(Placed(SolveOnce(in)).size(), 60u);
}

TEST(Solve, NothingIsPlacedWithoutAPictureOfTheRecordsOnAPictureScreen) {
    // A record with nothing before its colon, or with no colon at all, names no picture. So
    // neither an empty picture name nor "pic" finds one. On screen state 10 nothing is placed and
    // differenceFirst stays -1.
    SolverInput in =
        Input(kHiddenObjects, {{":1,1,1,1,1,1", "(1,1)"}, {"pic", "(1,1)"}}, {"1,1,1,1,1,1"});
    in.picture.name = "";
    EXPECT_EQ(Placed(SolveOnce(in)), PointList{});
    in.picture.name = "pic";
    EXPECT_EQ(Placed(SolveOnce(in)), PointList{});

    const SolverInput otherScreen = Input(10, {{"pic:spotdiff", "(1,1)"}}, {"spotdiff"});
    const SolverResult result = SolveOnce(otherScreen);
    EXPECT_EQ(Placed(result), PointList{});
    EXPECT_EQ(result.differenceFirst, -1);
}

struct KnownCase {
    const char* picture;
    bool known;
};

TEST(IsPictureKnown, SomeRecordNamesThePictureExactlyBeforeItsColon) {
    // A picture is known only when some question's text before its first colon equals the name
    // exactly. Case and length count, an empty name does not match ":spotdiff", and a question
    // without a colon names nothing.
    QnaList records(3);
    records[0].question = ":spotdiff";
    records[1].question = "pic:spotdiff";
    records[2].question = "no colon";
    const KnownCase cases[] = {
        {"pic", true},   {"", false},    {"pi", false},
        {"pic2", false}, {"Pic", false}, {"no colon", false},
    };
    for (const KnownCase& c : cases)
        EXPECT_EQ(Engine::IsPictureKnown(records, c.picture), c.known) << '"' << c.picture << '"';
}

}  // namespace
