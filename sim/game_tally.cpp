#include "sim/game_tally.h"

#include <algorithm>

namespace sim {

namespace {

// The buttons only the end screens show: play again and the score list.
constexpr int kPlayAgainFlag = 14;
constexpr int kScoresFlag = 19;

}  // namespace

bool ShowsEndScreen(const Game& game) {
    return game.Button(kPlayAgainFlag) || game.Button(kScoresFlag);
}

bool GameWatch::Watch(const Game& game) {
    if (game.SceneIndex() == scene_ && game.Round() == round_) return false;
    scene_ = game.SceneIndex();
    round_ = game.Round();
    const bool end = ShowsEndScreen(game);
    const bool ended = end && !onEndScreen_;
    if (ended) {
        lastScore_ = game.Score();
        lastTokens_ = game.Tokens();
        ++tally_.games;
        tally_.hiScore = std::max(tally_.hiScore, lastScore_);
        tally_.tokens += lastTokens_;
    }
    onEndScreen_ = end;
    return ended;
}

}  // namespace sim
