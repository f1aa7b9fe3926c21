#include "sim/host/game_tally.h"

#include <algorithm>

namespace {

// The buttons only the end screens show: play again and the score list.
constexpr int kPlayAgainFlag = 14;
constexpr int kScoresFlag = 19;

}  // namespace

bool GameWatch::Watch(const sim::Game& game) {
    if (game.SceneIndex() == m_scene && game.Round() == m_round) return false;
    m_scene = game.SceneIndex();
    m_round = game.Round();
    const bool end = game.Button(kPlayAgainFlag) || game.Button(kScoresFlag);
    const bool ended = end && !m_onEndScreen;
    if (ended) {
        m_lastScore = game.Score();
        m_lastTokens = game.Tokens();
        ++m_tally.games;
        m_tally.hiScore = std::max(m_tally.hiScore, m_lastScore);
        m_tally.tokens += m_lastTokens;
    }
    m_onEndScreen = end;
    return ended;
}
