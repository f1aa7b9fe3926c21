/*
 * Finds buttons in the game window by template search. ProbeButton looks up a position's spec and
 * tries its templates in order inside that position's button rectangle. On a match it may move one
 * or two button rectangles onto the match and returns 'X'; otherwise it returns '.'.
 * DetectPlayAgainButton searches for the end-screen anchors in a fixed area around the anchor,
 * then accepts only when a dark band, an orange strip and a grey box pass colour counts. On any
 * failure it falls back to probing position 2.
 */
#include <algorithm>
#include <array>

#include "screen/end_screen_marks.h"
#include "screen/game_screen.h"
#include "screen/screen_state.h"
#include "toolkit/capture.h"
#include "toolkit/color_search.h"
#include "toolkit/template_search.h"

namespace {

constexpr int kNoRect = -1;

struct ProbeSpec {
    int position;                        // the flag position, whose button rectangle is searched
    // Unset entries are zero, so a two-template spec stops after two tries.
    std::array<win::WORD, 3> templates;  // tried in order, the first found wins; 0 ends
    int tolerance;
    // On a match these rectangles move onto it, as offsets from the match centre.
    Rect moveTo;
    // Indices into m_buttonRects; kNoRect means none.
    std::array<int, 2> movedRects;
    // The second moved rectangle moves only in this screen state (0: in every state).
    ScreenState secondMovesOnlyIn;
};

constexpr Rect kStays{};

// Positions without an entry probe as '.'. Position 1 moves rectangle 0 only in state 1, and
// position 2 always moves rectangles 2 and 19. A position-3 match at (500,300) gives rectangle
// {480,275,594,317}.
constexpr ProbeSpec kProbes[] = {
    {0, {172, 175}, 25, kStays, {kNoRect, kNoRect}, 0},
    {1, {995}, 25, {-20, -13, 101, 12}, {1, 0}, 1},
    {2, {232, 233}, 25, {-18, -35, 97, 9}, {2, 19}, 0},
    {3, {229, 230}, 25, {-20, -25, 94, 17}, {3, kNoRect}, 0},
    {4, {227, 228}, 25, {-22, -29, 92, 18}, {4, kNoRect}, 0},
    {5, {221, 222, 251}, 25, {-20, -25, 93, 19}, {5, kNoRect}, 0},
    {6, {246, 247}, 25, kStays, {kNoRect, kNoRect}, 0},
    {7, {244, 245}, 25, kStays, {kNoRect, kNoRect}, 0},
    {8, {248, 249}, 25, kStays, {kNoRect, kNoRect}, 0},
    {9, {219, 220}, 25, kStays, {kNoRect, kNoRect}, 0},
    {10, {216, 217}, 25, kStays, {kNoRect, kNoRect}, 0},
    {11, {199, 200}, 25, kStays, {kNoRect, kNoRect}, 0},
    {12, {195, 196}, 25, kStays, {kNoRect, kNoRect}, 0},
    {13, {193, 194}, 25, kStays, {kNoRect, kNoRect}, 0},
    {14, {190, 191}, 25, kStays, {kNoRect, kNoRect}, 0},
    {15, {187, 188}, 25, kStays, {kNoRect, kNoRect}, 0},
    {16, {184, 185}, 25, kStays, {kNoRect, kNoRect}, 0},
    {18, {173, 174, 197}, 25, {-5, -9, 78, 11}, {18, kNoRect}, 0},
    {21, {234, 241, 242}, 10, kStays, {kNoRect, kNoRect}, 0},
};

// The play-again button's dark band needs this many dark grey or black pixels.
constexpr int kDarkBandMinimum = 50;
constexpr int kDarkBandTolerance = 5;

}  // namespace

char GameScreen::ProbeButton(int position) {
    const auto spec = std::find_if(std::begin(kProbes), std::end(kProbes),
                                   [&](const ProbeSpec& p) { return p.position == position; });
    if (spec == std::end(kProbes)) return '.';
    // The spec's tolerance holds for the searches below.
    MatchToleranceScope tolerance(spec->tolerance);
    Point match;
    bool found = false;
    for (win::WORD id : spec->templates) {
        if (id == 0) break;
        found =
            FindResourceInWindow(m_gameWindow, id, match, m_buttonRects[position], false, false);
        if (found) break;
    }
    if (!found) return '.';
    const Rect moved{match.x + spec->moveTo.left, match.y + spec->moveTo.top,
                     match.x + spec->moveTo.right, match.y + spec->moveTo.bottom};
    if (spec->movedRects[0] != kNoRect) m_buttonRects[spec->movedRects[0]] = moved;
    if (spec->movedRects[1] != kNoRect &&
        (spec->secondMovesOnlyIn == 0 || spec->secondMovesOnlyIn == g_screenState)) {
        m_buttonRects[spec->movedRects[1]] = moved;
    }
    return 'X';
}

char GameScreen::DetectPlayAgainButton() {
    MatchToleranceScope tolerance(35);
    const int x = m_anchorX;
    const int y = m_anchorY;
    Rect& button = m_buttonRects[19];
    // The search area is reset on every call to 298 x 152 pixels around the anchor: anchor
    // (400,500) gives {318,434,616,586}.
    button = {x - 82, y - 66, x + 216, y + 86};

    Point m;
    const bool found = std::any_of(
        std::begin(kEndAnchorTemplates), std::end(kEndAnchorTemplates), [&](win::WORD id) {
            return FindResourceInWindow(m_gameWindow, id, m, button, false, false);
        });
    // Without an anchor match the result comes from position 2, whose match also moves rectangle
    // 19.
    if (!found) return ProbeButton(2);

    const Rect darkBand{m.x + 35, m.y - 8, m.x + 140, m.y + 10};
    // The band passes when either dark grey or black reaches 50 pixels.
    if (CountColorInWindowRect(m_gameWindow, kEndDarkGrey, darkBand, kDarkBandTolerance) <
            kDarkBandMinimum &&
        CountColorInWindowRect(m_gameWindow, 0x000000, darkBand, kDarkBandTolerance) <
            kDarkBandMinimum) {
        return ProbeButton(2);
    }
    // Either orange strip is enough.
    if (CountColorInWindowRect(m_gameWindow, kEndOrange, LowerOrangeStrip(m), kEndOrangeTolerance) <
            kEndOrangeMinimum &&
        CountColorInWindowRect(m_gameWindow, kEndOrange, UpperOrangeStrip(m), kEndOrangeTolerance) <
            kEndOrangeMinimum) {
        return ProbeButton(2);
    }
    // The grey box must count strictly more pixels than the exclusive minimum.
    if (CountColorInWindowRect(m_gameWindow, kEndDarkGrey, GreyBox(m), kGreyBoxTolerance) <=
        kGreyBoxMinimumExclusive) {
        return ProbeButton(2);
    }
    // Rectangle 19 becomes the grey box only after every test passes. After a fallback it keeps
    // the search area unless ProbeButton(2) moves it.
    button = GreyBox(m);
    return 'X';
}
