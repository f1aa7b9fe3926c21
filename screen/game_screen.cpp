/*
 * Handles the game window and the button rectangles. Construction resets the shared click point
 * and picture rectangle, and destruction releases the shared window snapshot. SetButtonRects turns
 * the anchor into screen rectangles.
 */
#include "screen/game_screen.h"

#include "screen/point_lists.h"
#include "screen/screen_state.h"
#include "toolkit/capture.h"

namespace {

// Positions without a button of their own keep this zero-width rectangle.
constexpr Rect kPlaceholderRect{0, 10, 0, 10};

// One layout entry: a flag position and its rectangle as offsets from the anchor.
struct ButtonOffsets {
    int position;
    Rect fromAnchor;
};

// Button rectangles relative to the anchor, the same in every screen state.
constexpr ButtonOffsets kButtonLayout[] = {
    {0, {1, -13, 76, 14}},       {1, {90, 117, 310, 209}},     {2, {205, -15, 343, 48}},
    {3, {167, -2, 644, 260}},    {4, {168, 214, 596, 508}},    {5, {-196, -287, 272, -38}},
    {6, {-113, 497, 1, 543}},    {7, {-369, -14, -255, 30}},   {8, {-54, 270, 58, 315}},
    {9, {-574, 161, -460, 206}}, {10, {-359, 423, -250, 449}}, {11, {84, 274, 247, 321}},
    {12, {-275, 95, -195, 130}}, {13, {-296, 94, -176, 127}},  {14, {72, 372, 254, 427}},
    {15, {-52, 336, 130, 393}},  {16, {441, 304, 551, 330}},   {17, {13, -23, 194, 30}},
    {18, {-24, -21, 96, 24}},    {19, {-53, -60, 227, 66}},    {21, {-114, 400, 5, 482}},
};

}  // namespace

GameScreen::GameScreen() {
    m_buttonRects.fill(kPlaceholderRect);
    g_lastClickPoint = {-1, -1};
    g_pictureRect = {-1, -1, -1, -1};
}

GameScreen::~GameScreen() {
    // The snapshot is a GDI object shared through g_windowSnapshot. It is deleted once and the
    // pointer nulled so that no later code sees a freed handle.
    if (g_windowSnapshot) win::DeleteObject(g_windowSnapshot);
    g_windowSnapshot = nullptr;
}

bool GameScreen::HasWindow() const {
    return m_gameWindow != nullptr;
}

bool GameScreen::IsReady() const {
    // LocateGame sets both anchor coordinates to 0 whenever it finds no game, so a zero means not
    // located.
    return HasWindow() && m_anchorX != 0 && m_anchorY != 0;
}

bool GameScreen::IsForeground() const {
    return IsReady() && win::GetForegroundWindow() == m_gameWindow;
}

void GameScreen::BringToFront() {
    win::SetForegroundWindow(m_gameWindow);
}

void GameScreen::SetButtonRects() {
    // Filling first leaves positions absent from the layout (20, 22 and 23) at the placeholder.
    // For example, anchor (500, 300) gives position 0 the rectangle (501, 287, 576, 314).
    m_buttonRects.fill(kPlaceholderRect);
    for (const ButtonOffsets& button : kButtonLayout) {
        const Rect& r = button.fromAnchor;
        m_buttonRects[button.position] = {m_anchorX + r.left, m_anchorY + r.top,
                                          m_anchorX + r.right, m_anchorY + r.bottom};
    }
}
