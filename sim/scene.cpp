/*
 * Holds fixed facts for the fourteen game states in one table indexed by state number, and reads
 * them through small lookups. Facts sends any number outside 1..14 to row 0, so an unknown state
 * gets a zero anchor, a zero range, template 0 and no buttons. A scene's own anchorTemplate
 * overrides the table's whenever it is nonzero.
 */
#include "sim/scene.h"

#include <array>

namespace sim {
namespace {

struct StateFacts {
    AnchorRange range;
    win::POINT usual;
    int anchorTemplate;          // the first of the state's alternatives
    std::array<int, 2> buttons;  // shown unless the scene says otherwise; -1 ends
};

// Index 0 stands for no state.
constexpr std::array<StateFacts, 15> kStates = {{
    {{0, 0, 0, 0}, {0, 0}, 0, {-1, -1}},
    {{11, 537, 11, 390}, {200, 120}, 994, {1, -1}},
    {{359, 838, 9, 150}, {560, 80}, 215, {10, -1}},
    {{8, 600, 8, 278}, {300, 150}, 198, {11, -1}},
    {{296, 840, 7, 469}, {560, 240}, 192, {12, -1}},
    {{181, 593, 147, 172}, {380, 160}, 189, {14, -1}},
    {{52, 717, 7, 206}, {380, 100}, 186, {15, -1}},
    {{10, 296, 10, 269}, {150, 140}, 183, {16, -1}},
    {{382, 454, 522, 568}, {420, 545}, 180, {5, 7}},
    {{54, 115, 277, 277}, {80, 277}, 179, {8, -1}},
    {{574, 842, 5, 311}, {700, 150}, 176, {9, -1}},
    {{126, 172, 50, 50}, {140, 50}, 157, {6, -1}},
    {{181, 504, 328, 382}, {340, 350}, 998, {19, -1}},
    {{5, 771, 13, 585}, {380, 300}, 171, {0, -1}},
    {{24, 751, 21, 575}, {380, 300}, 173, {18, -1}},
}};

const StateFacts& Facts(int state) {
    return kStates[state >= 1 && state <= 14 ? static_cast<size_t>(state) : 0];
}

}  // namespace

win::POINT DefaultAnchor(int state) {
    return Facts(state).usual;
}

AnchorRange AllowedAnchors(int state) {
    return Facts(state).range;
}

// Entries of -1 are dropped: state 8 gives {5, 7}, and state 13 gives {0}.
std::vector<int> DefaultButtons(int state) {
    std::vector<int> buttons;
    for (int flag : Facts(state).buttons) {
        if (flag >= 0) buttons.push_back(flag);
    }
    return buttons;
}

int AnchorTemplateOf(const Scene& scene) {
    if (scene.anchorTemplate != 0) return scene.anchorTemplate;
    return Facts(scene.state).anchorTemplate;
}

}  // namespace sim
