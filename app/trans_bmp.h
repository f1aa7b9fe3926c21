// A bitmap that draws itself with white as the transparent colour, at its own size or stretched
// into a rectangle. The mask and the work bitmap are made and dropped on every draw: the panel
// repaints twice a second at most, and nothing then goes stale when the bitmap is replaced.
#pragma once

#include "toolkit/gdi_handles.h"
#include "ui/ui.h"

inline constexpr win::COLORREF kTransparentColour = 0x00FFFFFF;

// A new monochrome mask of the bitmap's size: 1 where the bitmap is white, 0 elsewhere. Empty
// when the bitmap cannot be read.
BitmapHandle CreateWhiteMask(win::HBITMAP bitmap, win::HDC reference);

// Draws the whole bitmap into (x, y, width, height) of the target, white pixels left out. A size
// other than the bitmap's own is stretched or squeezed with area averaging, the mask likewise, so
// the edges of the shape blend into what lies below. False when nothing could be drawn.
bool DrawTransparentBitmap(win::HBITMAP bitmap, win::HDC target, int x, int y, int width,
                           int height);

class CTransBmp : public ui::CBitmap {
  public:
    win::SIZE GetSize() const;
    BitmapHandle CreateMask(win::HDC reference) const { return CreateWhiteMask(*this, reference); }
    bool DrawTransparent(win::HDC target, int x, int y) const;
    bool StretchDrawTransparent(win::HDC target, int x, int y, int width, int height) const {
        return DrawTransparentBitmap(*this, target, x, y, width, height);
    }
    // The same into a framework DC's output (none for a null pointer).
    bool DrawTransparentDC(ui::CDC* dc, int x, int y) const {
        return DrawTransparent(dc ? dc->m_hDC : nullptr, x, y);
    }
    bool StretchDrawTransparentDC(ui::CDC* dc, int x, int y, int width, int height) const {
        return StretchDrawTransparent(dc ? dc->m_hDC : nullptr, x, y, width, height);
    }
};
