// The tokens and the score of the end screens, in both layouts and fonts.
#include <algorithm>
#include <string>

#include "analysis_fixture.h"

namespace {

struct EndScreen {
    const char* name;
    int state;
    int layout;
    int anchorTemplate;
    // The most figures the game fits into its tokens box: 74 pixels wide in the first layout,
    // where the smaller figures of the first font set hold nine digits, and 70 in the second,
    // whose font set has one full size.
    int tokenDigits;
};

class ReadNumbers : public AnalysisTest, public testing::WithParamInterface<EndScreen> {};

TEST_P(ReadNumbers, TokensAndScoreOfOneToNineDigits) {
    const EndScreen& c = GetParam();
    const int values[] = {7, 42, 913, 4350, 51200, 123456, 9876543, 12345678, 987654321};
    for (int i = 0; i < 9; ++i) {
        sim::Scene scene = MakeScene(c.state);
        scene.numberLayout = c.layout;
        scene.anchorTemplate = c.anchorTemplate;
        scene.tokens = values[std::min(i, c.tokenDigits - 1)];
        scene.score = values[8 - i];
        Show({scene});
        ASSERT_TRUE(Locate());
        ASSERT_EQ(g_screenState, c.state);
        EXPECT_EQ(screen_.ReadEndTokens(), scene.tokens) << std::to_string(scene.tokens);
        EXPECT_EQ(screen_.ReadEndScore(), scene.score) << std::to_string(scene.score);
        // The tokens screen shows its count where the first layout shows the score.
        if (c.layout == 1) {
            EXPECT_EQ(screen_.ReadTokensWon(), scene.score);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ReadNumbers,
                         testing::Values(EndScreen{"Results", 5, 1, 0, 9},
                                         EndScreen{"EndFirstLayout", 12, 1, 0, 9},
                                         EndScreen{"EndFirstLayoutPlainAnchor", 12, 1, 231, 9},
                                         EndScreen{"EndSecondLayout", 12, 2, 0, 6}),
                         [](const testing::TestParamInfo<EndScreen>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
