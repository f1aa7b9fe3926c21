#include "sim/game.h"

namespace sim {

std::vector<Scene> Game::DefaultRound(std::uint32_t seed) {
    // Title, ready, rules, hidden objects, level done, differences, bonus, doors, map, question,
    // topics, pause, results and the final score; then the next round.
    std::vector<Scene> round(14);
    const int states[] = {1, 14, 3, 11, 6, 9, 7, 10, 8, 4, 2, 13, 5, 12};
    for (size_t i = 0; i < round.size(); ++i) {
        round[i].state = states[i];
        round[i].seed = seed * 31u + static_cast<std::uint32_t>(i);
        const int next = static_cast<int>(i) + 1;
        for (int flag : DefaultButtons(states[i]))
            round[i].next[flag] = next;
    }
    round[3].glassTemplate = 234;
    round[3].next[4] = 4;
    round[5].next[3] = 6;
    round[7].next[kMarkerClicked] = 8;
    round[8].next[kMarkerClicked] = 9;
    round[12].tokens = 12;
    round[12].score = 4350;
    round[13].tokens = 15;
    round[13].score = 5120;
    round[13].next[19] = kNextRound;
    return round;
}

Game Game::DefaultFlow(std::uint32_t seed) {
    return Game(DefaultRound(seed), true);
}

}  // namespace sim
