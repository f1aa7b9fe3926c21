#include "sim/dib_paint.h"

#include <vector>

namespace sim {

void PaintImage(win::HDC dc, int x, int y, const Image& image) {
    if (image.width <= 0 || image.height <= 0) return;
    const int stride = (image.width * 3 + 3) & ~3;
    std::vector<win::BYTE> bits(static_cast<size_t>(stride) * image.height, 0);
    for (int row = 0; row < image.height; ++row) {
        win::BYTE* out = bits.data() + static_cast<size_t>(image.height - 1 - row) * stride;
        for (int column = 0; column < image.width; ++column) {
            const win::COLORREF c = image.pixels[static_cast<size_t>(row) * image.width + column];
            out[column * 3] = win::GetBValue(c);
            out[column * 3 + 1] = win::GetGValue(c);
            out[column * 3 + 2] = win::GetRValue(c);
        }
    }
    win::BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(win::BITMAPINFOHEADER);
    info.bmiHeader.biWidth = image.width;
    info.bmiHeader.biHeight = image.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = win::BI_RGB;
    win::SetDIBitsToDevice(
        dc, x, y, static_cast<win::DWORD>(image.width), static_cast<win::DWORD>(image.height), 0, 0,
        0, static_cast<win::UINT>(image.height), bits.data(), &info, win::DIB_RGB_COLORS);
}

}  // namespace sim
