/*
 * Holds this run's tallies and latches, and formats the games, high score and tokens texts.
 */
#include "app/tallies.h"

#include <limits>

int g_gamesPlayed = 0;
int g_hiScore = 0;
int g_tokens = 0;
bool g_endOfGameLatch = true;
bool g_tokensWonLatch = true;

bool ShowsEndOfGame(const FlagString& flags) {
    return std::ranges::any_of(kEndOfGameFlags, [&flags](int position) {
        // A short or empty flag string never matches, because each position is checked against the
        // length first.
        return static_cast<int>(flags.size()) > position && flags[position] == 'X';
    });
}

void AddTokens(int tokens) {
    // The code compares against the room left instead of adding first, so the sum cannot overflow.
    // For example, with g_tokens at the largest int minus 5, adding 10 gives the largest int.
    g_tokens = tokens > std::numeric_limits<int>::max() - g_tokens ? std::numeric_limits<int>::max()
                                                                   : g_tokens + tokens;
}

namespace {

ui::CString TallyText(const char* format, int value) {
    ui::CString text;
    text.Format(format, value);
    return text;
}

}  // namespace

ui::CString GamesText() {
    return TallyText("Games: %d", g_gamesPlayed);
}
ui::CString HiScoreText() {
    return TallyText("HiScore: %d", g_hiScore);
}
ui::CString TokensText() {
    return TallyText("Tokens: %d", g_tokens);
}
