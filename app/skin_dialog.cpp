#include "app/skin_dialog.h"

#include <algorithm>

#include "toolkit/capture.h"
#include "toolkit/gdi_handles.h"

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

void PaintSkin(win::HDC dc, win::HBITMAP skin, int width, int height, int sourceRow) {
    const MemoryDC skinDC(dc);
    if (!skinDC || width <= 0 || height <= 0) return;
    const ObjectSelection selected(skinDC.get(), skin);
    const win::SIZE size = GetBitmapSize(skin);
    // The part of the area the skin covers as it is, and its last column and row.
    const int coveredWidth = std::clamp<int>(size.cx, 0, width);
    const int coveredHeight = std::clamp<int>(size.cy - sourceRow, 0, height);
    if (coveredWidth == 0 || coveredHeight == 0) {
        // Nothing of the skin to repeat: the empty memory DC's black, as for a missing skin.
        win::BitBlt(dc, 0, 0, width, height, skinDC.get(), 0, sourceRow, win::SRCCOPY);
        return;
    }
    const win::HDC src = skinDC.get();
    const int lastColumn = size.cx - 1;
    const int lastRow = size.cy - 1;
    win::SetStretchBltMode(dc, win::COLORONCOLOR);
    win::BitBlt(dc, 0, 0, coveredWidth, coveredHeight, src, 0, sourceRow, win::SRCCOPY);
    if (width > coveredWidth)
        win::StretchBlt(dc, coveredWidth, 0, width - coveredWidth, coveredHeight, src, lastColumn,
                        sourceRow, 1, coveredHeight, win::SRCCOPY);
    if (height > coveredHeight) {
        win::StretchBlt(dc, 0, coveredHeight, coveredWidth, height - coveredHeight, src, 0, lastRow,
                        coveredWidth, 1, win::SRCCOPY);
        if (width > coveredWidth)
            win::StretchBlt(dc, coveredWidth, coveredHeight, width - coveredWidth,
                            height - coveredHeight, src, lastColumn, lastRow, 1, 1, win::SRCCOPY);
    }
}
