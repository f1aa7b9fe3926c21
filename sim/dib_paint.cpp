#include "sim/dib_paint.h"

#include <algorithm>
#include <vector>

namespace sim {

namespace {

// Rows are written whole, padding included, so a buffer kept from an earlier image needs no
// clearing first.
void FillDib(const Image& image, Dib& dib) {
    win::BITMAPINFOHEADER& header = dib.info.bmiHeader;
    header = {};
    header.biSize = sizeof(win::BITMAPINFOHEADER);
    header.biWidth = image.width;
    header.biHeight = image.height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = win::BI_RGB;
    if (image.width <= 0 || image.height <= 0) {
        dib.bits.clear();
        return;
    }
    const int stride = (image.width * 3 + 3) & ~3;
    dib.bits.resize(static_cast<size_t>(stride) * image.height);
    for (int row = 0; row < image.height; ++row) {
        win::BYTE* out = dib.bits.data() + static_cast<size_t>(image.height - 1 - row) * stride;
        const win::COLORREF* in = image.pixels.data() + static_cast<size_t>(row) * image.width;
        for (int column = 0; column < image.width; ++column) {
            out[column * 3] = win::GetBValue(in[column]);
            out[column * 3 + 1] = win::GetGValue(in[column]);
            out[column * 3 + 2] = win::GetRValue(in[column]);
        }
        std::fill(out + image.width * 3, out + stride, win::BYTE{0});
    }
}

}  // namespace

Dib ToDib(const Image& image) {
    Dib dib;
    FillDib(image, dib);
    return dib;
}

void PaintImage(win::HDC dc, int x, int y, const Image& image) {
    if (image.width <= 0 || image.height <= 0) return;
    // Pages are painted many times a second; their rows keep one buffer per thread.
    thread_local Dib dib;
    FillDib(image, dib);
    win::SetDIBitsToDevice(
        dc, x, y, static_cast<win::DWORD>(image.width), static_cast<win::DWORD>(image.height), 0, 0,
        0, static_cast<win::UINT>(image.height), dib.bits.data(), &dib.info, win::DIB_RGB_COLORS);
}

}  // namespace sim
