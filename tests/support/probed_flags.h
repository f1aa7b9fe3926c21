// The flag positions that the screen analysis probes on each screen state, the probe it runs for
// each, and what the game shows for it.
#pragma once

#include <vector>

#include "screen/game_screen.h"
#include "sim/game.h"

// The hint, help and skip buttons of the picture and map screens are probed only once the picture
// has stalled.
inline std::vector<int> ProbedFlags(int state, bool stalled) {
    struct StateProbes {
        int state;
        std::vector<int> flags;
        int stalledFlag;  // -1: none
    };
    static const StateProbes kProbes[] = {
        {1, {1}, -1},     {2, {10}, -1},  {3, {11}, -1}, {4, {13, 12}, -1}, {5, {14}, -1},
        {6, {15}, -1},    {7, {16}, -1},  {8, {5}, 7},   {9, {3}, 8},       {10, {9}, -1},
        {11, {4, 21}, 6}, {12, {19}, -1}, {13, {0}, -1}, {14, {18}, -1},
    };
    for (const StateProbes& p : kProbes) {
        if (p.state != state) continue;
        std::vector<int> flags = p.flags;
        if (stalled && p.stalledFlag >= 0) flags.push_back(p.stalledFlag);
        return flags;
    }
    return {};
}

// Whether the game shows what the probe of a flag position looks for: the magnifying glass is part
// of the picture, everything else a button.
inline bool GameShows(const sim::Game& game, int flag) {
    if (flag == 21) return game.CurrentScene().glassTemplate != 0;
    return game.Button(flag).has_value();
}

// The probe of one flag position, as the analysis runs it.
inline char ProbeFlag(GameScreen& screen, int flag) {
    return flag == 19 ? screen.DetectPlayAgainButton() : screen.ProbeButton(flag);
}
