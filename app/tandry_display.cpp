/*
 * Paints the picture panel. It draws the panel's piece of the skin, then either the first offered
 * button's picture or the scaled game view with the optional magnifier, then the hint marks.
 * SetText and SetMarks only store the tick's flags and marks and invalidate, and each paint draws
 * from that state. The blink state lives in globals shared by every paint. DrawMarks clears the
 * marks after a few paints, or at once without always-hint, so they vanish unless SetMarks sets
 * them again.
 */
#include "app/tandry_display.h"

#include <algorithm>

#include "app/buffer_dc.h"
#include "app/skin_dialog.h"
#include "screen/panel_pictures.h"
#include "screen/program_state.h"
#include "toolkit/capture.h"

bool g_blinkPhase = false;
int g_blinkCount = 0;
MarkArray g_lastMarks{};

namespace {

// IsSet needs both coordinates non-negative, so this point marks an empty place.
constexpr win::POINT kNoMark{-1, -1};
// Only buttons 0-19 are clickable; their pictures are what the panel shows.
constexpr int kClickableButtons = 20;
// The pointer's tip and the dot's centre, from their top-left corners.
constexpr win::POINT kPointerHotSpot{12, 12};
constexpr win::POINT kDotCentre{10, 10};

bool IsSet(win::POINT mark) {
    return mark.x > -1 && mark.y > -1;
}

}  // namespace

win::SIZE ViewSize() {
    // A rectangle that was never set (or is upside down) counts as one pixel.
    const long width = static_cast<long>(g_viewRect.right) - g_viewRect.left + 1;
    const long height = static_cast<long>(g_viewRect.bottom) - g_viewRect.top + 1;
    return {static_cast<win::LONG>(std::clamp(width, 1L, 1L << 30)),
            static_cast<win::LONG>(std::clamp(height, 1L, 1L << 30))};
}

win::SIZE ViewShownSize() {
    const win::SIZE view = ViewSize();
    // Views up to 210 x 160 are shown at their own size; larger ones are scaled down to that size.
    return {std::min<win::LONG>(view.cx, kViewShownWidth),
            std::min<win::LONG>(view.cy, kViewShownHeight)};
}

BEGIN_MESSAGE_MAP(TandryDisplay, ui::CStatic)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

TandryDisplay::TandryDisplay() {
    ClearMarks();
    g_viewBitmap.reset();
    m_background.LoadBitmap(kSkinBitmap);
    m_pointerMark.LoadBitmap(kPointerMarkBitmap);
    m_dotMark.LoadBitmap(kDotMarkBitmap);
    m_markStyle = kPointerMarks;
    InitSlots();
}

void TandryDisplay::InitSlots() {
    // Every button picture sits at (60, 80), except buttons 0 and 19 at (60, 60).
    m_slots.fill({60, 80});
    m_slots[0] = m_slots[19] = {60, 60};
}

void TandryDisplay::ClearMarks() {
    m_marks.fill(kNoMark);
}

int TandryDisplay::CountMarks() const {
    // This is the same test as IsSet.
    return static_cast<int>(std::count_if(m_marks.begin(), m_marks.end(), [](win::POINT mark) {
        return mark.x >= 0 && mark.y >= 0;
    }));
}

void TandryDisplay::SetText(const ui::CString& flags) {
    m_flags = flags;
    Repaint();
}

void TandryDisplay::SetMarks(const ActionList& actions) {
    // Restarting the count gives the new marks their full number of paints.
    g_blinkCount = 0;
    ClearMarks();
    if (!actions.empty()) {
        const int action = actions.front();
        m_markStyle = kPointerMarks;
        if (action == kHintAction) {
            const win::SIZE view = ViewSize();
            const win::SIZE shown = ViewShownSize();
            // For example, a 420 x 320 view from (0, 0) gives 0.5 on both axes, so a hint at (100,
            // 50) is marked at (51, 31) after the view origin is added.
            const double sx = static_cast<double>(shown.cx) / view.cx;
            const double sy = static_cast<double>(shown.cy) / view.cy;
            HintPoints hints;
            {
                // The hints are copied under the lock and scaled after it is released.
                const auto lock = LockHints();
                hints = g_hintPoints;
            }
            for (int i = 0; i < kHintPointCount; ++i) {
                const Point hint = hints[i];
                // A hint point at (-1, -1) leaves its mark unset.
                if (hint.x == -1 && hint.y == -1) continue;
                m_marks[i].x = static_cast<win::LONG>(
                    (static_cast<double>(hint.x) - g_viewRect.left) * sx + g_viewOrigin.x);
                m_marks[i].y = static_cast<win::LONG>(
                    (static_cast<double>(hint.y) - g_viewRect.top) * sy + g_viewOrigin.y);
            }
        } else if (action >= 0 && action < kFlagCount) {
            // A button action puts a single mark at that button's picture slot. An action outside
            // the flag range, other than a hint, leaves no mark.
            m_marks[0] = m_slots[action];
        }
    }
    // The new marks are compared with the previous call's; unchanged marks keep the current blink
    // phase.
    const bool changed =
        !std::equal(m_marks.begin(), m_marks.end(), g_lastMarks.begin(),
                    [](win::POINT a, win::POINT b) { return a.x == b.x && a.y == b.y; });
    // A new hint shows at the very next paint.
    if (changed) g_blinkPhase = false;
    g_lastMarks = m_marks;
    Repaint();
}

