// The tallies of this run (games played, high score, tokens), kept from the screens analysed.
// Nothing of it is saved; every run starts again from 0.
#pragma once

#include <algorithm>

#include "screen/flag_string.h"
#include "screen/screen_state.h"
#include "ui/cstring.h"

extern int g_gamesPlayed;
extern int g_hiScore;
extern int g_tokens;
// The next end-of-game screen is still to be counted.
extern bool g_endOfGameLatch;
extern bool g_tokensWonLatch;

enum class TallyChange {
    None,
    EndOfGame,  // every tally text is to be shown again
    TokensWon,  // only the tokens
};

// Flag positions that mark the end of a game, and the one of a tokens-won screen.
constexpr int kEndOfGameFlags[] = {19, 14};
constexpr int kTokensWonFlag = 22;

bool ShowsEndOfGame(const FlagString& flags);
// Adds to g_tokens, which stops at the largest int instead of overflowing.
void AddTokens(int tokens);

// Counts an end-of-game screen once, however many ticks it stays; the next one counts only
// after a screen without an end was seen with the game window in front. Game is the game-screen
// reader, or a stand-in with the same four calls.
template <class Game>
TallyChange UpdateTallies(const FlagString& flags, Game& game) {
    if (ShowsEndOfGame(flags)) {
        if (!g_endOfGameLatch) return TallyChange::None;
        g_endOfGameLatch = false;
        if (!g_anchorInLeftThird) ++g_gamesPlayed;
        const int tokens = std::max(game.ReadEndTokens(), 0);
        const int score = std::max(game.ReadEndScore(), 0);
        g_hiScore = std::max(g_hiScore, score);
        AddTokens(tokens);
        return TallyChange::EndOfGame;
    }
    if (flags.size() > kTokensWonFlag && flags[kTokensWonFlag] == 'X') {
        if (!g_tokensWonLatch) return TallyChange::None;
        g_tokensWonLatch = false;
        AddTokens(std::max(game.ReadTokensWon(), 0));
        return TallyChange::TokensWon;
    }
    if (game.IsForeground()) {
        g_endOfGameLatch = true;
        g_tokensWonLatch = true;
    }
    return TallyChange::None;
}

ui::CString GamesText();    // "Games: %d"
ui::CString HiScoreText();  // "HiScore: %d"
ui::CString TokensText();   // "Tokens: %d"
