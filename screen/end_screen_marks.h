// The colour marks around the end-of-game anchor M that the anchor test and the play-again
// probe both count.
#pragma once

#include "toolkit/geometry.h"
#include "win/win.h"

constexpr win::COLORREF kEndOrange = 0x0096FF;
constexpr int kEndOrangeTolerance = 35;
constexpr int kEndOrangeMinimum = 10;
constexpr win::COLORREF kEndDarkGrey = 0x212121;
constexpr int kGreyBoxTolerance = 50;
constexpr int kGreyBoxMinimumExclusive = 20;

inline Rect LowerOrangeStrip(Point m) {
    return {m.x + 20, m.y + 12, m.x + 30, m.y + 28};
}
inline Rect UpperOrangeStrip(Point m) {
    return {m.x + 20, m.y - 23, m.x + 30, m.y - 7};
}
inline Rect GreyBox(Point m) {
    return {m.x + 30, m.y - 12, m.x + 152, m.y + 15};
}

// The end-of-game anchor templates, tried in this order.
constexpr win::WORD kEndAnchorTemplates[] = {998, 997, 996};
