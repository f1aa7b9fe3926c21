#include "sim/dib_paint.h"

#include <vector>

namespace sim {

Dib ToDib(const Image& image) {
    Dib dib;
    win::BITMAPINFOHEADER& header = dib.info.bmiHeader;
    header.biSize = sizeof(win::BITMAPINFOHEADER);
    header.biWidth = image.width;
    header.biHeight = image.height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = win::BI_RGB;
    if (image.width <= 0 || image.height <= 0) return dib;
    const int stride = (image.width * 3 + 3) & ~3;
    dib.bits.assign(static_cast<size_t>(stride) * image.height, 0);
    for (int row = 0; row < image.height; ++row) {
        win::BYTE* out = dib.bits.data() + static_cast<size_t>(image.height - 1 - row) * stride;
        for (int column = 0; column < image.width; ++column) {
            const win::COLORREF c = image.pixels[static_cast<size_t>(row) * image.width + column];
            out[column * 3] = win::GetBValue(c);
            out[column * 3 + 1] = win::GetGValue(c);
            out[column * 3 + 2] = win::GetRValue(c);
        }
    }
    return dib;
}

void PaintImage(win::HDC dc, int x, int y, const Image& image) {
    if (image.width <= 0 || image.height <= 0) return;
    const Dib dib = ToDib(image);
    win::SetDIBitsToDevice(
        dc, x, y, static_cast<win::DWORD>(image.width), static_cast<win::DWORD>(image.height), 0, 0,
        0, static_cast<win::UINT>(image.height), dib.bits.data(), &dib.info, win::DIB_RGB_COLORS);
}

}  // namespace sim
