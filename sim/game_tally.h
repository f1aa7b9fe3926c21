// What the simulated game drew on the end screens that count a game: the first of each run of
// end screens is one game, with its score and the tokens it won.
#pragma once

#include "sim/game.h"

struct GameTally {
    int games = 0;
    int hiScore = 0;
    int tokens = 0;
};

class GameWatch {
  public:
    // True when this look found a game just ended.
    bool Watch(const sim::Game& game);

    const GameTally& Tally() const { return m_tally; }
    bool OnEndScreen() const { return m_onEndScreen; }
    int LastScore() const { return m_lastScore; }
    int LastTokens() const { return m_lastTokens; }

  private:
    GameTally m_tally;
    bool m_onEndScreen = false;
    int m_scene = -1;
    int m_round = -1;
    int m_lastScore = 0;
    int m_lastTokens = 0;
};