void TandryDisplay::Repaint() {
    // Before the window exists, the state is only stored.
    if (m_hWnd) Invalidate(true);
}

void TandryDisplay::OnPaint() {
    CBufferDC dc(this);
    win::RECT window;
    GetWindowRect(&window);
    Paint(dc.m_hDC, {window.right - window.left, window.bottom - window.top});
}

win::BOOL TandryDisplay::OnEraseBkgnd(ui::CDC*) {
    return win::FALSE;
}

int TandryDisplay::FirstOfferedButton() const {
    // Only the first 20 positions are searched; a shorter string searches fewer.
    const int length = std::min(m_flags.GetLength(), kClickableButtons);
    for (int i = 0; i < length; ++i)
        if (m_flags[i] == 'X') return i;
    return -1;
}

void TandryDisplay::Paint(win::HDC dc, win::SIZE panelSize) {
    // Above 96 dots per inch the panel reaches a column past the skin: its edge fills it.
    PaintSkin(dc, m_background, panelSize.cx, panelSize.cy, kPanelSkinOrigin);
    // With no flags the panel shows only the skin.
    if (m_flags.IsEmpty()) return;

    const int button = FirstOfferedButton();
    // An offered button's picture takes the place of the game view.
    if (button >= 0) {
        const win::POINT slot = m_slots[button];
        const win::HBITMAP picture = g_hintBitmaps[button].get();
        const win::SIZE size = GetBitmapSize(picture);
        DrawTransparentBitmap(picture, dc, slot.x, slot.y, size.cx, size.cy);
    } else {
        const win::SIZE shown = ViewShownSize();
        // The view is drawn at its shown size; the magnifier is always drawn at the full 210 x
        // 160.
        DrawTransparentBitmap(g_viewBitmap.get(), dc, g_viewOrigin.x, g_viewOrigin.y, shown.cx,
                              shown.cy);
        if (g_magnifierOn)
            DrawTransparentBitmap(g_magnifierBitmap.get(), dc, g_viewOrigin.x, g_viewOrigin.y,
                                  kViewShownWidth, kViewShownHeight);
    }
    DrawMarks(dc);
}

void TandryDisplay::DrawMarks(win::HDC dc) {
    // The style switches to dots above 12 marks. It goes back to pointers only when SetMarks gets
    // a non-empty list.
    if (CountMarks() > kMostPointerMarks) m_markStyle = kDotMarks;
    // Marks hide on alternate paints only while always-hint is on.
    const bool hiddenPhase = g_blinkPhase && g_alwaysHint;
    for (win::POINT& mark : m_marks) {
        if (!IsSet(mark)) continue;
        if (!hiddenPhase && !g_magnifierOn) {
            if (m_markStyle == kDotMarks)
                m_dotMark.DrawTransparent(dc, mark.x - kDotCentre.x, mark.y - kDotCentre.y);
            else
                m_pointerMark.DrawTransparent(dc, mark.x - kPointerHotSpot.x,
                                              mark.y - kPointerHotSpot.y);
        }
        // Without always-hint, a mark is drawn once and then cleared. With it, paints at counts 0
        // to 6 keep the mark, each other one hidden by the blink, and the paint at count 6 clears
        // it after drawing.
        if (g_blinkCount > kMarkPaintsKept || !g_alwaysHint) mark = kNoMark;
    }
    ++g_blinkCount;
    g_blinkPhase = !g_blinkPhase;
}
