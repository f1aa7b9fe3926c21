/*
 * Paints a skinned dialog: the background bitmap, stretched at its edges to fill the client area,
 * with five status texts drawn over it. Each resize recomputes the text rectangles, which serve
 * both for drawing and for repainting a single text after SetText. The skin's source row follows
 * m_expanded, so the collapsed layout shows the skin from m_collapsedOffset down. The first paint
 * makes an Arial 10 font unless CreateTextFont was called before it.
 */
#include "app/skin_dialog.h"

#include <algorithm>

#include "app/main_dialog_steps.h"
#include "toolkit/capture.h"
#include "toolkit/gdi_handles.h"

// Every edge is measured from the right or bottom except slot 0's left. For example, a 300 x 400
// client gives slot 1 the rectangle {241, 381, 300, 396}.
std::array<win::RECT, kStatusSlots> StatusTextRects(int width, int height) {
    const int w = width;
    const int h = height;
    return {{
        {9, h - 19, w - 75, h - 2},
        {w - 59, h - 19, w, h - 4},
        {w - 218, h - 138, w - 116, h - 125},
        {w - 115, h - 138, w - 5, h - 125},
        {w - 218, h - 122, w - 5, h - 107},
    }};
}

void PaintSkin(win::HDC dc, win::HBITMAP skin, int width, int height, win::POINT source) {
    const MemoryDC skinDC(dc);
    // A memory DC that could not be made, or an empty area, paints nothing.
    if (!skinDC || width <= 0 || height <= 0) return;
    const ObjectSelection selected(skinDC.get(), skin);
    const win::SIZE size = GetBitmapSize(skin);
    // The part of the area the skin covers as it is, and its last column and row.
    const int coveredWidth = std::clamp<int>(size.cx - source.x, 0, width);
    const int coveredHeight = std::clamp<int>(size.cy - source.y, 0, height);
    if (coveredWidth == 0 || coveredHeight == 0) {
        // Nothing of the skin to repeat: the empty memory DC's black, as for a missing skin.
        win::BitBlt(dc, 0, 0, width, height, skinDC.get(), source.x, source.y, win::SRCCOPY);
        return;
    }
    const win::HDC src = skinDC.get();
    // The edge copies come from the bitmap's last column and row. These are also the covered
    // part's last ones, because the coverage reaches the skin's edge whenever it falls short of
    // the area.
    const int lastColumn = size.cx - 1;
    const int lastRow = size.cy - 1;
    // COLORONCOLOR stretches the one-pixel edges without blending them with neighbouring pixels.
    win::SetStretchBltMode(dc, win::COLORONCOLOR);
    win::BitBlt(dc, 0, 0, coveredWidth, coveredHeight, src, source.x, source.y, win::SRCCOPY);
    // The right strip: one column stretched across the missing width, over the covered rows.
    if (width > coveredWidth)
        win::StretchBlt(dc, coveredWidth, 0, width - coveredWidth, coveredHeight, src, lastColumn,
                        source.y, 1, coveredHeight, win::SRCCOPY);
    // The bottom strip repeats the last row downwards. The corner below and to the right comes
    // from the single bottom-right pixel.
    if (height > coveredHeight) {
        win::StretchBlt(dc, 0, coveredHeight, coveredWidth, height - coveredHeight, src, source.x,
                        lastRow, coveredWidth, 1, win::SRCCOPY);
        if (width > coveredWidth)
            win::StretchBlt(dc, coveredWidth, coveredHeight, width - coveredWidth,
                            height - coveredHeight, src, lastColumn, lastRow, 1, 1, win::SRCCOPY);
    }
}

int TextFontHeight(int points) {
    constexpr int kDotsPerInch = 96;
    constexpr int kPointsPerInch = 72;
    // A negative height asks for the character height rather than the cell height. For example, 10
    // points gives -MulDiv(10, 96, 72) = -13.
    return -win::MulDiv(points, kDotsPerInch, kPointsPerInch);
}

void DrawStatusTexts(win::HDC dc, win::HFONT font,
                     const std::array<ui::CString, kStatusSlots>& texts,
                     const std::array<win::RECT, kStatusSlots>& rects) {
    const ObjectSelection selected(dc, font);
    // The transparent mode lets the skin show around the letters.
    win::SetBkMode(dc, win::TRANSPARENT);
    win::SetTextColor(dc, kStatusTextColour);
    for (int slot = 0; slot < kStatusSlots; ++slot) {
        // This is a copy because DrawTextA takes a non-const rectangle.
        win::RECT rect = rects[slot];
        win::DrawTextA(dc, texts[slot].c_str(), -1, &rect, win::DT_SINGLELINE);
    }
}

