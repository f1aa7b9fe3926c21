// The tallies: each end-of-game screen counted once, and what the numbers read do to them.
#include "app/tallies.h"

#include "companion_fixture.h"
#include "support/flag_strings.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// The game as the tallies see it: whether its window is in front and the numbers it shows,
// with every reading recorded in order.
struct FakeGame {
    bool inFront = true;
    int endTokens = 0;
    int endScore = 0;
    int tokensWon = 0;
    std::vector<std::string> reads;

    bool IsForeground() { return inFront; }
    int ReadEndTokens() { return reads.push_back("tokens"), endTokens; }
    int ReadEndScore() { return reads.push_back("score"), endScore; }
    int ReadTokensWon() { return reads.push_back("won"), tokensWon; }
};

class TalliesTest : public ::testing::Test {
  protected:
    TallyChange Tick(std::initializer_list<int> set) {
        return UpdateTallies(FlagsWith(set), game_);
    }

    FakeGame game_;
};

TEST_F(TalliesTest, AnEndScreenOnManyTicksCountsOnce) {
    game_.endTokens = 40;
    game_.endScore = 1200;
    EXPECT_EQ(Tick({19}), TallyChange::EndOfGame);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Tick({19, 3}), TallyChange::None);
    EXPECT_EQ(g_gamesPlayed, 1);
    EXPECT_EQ(g_tokens, 40);
    EXPECT_EQ(g_hiScore, 1200);
    EXPECT_EQ(game_.reads, (std::vector<std::string>{"tokens", "score"}));
    EXPECT_EQ(GamesText(), "Games: 1");
    EXPECT_EQ(HiScoreText(), "HiScore: 1200");
    EXPECT_EQ(TokensText(), "Tokens: 40");
}

TEST_F(TalliesTest, TheNextGameCountsOnlyAfterANonEndTickWithTheGameInFront) {
    game_.endTokens = 5;
    Tick({14});
    game_.inFront = false;
    Tick({});
    Tick({});
    EXPECT_EQ(Tick({19}), TallyChange::None);
    game_.inFront = true;
    Tick({});
    EXPECT_EQ(Tick({19}), TallyChange::EndOfGame);
    EXPECT_EQ(g_gamesPlayed, 2);
    EXPECT_EQ(g_tokens, 10);
}

// The flag string of a tick without the game is blank: it neither counts nor re-arms, unless
// the game's window is in front.
TEST_F(TalliesTest, BlankTicksAwayFromTheGameDoNotRearm) {
    Tick({19});
    game_.inFront = false;
    EXPECT_EQ(UpdateTallies(FlagString(kFlagCount, '.'), game_), TallyChange::None);
    EXPECT_FALSE(g_endOfGameLatch);
}

TEST_F(TalliesTest, AnEndScreenInTheLeftThirdAddsTokensButNoGame) {
    g_anchorInLeftThird = true;
    game_.endTokens = 7;
    game_.endScore = 300;
    EXPECT_EQ(Tick({19}), TallyChange::EndOfGame);
    EXPECT_EQ(g_gamesPlayed, 0);
    EXPECT_EQ(g_tokens, 7);
    EXPECT_EQ(g_hiScore, 300);
}

TEST_F(TalliesTest, NegativeAndLowerReadingsChangeNothing) {
    game_.endScore = 900;
    Tick({19});
    Tick({});
    game_.endTokens = -5;
    game_.endScore = 400;
    EXPECT_EQ(Tick({19}), TallyChange::EndOfGame);
    EXPECT_EQ(g_tokens, 0);
    EXPECT_EQ(g_hiScore, 900);
    EXPECT_EQ(g_gamesPlayed, 2);
}

TEST_F(TalliesTest, TokensStopAtTheLargestNumber) {
    g_tokens = INT_MAX - 3;
    game_.endTokens = INT_MAX;
    Tick({19});
    EXPECT_EQ(g_tokens, INT_MAX);
}

TEST_F(TalliesTest, ATokensWonScreenAddsItsTokensOnce) {
    game_.tokensWon = 15;
    EXPECT_EQ(Tick({22}), TallyChange::TokensWon);
    EXPECT_EQ(Tick({22}), TallyChange::None);
    EXPECT_EQ(g_tokens, 15);
    EXPECT_EQ(g_gamesPlayed, 0);
    Tick({});
    EXPECT_EQ(Tick({22}), TallyChange::TokensWon);
    EXPECT_EQ(g_tokens, 30);
    // An end screen takes precedence over the tokens-won position.
    EXPECT_EQ(Tick({22, 14}), TallyChange::EndOfGame);
    EXPECT_EQ(g_tokens, 30);
}

// The status line shows what changed at once: the tokens won on their screen, not at the end of
// the next game; all three tallies at an end screen.
TEST_F(TalliesTest, TheStatusLineShowsWhatChangedAtOnce) {
    game_.tokensWon = 15;
    RecordingView view;
    ShowTallies(Tick({22}), view);
    EXPECT_EQ(view.texts[kTokensSlot], "Tokens: 15");
    EXPECT_EQ(view.texts[kGamesSlot], "");
    game_.endTokens = 4;
    game_.endScore = 980;
    ShowTallies(Tick({19}), view);
    EXPECT_EQ(view.texts[kGamesSlot], "Games: 1");
    EXPECT_EQ(view.texts[kHiScoreSlot], "HiScore: 980");
    EXPECT_EQ(view.texts[kTokensSlot], "Tokens: 19");
    // A screen that changes nothing leaves the texts alone.
    view.texts = {};
    ShowTallies(Tick({19}), view);
    EXPECT_EQ(view.texts[kTokensSlot], "");
}

TEST_F(TalliesTest, ShortOrEmptyFlagStringsAreNoEnd) {
    EXPECT_EQ(UpdateTallies(FlagString(), game_), TallyChange::None);
    EXPECT_EQ(UpdateTallies(FlagString(15, 'X'), game_), TallyChange::EndOfGame);
}

}  // namespace
