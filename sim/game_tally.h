// What the simulated game drew on the end screens that count a game: the first of each run of
// end screens is one game, with its score and the tokens it won.
#pragma once

#include "sim/game.h"

namespace sim {

// Whether the game shows an end screen: one with play again or the score list.
bool ShowsEndScreen(const Game& game);

struct GameTally {
    int games = 0;
    int hiScore = 0;
    int tokens = 0;
};

class GameWatch {
  public:
    // True when this look found a game just ended.
    bool Watch(const Game& game);

    const GameTally& Tally() const { return tally_; }
    bool OnEndScreen() const { return onEndScreen_; }
    int LastScore() const { return lastScore_; }
    int LastTokens() const { return lastTokens_; }

  private:
    GameTally tally_;
    bool onEndScreen_ = false;
    int scene_ = -1;
    int round_ = -1;
    int lastScore_ = 0;
    int lastTokens_ = 0;
};

}  // namespace sim
