#include "toolkit/pixel_ops.h"

#include "toolkit/dib_image.h"
#include "toolkit/image_search.h"

bool ThresholdToColor(win::HBITMAP bitmap, win::COLORREF color, win::COLORREF background,
                      win::HBITMAP& out, int tolerance) {
    DibImage image;
    image.CreateFromHBITMAP(bitmap);
    const int count = ThresholdImage(image, color, background, tolerance);
    if (bitmap && out == bitmap) win::DeleteObject(bitmap);
    out = image.MakeBitmap();
    return count > 0;
}

bool DifferenceImage(win::HBITMAP first, win::HBITMAP second, win::HBITMAP& out, int tolerance,
                     int xOffset, int yOffset) {
    out = nullptr;
    DibImage a;
    DibImage b;
    // A picture that could not be read is no picture to compare.
    if (!a.CreateFromHBITMAP(first) || !b.CreateFromHBITMAP(second)) return false;
    a.Mix(b, DibImage::OpXor, xOffset, yOffset, false, tolerance);
    out = a.MakeBitmap();
    return out != nullptr;
}

bool HashBitmap(win::HBITMAP bitmap, win::DWORD& hash) {
    DibImage image;
    image.CreateFromHBITMAP(bitmap);
    return HashImage(image, hash);
}

bool SaveBitmapAsBmp(win::HBITMAP bitmap, const char* path) {
    DibImage image;
    image.CreateFromHBITMAP(bitmap);
    return image.Save(path, kImageTypeBmp);
}
