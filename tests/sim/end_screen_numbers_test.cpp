// The numbers of the end screens read back with the reader's own number readers, wherever the
// game puts its anchor.
#include <gtest/gtest.h>

#include "reader_fixture.h"
#include "sim/game.h"

namespace {

using EndScreenNumbers = ReaderTest;

// Each case sets a state, a number layout and an anchor template, draws the anchor at a chosen
// point and fills in tokens and score. A fresh reader must then find the anchor there and read
// both numbers back exactly, from one digit up to seven.
TEST_F(EndScreenNumbers, TokensAndScoreReadBackInEveryLayout) {
    struct Case {
        int state;
        int layout;
        int anchorTemplate;
        win::POINT anchor;
        int tokens;
        int score;
    };
    const Case cases[] = {
        {5, 1, 0, {181, 147}, 7, 1230},     {5, 1, 0, {593, 172}, 1234567, 908172},
        {12, 2, 998, {181, 328}, 15, 5120}, {12, 2, 231, {504, 382}, 90, 60},
        {12, 1, 996, {300, 350}, 3, 44444}, {12, 2, 997, {340, 350}, 1, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " layout " << c.layout);
        sim::Scene scene = MakeScene(c.state, 1, c.anchor);
        scene.numberLayout = c.layout;
        scene.anchorTemplate = c.anchorTemplate;
        scene.tokens = c.tokens;
        scene.score = c.score;
        ASSERT_TRUE(NewReaderLocates(scene));
        // An anchor out of place fails an ASSERT, which ends the whole test before any number is
        // read.
        ASSERT_EQ(Reader().Anchor(), InWindow(c.anchor));
        EXPECT_EQ(Reader().ReadEndTokens(), c.tokens);
        EXPECT_EQ(Reader().ReadEndScore(), c.score);
    }
}

}  // namespace
