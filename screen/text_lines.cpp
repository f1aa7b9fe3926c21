#include <array>

#include "screen/game_screen.h"
#include "screen/point_lists.h"
#include "toolkit/capture.h"
#include "toolkit/color_search.h"
#include "toolkit/dib_image.h"
#include "toolkit/image_search.h"
#include "toolkit/template_search.h"

namespace {

// The list's text is this near-white; a line starts at a pixel of exactly this colour, and its
// signature counts the pixels within kTextTolerance of it.
constexpr win::COLORREF kTextColour = 0x00FEFEFE;
constexpr int kTextTolerance = 1;
// The line under the list's title, 46 x 1 pixels of the text colour.
constexpr win::WORD kListHeader = 226;

// A line reaches from two rows above its topmost text row to eleven rows below it; the next line
// is searched from two rows below that.
constexpr int kLineAbove = 2;
constexpr int kLineBelow = 11;
constexpr int kNextLineBelow = 13;

constexpr int kBands = 6;
// Profiles of lines that hold no word: nothing, a stray pixel, or a solid bar.
constexpr std::array<const char*, 3> kBlankProfiles = {"0,0,0,0,0,0", "1,0,0,0,0,0",
                                                       "344,344,344,344,344,344"};

}  // namespace

void GameScreen::FindTextLines(int left, int top, int right, int bottom) {
    g_textLineRects.clear();
    const MatchToleranceScope exact(0);
    int first = top - 10;
    int last = bottom;
    Point header;
    if (FindResourceInWindow(m_gameWindow, kListHeader, header, {left, top - 10, right, bottom},
                             false, false)) {
        first = header.y + 2;
        last = first + (bottom - top);
    }
    while (first <= last) {
        DibImage rest;
        Point text;
        if (!CropImageOfWindow(m_gameWindow, {left, first, right, last}, rest) ||
            !FindColorExtremeInImage(rest, kTextColour, g_matchTolerance,
                                     {0, 0, rest.GetWidth(), rest.GetHeight()}, 1, 0, false,
                                     text)) {
            break;
        }
        const int y = first + text.y;
        g_textLineRects.push_back({left, y - kLineAbove, right, y + kLineBelow});
        first = y + kNextLineBelow;
    }
}

ui::CString GameScreen::BandSignature(int left, int top, int right, int bottom,
                                      win::COLORREF colour, int tolerance) {
    // The bands share their boundary rows; rows below the sixth band are not counted.
    const int step = (bottom - top) / kBands;
    std::array<int, kBands> counts{};
    for (int k = 0; k < kBands; ++k) {
        const Rect band{left, top + k * step, right, top + (k + 1) * step};
        counts[k] = CountColorInWindowRect(m_gameWindow, colour, band, tolerance);
    }
    ui::CString text;
    text.Format("%d,%d,%d,%d,%d,%d", counts[0], counts[1], counts[2], counts[3], counts[4],
                counts[5]);
    for (const char* blank : kBlankProfiles) {
        if (text == blank) return {};
    }
    return text;
}

void GameScreen::TextLineSignature(Rect line) {
    const ui::CString signature =
        BandSignature(line.left, line.top, line.right, line.bottom, kTextColour, kTextTolerance);
    if (!signature.IsEmpty()) g_screenKeys.push_back(signature);
}

void GameScreen::UpdateTextSignatures() {
    g_screenKeys.clear();
    for (const Rect& line : g_textLineRects)
        TextLineSignature(line);
}
