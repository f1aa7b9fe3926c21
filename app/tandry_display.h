// The picture panel: over its own piece of the skin it shows the picture of the first button the
// game offers, or the game's view scaled into 210 x 160, the magnifier while Ctrl is held, and
// red marks on the hint points that blink while always-hint is on.
#pragma once

#include <array>

#include "app/trans_bmp.h"
#include "screen/action_list.h"
#include "screen/flag_string.h"
#include "screen/hint_state.h"
#include "ui/ui.h"

inline constexpr int kSkinBitmap = 156;
inline constexpr int kPointerMarkBitmap = 158;
inline constexpr int kDotMarkBitmap = 202;
// Where the panel lies on the skin, and the largest size the game's view is shown at.
inline constexpr win::POINT kPanelSkinOrigin{8, 11};
inline constexpr int kViewShownWidth = 210;
inline constexpr int kViewShownHeight = 160;
// Where the game's view is placed in the panel.
inline constexpr win::POINT g_viewOrigin{1, 6};
// Above this many marks the smaller dots replace the pointers.
inline constexpr int kMostPointerMarks = 12;
// Paints a mark survives after the last SetMarks while always-hint is on.
inline constexpr int kMarkPaintsKept = 5;

using MarkArray = std::array<win::POINT, kHintPointCount>;

// The blinking, shared by every paint: the phase flips and the count grows at each paint that
// reaches the marks; SetMarks restarts the count and, for a changed hint, the phase.
extern bool g_blinkPhase;
extern int g_blinkCount;
extern MarkArray g_lastMarks;

// The game view's inclusive size, at least 1 x 1, and the size it is shown at in the panel.
win::SIZE ViewSize();
win::SIZE ViewShownSize();

class TandryDisplay : public ui::CStatic {
  public:
    enum MarkStyle { kPointerMarks = 0, kDotMarks = 2 };

    TandryDisplay();
    TandryDisplay(const TandryDisplay&) = delete;
    TandryDisplay& operator=(const TandryDisplay&) = delete;

    void InitSlots();
    void ClearMarks();
    int CountMarks() const;

    // The flag string of the tick (empty or 24 characters); repaints the whole panel.
    void SetText(const ui::CString& flags);
    // Marks the first action of the list: hint points scaled into the panel for a hint click, the
    // button picture's slot for a button; repaints the whole panel.
    void SetMarks(const ActionList& actions);
    // Paints the whole panel, of the given size, into dc.
    void Paint(win::HDC dc, win::SIZE panelSize);

    const MarkArray& Marks() const { return m_marks; }
    MarkStyle Style() const { return m_markStyle; }
    win::POINT Slot(int position) const { return m_slots[position]; }

  protected:
    void OnPaint();
    win::BOOL OnEraseBkgnd(ui::CDC* dc);

    DECLARE_MESSAGE_MAP()

  private:
    void Repaint();
    // The first position 0-19 the flag string marks 'X'; -1 when none does.
    int FirstOfferedButton() const;
    void DrawMarks(win::HDC dc);

    ui::CString m_flags;
    ui::CBitmap m_background;
    MarkStyle m_markStyle = kPointerMarks;
    MarkArray m_marks{};
    CTransBmp m_pointerMark;
    CTransBmp m_dotMark;
    std::array<win::POINT, kFlagCount> m_slots{};
};