BEGIN_MESSAGE_MAP(CSkinDialog, ui::CDialog)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
END_MESSAGE_MAP()

CSkinDialog::CSkinDialog(win::UINT templateId, win::UINT backgroundId, ui::CWnd* parent)
    : ui::CDialog(templateId, parent) {
    m_background.LoadBitmap(backgroundId);
}

void CSkinDialog::DoDataExchange(ui::CDataExchange* dx) {
    ui::CDialog::DoDataExchange(dx);
    ui::DDX_Control(dx, kAutoPlayButton, m_autoPlayButton);
    ui::DDX_Control(dx, kPlayHintButton, m_playHintButton);
    ui::DDX_Control(dx, kShowHintButton, m_showHintButton);
    ui::DDX_Control(dx, kCollapseButton, m_collapseButton);
}

win::BOOL CSkinDialog::OnInitDialog() {
    ui::CDialog::OnInitDialog();
    // The dialog starts expanded, so the skin paints from its top row.
    m_expanded = win::TRUE;
    GetClientRect(&m_clientRect);
    m_autoPlayButton.LoadBitmaps(kAutoplayFaces);
    m_playHintButton.LoadBitmaps(kPlayHintFaces);
    m_showHintButton.LoadBitmaps(kShowHintFaces);
    m_collapseButton.LoadBitmaps(kCollapseFaces);
    return win::TRUE;
}

void CSkinDialog::SetAutoPlayFace(win::BOOL on) {
    m_autoPlayButton.LoadBitmaps(on ? kStopFaces : kAutoplayFaces);
    // Show Hint is enabled only when auto-play is off and the dialog is expanded; Play Hint needs
    // only auto-play off.
    m_showHintButton.EnableWindow(!on && m_expanded);
    m_playHintButton.EnableWindow(!on);
    // This paints any pending update now, then invalidates the whole client with erase so the new
    // faces show at the next paint.
    UpdateWindow();
    Invalidate(true);
}

void CSkinDialog::SetExpandFace(win::BOOL expanded) {
    m_collapseButton.LoadBitmaps(expanded ? kCollapseFaces : kExpandFaces);
    UpdateWindow();
    Invalidate(true);
}

win::BOOL CSkinDialog::SetText(unsigned slot, const char* text, win::BOOL redraw) {
    // Only slots 0 to 4 are accepted; a negative int passed in becomes a large unsigned value and
    // is refused as well.
    if (slot >= kStatusSlots) return win::FALSE;
    m_texts[slot] = text ? text : "";
    // Before the first OnSize the rectangles are all zero, so nothing is invalidated then.
    if (redraw) InvalidateRect(&m_textRects[slot], true);
    return win::TRUE;
}

void CSkinDialog::CreateTextFont(const ui::CString& face, int points, win::BOOL bold,
                                 win::BYTE italic) {
    auto font = std::make_unique<ui::CFont>();
    font->CreateFont(TextFontHeight(points), 0, 0, 0, bold ? win::FW_BOLD : win::FW_NORMAL, italic,
                     0, 0, win::DEFAULT_CHARSET, win::OUT_DEFAULT_PRECIS, win::CLIP_DEFAULT_PRECIS,
                     win::PROOF_QUALITY, win::DEFAULT_PITCH | win::FF_DONTCARE, face.c_str());
    // Replacing the pointer frees the previous font only after the new one exists.
    m_textFont = std::move(font);
}

win::BOOL CSkinDialog::OnEraseBkgnd(ui::CDC*) {
    // Returning FALSE leaves the background unerased, since OnPaint covers every pixel with the
    // skin.
    return win::FALSE;
}

void CSkinDialog::OnSize(win::UINT type, int width, int height) {
    ui::CDialog::OnSize(type, width, height);
    // A zero height, as when minimized, keeps the previous text rectangles.
    if (height < 1) return;
    GetClientRect(&m_clientRect);
    m_textRects = StatusTextRects(m_clientRect.right - m_clientRect.left,
                                  m_clientRect.bottom - m_clientRect.top);
}

void CSkinDialog::OnPaint() {
    ui::CPaintDC dc(this);
    GetClientRect(&m_clientRect);
    PaintSkin(dc.m_hDC, m_background, m_clientRect.right - m_clientRect.left,
              m_clientRect.bottom - m_clientRect.top, {0, m_expanded ? 0 : m_collapsedOffset});
    if (!m_textFont) CreateTextFont("Arial", 10, win::FALSE, 0);
    DrawStatusTexts(dc.m_hDC, *m_textFont, m_texts, m_textRects);
}
