/*
 * Draws a bitmap onto a device context with its white pixels left out, stretched to any rectangle.
 * CreateWhiteMask turns the bitmap into a monochrome mask. DrawTransparentBitmap copies the
 * target's pixels into a work bitmap of the destination size, combines bitmap and mask there with
 * three stretches, and copies the result back in one blit.
 */
#include "app/trans_bmp.h"

#include "toolkit/capture.h"

BitmapHandle CreateWhiteMask(win::HBITMAP bitmap, win::HDC reference) {
    const win::SIZE size = GetBitmapSize(bitmap);
    if (size.cx <= 0 || size.cy <= 0) return {};
    BitmapHandle mask(win::CreateBitmap(size.cx, size.cy, 1, 1, nullptr));
    const MemoryDC maskDC(reference);
    const MemoryDC bitmapDC(reference);
    if (!mask || !maskDC || !bitmapDC) return {};
    {
        // The block ends both selection objects before mask is handed back.
        const ObjectSelection maskSelected(maskDC.get(), mask.get());
        const ObjectSelection bitmapSelected(bitmapDC.get(), bitmap);
        if (!maskSelected || !bitmapSelected) return {};
        // Colour to monochrome turns the source's background colour into 1 and all else into 0.
        win::SetBkColor(bitmapDC.get(), kTransparentColour);
        // Only exact matches turn to 1: a pixel of 0xFFFFFF gives 1, while one of 0xFEFFFF gives
        // 0.
        if (!win::BitBlt(maskDC.get(), 0, 0, size.cx, size.cy, bitmapDC.get(), 0, 0, win::SRCCOPY))
            return {};
    }
    return mask;
}

bool DrawTransparentBitmap(win::HBITMAP bitmap, win::HDC target, int x, int y, int width,
                           int height) {
    const win::SIZE size = GetBitmapSize(bitmap);
    if (size.cx <= 0 || size.cy <= 0 || width <= 0 || height <= 0 || !target) return false;
    const BitmapHandle mask = CreateWhiteMask(bitmap, target);
    const BitmapHandle work(win::CreateCompatibleBitmap(target, width, height));
    const MemoryDC workDC(target);
    const MemoryDC bitmapDC(target);
    const MemoryDC maskDC(target);
    if (!mask || !work || !workDC || !bitmapDC || !maskDC) return false;
    const ObjectSelection workSelected(workDC.get(), work.get());
    const ObjectSelection bitmapSelected(bitmapDC.get(), bitmap);
    const ObjectSelection maskSelected(maskDC.get(), mask.get());
    if (!workSelected || !bitmapSelected || !maskSelected) return false;

    const win::HDC dc = workDC.get();
    win::BitBlt(dc, 0, 0, width, height, target, x, y, win::SRCCOPY);
    // The mask's 1 (white) turns into white in the work bitmap, its 0 into black.
    win::SetBkColor(dc, kTransparentColour);
    win::SetTextColor(dc, 0);
    win::SetStretchBltMode(dc, win::HALFTONE);
    // work ^ bitmap, masked to 0 where the bitmap shows, ^ bitmap again: the target survives
    // under white pixels and the bitmap replaces it everywhere else.
    win::StretchBlt(dc, 0, 0, width, height, bitmapDC.get(), 0, 0, size.cx, size.cy,
                    win::SRCINVERT);
    // Take a target pixel T. Under a white bitmap pixel W the steps give T^W, which the white mask
    // keeps, and then T. Under any other pixel B they give T^B, which the black mask clears, and
    // then B.
    win::StretchBlt(dc, 0, 0, width, height, maskDC.get(), 0, 0, size.cx, size.cy, win::SRCAND);
    win::StretchBlt(dc, 0, 0, width, height, bitmapDC.get(), 0, 0, size.cx, size.cy,
                    win::SRCINVERT);
    // The target is written only here, once, and the returned value reflects this copy alone.
    return win::BitBlt(target, x, y, width, height, dc, 0, 0, win::SRCCOPY) != win::FALSE;
}

win::SIZE CTransBmp::GetSize() const {
    return GetBitmapSize(*this);
}

bool CTransBmp::DrawTransparent(win::HDC target, int x, int y) const {
    const win::SIZE size = GetSize();
    return DrawTransparentBitmap(*this, target, x, y, size.cx, size.cy);
}
