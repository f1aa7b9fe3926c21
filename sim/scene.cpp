#include "sim/scene.h"

#include <array>

namespace sim {
namespace {

struct StateFacts {
    AnchorRange range;
    win::POINT usual;
};

// Index 0 stands for no state.
constexpr std::array<StateFacts, 15> kStates = {{
    {{0, 0, 0, 0}, {0, 0}},
    {{11, 537, 11, 390}, {200, 120}},
    {{359, 838, 9, 150}, {560, 80}},
    {{8, 600, 8, 278}, {300, 150}},
    {{296, 840, 7, 469}, {560, 240}},
    {{181, 593, 147, 172}, {380, 160}},
    {{52, 717, 7, 206}, {380, 100}},
    {{10, 296, 10, 269}, {150, 140}},
    {{382, 454, 522, 568}, {420, 545}},
    {{54, 115, 277, 277}, {80, 277}},
    {{574, 842, 5, 311}, {700, 150}},
    {{126, 172, 50, 50}, {140, 50}},
    {{181, 504, 328, 382}, {340, 350}},
    {{5, 771, 13, 585}, {380, 300}},
    {{24, 751, 21, 575}, {380, 300}},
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

std::vector<int> DefaultButtons(int state) {
    switch (state) {
        case 1:
            return {1};
        case 2:
            return {10};
        case 3:
            return {11};
        case 4:
            return {12};
        case 5:
            return {14};
        case 6:
            return {15};
        case 7:
            return {16};
        case 8:
            return {5, 7};
        case 9:
            return {8};
        case 10:
            return {9};
        case 11:
            return {6};
        case 12:
            return {19};
        case 13:
            return {0};
        case 14:
            return {18};
        default:
            return {};
    }
}

int AnchorTemplateOf(const Scene& scene) {
    if (scene.anchorTemplate != 0) return scene.anchorTemplate;
    constexpr std::array<int, 15> kFirst = {0,   994, 215, 198, 192, 189, 186, 183,
                                            180, 179, 176, 157, 998, 171, 173};
    return scene.state >= 1 && scene.state <= 14 ? kFirst[static_cast<size_t>(scene.state)] : 0;
}

}  // namespace sim
