#include "screen/game_screen.h"

struct NumberLayout {
    int fontSet;
    Rect fromAnchor;
    win::COLORREF ink;
    win::COLORREF background;
    int tolerance;
};

namespace {

// Dark figures on white, in the tokens screen's box and the first end-screen layout's score box.
constexpr NumberLayout kDarkOnWhite{2001, {99, 190, 237, 217}, 0x232324, 0xFFFFFF, 25};

// The end screen shows its numbers in one of two layouts; the first is tried first.
constexpr NumberLayout kEndTokens[] = {
    {2001, {-181, -147, -108, -124}, 0xFFFFFF, 0x000000, 25},
    {2004, {91, -295, 160, -270}, 0xFEFEFE, 0x000000, 50},
};
constexpr NumberLayout kEndScore[] = {
    kDarkOnWhite,
    {2004, {105, -328, 200, -299}, 0xFEFEFE, 0x000000, 50},
};

}  // namespace

int GameScreen::ReadNumber(const NumberLayout& layout) {
    m_textRecog.Setup(m_gameWindow, m_anchorX, m_anchorY, layout.fontSet);
    const Rect& r = layout.fromAnchor;
    const Rect rect{m_anchorX + r.left, m_anchorY + r.top, m_anchorX + r.right,
                    m_anchorY + r.bottom};
    return ParseDigits(m_textRecog.ReadText(rect, layout.ink, layout.background, false,
                                            layout.tolerance, 1, true));
}

int GameScreen::ReadFirstNumber(std::span<const NumberLayout> layouts) {
    for (const NumberLayout& layout : layouts) {
        if (const int value = ReadNumber(layout)) return value;
    }
    return 0;
}

int GameScreen::ReadTokensWon() {
    return ReadNumber(kDarkOnWhite);
}

int GameScreen::ReadEndTokens() {
    return ReadFirstNumber(kEndTokens);
}

int GameScreen::ReadEndScore() {
    return ReadFirstNumber(kEndScore);
}
