/*
 * Adapts the colour searches and counts to platform bitmaps and window regions. Each call either
 * turns its bitmap into a DibImage, or takes a window crop through CropImageOfWindow or a bitmap
 * crop through CropOfBitmap, and then hands the pixels to the functions that work on images. The
 * searches read their tolerance from g_matchTolerance, while the counts take it as an argument.
 */
#include "toolkit/color_search.h"

#include "toolkit/capture.h"
#include "toolkit/dib_image.h"
#include "toolkit/gdi_handles.h"
#include "toolkit/image_search.h"
#include "toolkit/pixel_ops.h"

bool FindColorExtreme(win::HBITMAP image, win::COLORREF color, Point& point, Rect area, int mode,
                      int direction, bool inclusive) {
    DibImage picture;
    picture.CreateFromHBITMAP(image);
    return FindColorExtremeInImage(picture, color, g_matchTolerance, area, mode, direction,
                                   inclusive, point);
}

bool FindColorInBitmap(win::HBITMAP image, win::COLORREF color, Point& point, int mode,
                       int direction) {
    DibImage picture;
    picture.CreateFromHBITMAP(image);
    // Right and bottom lie one past the image, which the non-inclusive search reads as exactly the
    // whole bitmap.
    const Rect whole{0, 0, picture.GetWidth(), picture.GetHeight()};
    return FindColorExtremeInImage(picture, color, g_matchTolerance, whole, mode, direction, false,
                                   point);
}

int CountColorPixels(win::HBITMAP image, win::COLORREF color, int tolerance) {
    DibImage picture;
    picture.CreateFromHBITMAP(image);
    return CountColorInImage(picture, color, tolerance);
}

int CountColorInWindowRect(win::HWND window, win::COLORREF color, Rect rect, int tolerance) {
    DibImage crop;
    return CropImageOfWindow(window, rect, crop) ? CountColorInImage(crop, color, tolerance) : 0;
}

int CountColorInBitmapRect(win::HBITMAP image, win::COLORREF color, Rect rect, int tolerance) {
    const BitmapHandle crop = CropOfBitmap(image, rect);
    return crop ? CountColorPixels(crop.get(), color, tolerance) : 0;
}

win::DWORD HashWindowRect(win::HWND window, Rect rect, bool outline) {
    DibImage crop;
    CropImageOfWindow(window, rect, crop);
    win::DWORD hash = 0xFFFFFFFF;
    HashImage(crop, hash);
    // The outline goes onto the window only after the crop is taken, so it never shows in the
    // hashed pixels.
    if (outline) {
        const ReleasedDC dc = ReleasedDC::OfWindow(window);
        if (dc) DrawOutline(dc.get(), rect, g_searchPen);
    }
    return hash;
}
