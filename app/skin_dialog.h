// The skinned dialog: one skin bitmap as the whole background, five status texts in white on it,
// and four bitmap buttons whose faces follow auto-play and the collapsed or expanded layout.
#pragma once

#include <array>
#include <memory>

#include "app/bitmap_btn.h"
#include "ui/ui.h"

inline constexpr int kStatusSlots = 5;
// Rows the collapsed layout cuts off the top of the skin: the picture panel's area.
inline constexpr int kCollapsedOffset = 232;
inline constexpr win::COLORREF kStatusTextColour = 0x00FFFFFF;

// Where the five status texts go in a client area of width x height: 0 activity, 1 elapsed
// auto-play time, 2 games, 3 high score, 4 tokens. They follow the bottom edge, so the collapsed
// dialog keeps slots 0 and 1 on its status strip.
std::array<win::RECT, kStatusSlots> StatusTextRects(int width, int height);

// Covers width x height of dc with the skin from its point source on. Where the area reaches
// beyond the skin (an enlarged window or panel at high resolution) the skin's last column and row
// are drawn outwards, so no pixel is left unpainted.
void PaintSkin(win::HDC dc, win::HBITMAP skin, int width, int height, win::POINT source);

// The status texts' font height for a size in points: always at 96 dots per inch, so the texts
// fit the skin on any screen.
int TextFontHeight(int points);
// Draws each text in white over what lies below, on one line, clipped to its rectangle.
void DrawStatusTexts(win::HDC dc, win::HFONT font,
                     const std::array<ui::CString, kStatusSlots>& texts,
                     const std::array<win::RECT, kStatusSlots>& rects);

class CSkinDialog : public ui::CDialog {
  public:
    CSkinDialog(win::UINT templateId, win::UINT backgroundId, ui::CWnd* parent);

    void DoDataExchange(ui::CDataExchange* dx) override;
    win::BOOL OnInitDialog() override;
    // AutoPlay shows Stop while auto-play is on; the hint buttons are refused meanwhile, and Show
    // Hint also while the dialog is collapsed.
    virtual void SetAutoPlayFace(win::BOOL on);
    // The Collapse button names what it does next, and the skin follows the layout.
    virtual void SetExpandFace(win::BOOL expanded);

    // Replaces a status text (null empties it) and repaints only its place; FALSE for a slot
    // above 4.
    win::BOOL SetText(unsigned slot, const char* text, win::BOOL redraw);
    const ui::CString& Text(unsigned slot) const { return m_texts[slot]; }
    void CreateTextFont(const ui::CString& face, int points, win::BOOL bold, win::BYTE italic);

    win::BOOL IsExpanded() const { return m_expanded; }
    void SetExpanded(win::BOOL expanded) { m_expanded = expanded; }
    void SetCollapsedOffset(int rows) { m_collapsedOffset = rows; }

  protected:
    void OnPaint();
    win::BOOL OnEraseBkgnd(ui::CDC* dc);
    void OnSize(win::UINT type, int width, int height);

    CBitmapBtn m_autoPlayButton;
    CBitmapBtn m_playHintButton;
    CBitmapBtn m_showHintButton;
    CBitmapBtn m_collapseButton;

    DECLARE_MESSAGE_MAP()

  private:
    std::unique_ptr<ui::CFont> m_textFont;
    std::array<ui::CString, kStatusSlots> m_texts;
    std::array<win::RECT, kStatusSlots> m_textRects{};
    ui::CBitmap m_background;
    win::RECT m_clientRect{};
    win::BOOL m_expanded = win::FALSE;
    int m_collapsedOffset = 0;
};
