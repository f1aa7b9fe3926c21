/*
 * Locates the game inside its browser window once per tick. LocateGame first finds the window and
 * forgets the anchor when the window or its size changes. It then resets zoom or resizes the page
 * where needed, recaptures the window and tries the anchor tests in order over one search area.
 * The area rotates through six halves and strips on ticks without an anchor and narrows to the
 * last match once found. A passing test sets the anchor, button rectangles and screen state, and
 * every failure path runs ForgetGame.
 */
#include <array>
#include <string>

#include "screen/end_screen_marks.h"
#include "screen/game_screen.h"
#include "screen/hint_state.h"
#include "screen/point_lists.h"
#include "screen/program_state.h"
#include "screen/screen_state.h"
#include "screen/window_search.h"
#include "toolkit/capture.h"
#include "toolkit/color_search.h"
#include "toolkit/dib_image.h"
#include "toolkit/mouse_input.h"
#include "toolkit/recapture.h"
#include "toolkit/template_search.h"

namespace {

// Milliseconds the window must have been known, and be in the foreground, before the zoom reset is
// sent.
constexpr win::DWORD kZoomResetDelay = 3000;
constexpr int kPageWidth = 848;
constexpr int kPageHeight = 600;

enum class AnchorCheck { None, EndColours, HiddenObjectCompanions };

struct AnchorTest {
    ScreenState state;
    std::array<win::WORD, 3> templates;  // 0 ends the list
    int tolerance;
    AnchorCheck check;
};

// Tried in this order; the first that succeeds decides the screen.
constexpr AnchorTest kAnchorTests[] = {
    {12, {998, 997, 996}, 35, AnchorCheck::EndColours},
    {12, {231}, 25, AnchorCheck::None},
    {1, {994}, 25, AnchorCheck::None},
    {2, {215}, 25, AnchorCheck::None},
    {3, {198}, 25, AnchorCheck::None},
    {4, {192}, 25, AnchorCheck::None},
    {5, {189}, 25, AnchorCheck::None},
    {6, {186}, 25, AnchorCheck::None},
    {7, {183}, 25, AnchorCheck::None},
    {8, {180, 250, 252}, 25, AnchorCheck::None},
    {9, {179}, 15, AnchorCheck::None},
    {10, {176}, 25, AnchorCheck::None},
    {11, {157}, 25, AnchorCheck::HiddenObjectCompanions},
    {13, {171}, 25, AnchorCheck::None},
    {14, {173, 174, 197}, 25, AnchorCheck::None},
};

// If GetClassNameA writes nothing, the zero-filled buffer gives an empty name, which matches no
// browser class.
std::string ClassNameOf(win::HWND window) {
    char name[100] = {};
    win::GetClassNameA(window, name, sizeof(name));
    return name;
}

bool Holds(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// Only an ApplicationFrameWindow with a child titled Microsoft Edge counts; other hosts of that
// class are not browsers here.
bool IsEdgeFrame(win::HWND window, const std::string& className) {
    return Holds(className, "ApplicationFrameWindow") &&
           FindChildWindowByTitleText(window, "Microsoft Edge", false) != nullptr;
}

void SendKey(win::WORD key, bool up) {
    win::INPUT input{};
    input.type = win::INPUT_KEYBOARD;
    input.ki = {key, 0, up ? win::KEYEVENTF_KEYUP : 0u, 0, 0};
    win::SendInput(1, &input, sizeof(input));
}

// Ctrl+0 resets the page zoom of every browser the game runs in.
void ResetZoom(win::HWND window) {
    const std::string className = ClassNameOf(window);
    if (!Holds(className, "IEFrame") && !Holds(className, "Chrome_WidgetWin_1") &&
        !Holds(className, "MozillaWindowClass") && !IsEdgeFrame(window, className)) {
        return;
    }
    // Ctrl goes down before the 0 and up after it, so the keys arrive as the chord Ctrl+0.
    SendKey(win::VK_CONTROL, false);
    SendKey('0', false);
    SendKey('0', true);
    SendKey(win::VK_CONTROL, true);
}

int Width(const win::RECT& r) {
    return r.right - r.left;
}
int Height(const win::RECT& r) {
    return r.bottom - r.top;
}

// Resizes the browser so that its page measures 848 x targetHeight.
void ResizeToPage(win::HWND window, const win::RECT& frame, const win::RECT& page,
                  int targetHeight) {
    // Frame minus page is the browser's own border, added to the wanted page size. For example, a
    // frame 1000 wide around a page 980 wide gives 20 + 848 = 868.
    int width = Width(frame) - Width(page) + kPageWidth;
    int height;
    // A wrong height resizes both axes, with 5 extra pixels of width. A right height and width
    // returns with no call. A wrong width alone keeps the frame height.
    if (Height(page) != targetHeight) {
        height = Height(frame) - Height(page) + targetHeight;
        width += 5;
    } else if (Width(page) == kPageWidth) {
        return;
    } else {
        height = Height(frame);
    }
    win::SetWindowPos(window, nullptr, 0, 0, width, height,
                      win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOOWNERZORDER);
}

void ResizePage(win::HWND window) {
    const std::string className = ClassNameOf(window);
    // Only Chrome-class and Edge windows are resized. Chromium's render widget is looked for
    // first, then the CoreWindow host.
    if (!Holds(className, "Chrome_WidgetWin_1") && !IsEdgeFrame(window, className)) return;
    win::RECT frame;
    win::GetWindowRect(window, &frame);
    win::RECT page;
    if (win::HWND chromePage =
            FindChildWindowByClassText(window, "Chrome_RenderWidgetHostHWND", false)) {
        win::GetWindowRect(chromePage, &page);
        ResizeToPage(window, frame, page, kPageHeight);
    } else if (win::HWND corePage =
                   FindChildWindowByClassText(window, "Windows.UI.Core.CoreWindow", false)) {
        win::GetWindowRect(corePage, &page);
        // The page then ends 520 pixels below the centre of the edge mark.
        const int target = g_edgeMarkPoint.y + g_gameWindowRect.top - page.top + 520;
        ResizeToPage(window, frame, page, target);
    }
}

// Indexes 1 to 4 are the window's quarters, 5 is a 60-pixel vertical strip at the centre and 6 a
// horizontal one. Any other index (7 in LocateGame) is a 50 x 50 square around the last anchor
// match.
Rect SearchArea(int index, int w, int h) {
    switch (index) {
        case 1:
            return {0, 0, w / 2, h / 2};
        case 2:
            return {w / 2, 0, w, h / 2};
        case 3:
            return {0, h / 2, w / 2, h};
        case 4:
            return {w / 2, h / 2, w, h};
        case 5:
            return {w / 2 - 30, 0, w / 2 + 30, h};
        case 6:
            return {0, h / 2 - 30, w, h / 2 + 30};
        default:
            return {g_anchorMatch.x - 25, g_anchorMatch.y - 25, g_anchorMatch.x + 25,
                    g_anchorMatch.y + 25};
    }
}

// The end screen needs at least 10 orange pixels in each strip beside the anchor and more than 20
// dark grey pixels in the box to its right.
bool HasEndColours(win::HWND window, Point m) {
    return CountColorInWindowRect(window, kEndOrange, LowerOrangeStrip(m), kEndOrangeTolerance) >=
               kEndOrangeMinimum &&
           CountColorInWindowRect(window, kEndOrange, UpperOrangeStrip(m), kEndOrangeTolerance) >=
               kEndOrangeMinimum &&
           CountColorInWindowRect(window, kEndDarkGrey, GreyBox(m), kGreyBoxTolerance) >
               kGreyBoxMinimumExclusive;
}

// The hidden-object anchor needs its two companions and must not stand beside template 179.
bool HasHiddenObjectCompanions(win::HWND window, Point m) {
    Point ignored;
    return FindResourceInWindow(window, 224, ignored, {m.x - 3, m.y + 479, m.x + 13, m.y + 495},
                                false, false) &&
           FindResourceInWindow(window, 225, ignored, {m.x - 126, m.y - 49, m.x - 98, m.y - 22},
                                false, false) &&
           !FindResourceInWindow(window, 179, ignored, {m.x - 67, m.y + 216, m.x - 47, m.y + 238},
                                 false, false);
}

// Only the first template found counts: when its checks fail, the test fails. The search area
// of the tick is cropped once into `areaImage` for all the tests.
bool PassesAnchorTest(win::HWND window, const AnchorTest& test, Rect area,
                      const DibImage& areaImage, int windowWidth) {
    // The tolerance stays in the shared match tolerance for the searches; LocateGame sets it back
    // to 0 before returning.
    g_matchTolerance = test.tolerance;
    Point match;
    bool found = false;
    for (win::WORD id : test.templates) {
        if (id == 0) break;
        found = FindResourceInImage(areaImage, id, match);
        if (found) break;
    }
    if (!found) return false;
    // Matches are relative to the crop, so the area's top-left turns them into window coordinates.
    // For example, (12, 40) in area 5 of an 800-wide window (left 370) becomes (382, 40).
    g_anchorMatch = {match.x + area.left, match.y + area.top};
    const Point m = g_anchorMatch;
    switch (test.check) {
        case AnchorCheck::None:
            return true;
        case AnchorCheck::EndColours:
            if (!HasEndColours(window, m)) return false;
            // Only the end-screen test sets this flag; LocateGame clears it before the tests run.
            g_anchorInLeftThird = m.x < windowWidth / 3;
            return true;
        case AnchorCheck::HiddenObjectCompanions:
            return HasHiddenObjectCompanions(window, m);
    }
    return false;
}

// What every tick without a game forgets.
void ForgetGame() {
    g_foundPictureName = "unknown";
    g_lastPictureLookup = "unknown";
    g_clickedPoints.clear();
    ForgetDifferenceCycle();
    g_anchorFound = false;
}

}  // namespace

bool GameScreen::LocateGame() {
    g_screenState = 0;
    // While the primary button is held, the tick reads nothing and keeps the last found state,
    // with the screen state already 0.
    if (IsMouseButtonDown(kPrimaryButton)) return g_anchorFound;

    if (!FindGameWindow()) {
        ForgetGame();
        m_anchorX = m_anchorY = 0;
        return false;
    }

    win::GetWindowRect(m_gameWindow, &g_gameWindowRect);
    // A size change moves the game within the window, so the anchor must be searched for again.
    if (Width(g_gameWindowRect) != Width(g_previousWindowRect) ||
        Height(g_gameWindowRect) != Height(g_previousWindowRect)) {
        g_anchorFound = false;
    }
    g_previousWindowRect = g_gameWindowRect;

    if (!g_gameWindowSeen) {
        g_gameWindowSeen = true;
        g_gameWindowFoundTime = win::GetTickCount();
    }
    if (m_gameWindow != g_previousGameWindow) {
        g_anchorFound = false;
        g_browserSetupPending = true;
        g_gameWindowFoundTime = win::GetTickCount();
    }

    // The unsigned DWORD subtraction keeps the 3-second wait right across a GetTickCount wrap. The
    // zoom reset and the page resize never run in the same tick.
    if (g_browserSetupPending && win::GetForegroundWindow() == m_gameWindow &&
        win::GetTickCount() - g_gameWindowFoundTime >= kZoomResetDelay) {
        g_browserSetupPending = false;
        ResetZoom(m_gameWindow);
    } else if (g_resizeNeeded && win::IsWindow(m_gameWindow)) {
        ResizePage(m_gameWindow);
    }

    g_previousGameWindow = m_gameWindow;
    // Without an anchor the index steps 1 to 6 and wraps; with one it is pinned to 7. After the
    // anchor is lost, 7 steps to 8 and wraps to 1.
    ++g_searchAreaIndex;
    if (g_searchAreaIndex >= 7) g_searchAreaIndex = 1;
    if (g_anchorFound) g_searchAreaIndex = 7;

    const int w = Width(g_gameWindowRect);
    const int h = Height(g_gameWindowRect);
    const Rect area = SearchArea(g_searchAreaIndex, w, h);

    // A failed capture must not be read as a screen.
    if (RecaptureWindow(m_gameWindow, g_windowSnapshot)) {
        {
            MatchToleranceScope tolerance(25);
            // Whether template 988 shows in the right-hand strip decides whether the page is
            // resized next tick, and ResizePage uses the point found.
            g_resizeNeeded = FindResourceInWindowFuzzy(m_gameWindow, 988, g_edgeMarkPoint,
                                                       {w - 55, 70, w, 375}, false, false, 15);
        }
        g_anchorInLeftThird = false;
        DibImage areaImage;
        CropImageOfWindow(m_gameWindow, area, areaImage);
        for (const AnchorTest& test : kAnchorTests) {
            if (!PassesAnchorTest(m_gameWindow, test, area, areaImage, w)) continue;
            m_anchorX = g_anchorMatch.x;
            m_anchorY = g_anchorMatch.y;
            SetButtonRects();
            g_screenState = test.state;
            g_anchorFound = true;
            // The shared tolerance goes back to 0 on both returns, so later searches start from
            // it.
            g_matchTolerance = 0;
            return true;
        }
    }

    ForgetGame();
    m_anchorX = m_anchorY = 0;
    g_matchTolerance = 0;
    return false;
}
