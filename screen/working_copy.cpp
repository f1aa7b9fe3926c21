/*
 * Copies a bitmap into a packed, top-down buffer of 3-byte blue-green-red pixels, or allocates a
 * black buffer of a given size. Searches then draw clipped square outlines on it and count pixels
 * near a colour inside clipped rectangles, all in memory.
 */
#include "screen/working_copy.h"

#include <algorithm>

#include "toolkit/dib_image.h"
#include "toolkit/pixel_match.h"

WorkingCopy::WorkingCopy(win::HBITMAP bitmap) {
    DibImage image;
    if (!bitmap || !image.CreateFromHBITMAP(bitmap) || image.IsIndexed()) return;
    width_ = image.GetWidth();
    height_ = image.GetHeight();
    // Rows are packed without padding: a 5-pixel row takes 15 bytes.
    const std::size_t rowBytes = 3 * static_cast<std::size_t>(width_);
    pixels_.resize(rowBytes * static_cast<std::size_t>(height_));
    for (int y = 0; y < height_; ++y)
        std::copy_n(TopDownRow(image, y), rowBytes, pixels_.begin() + Offset(0, y));
}

WorkingCopy::WorkingCopy(int width, int height)
    : pixels_(3 * static_cast<std::size_t>(std::max(width, 0)) *
              static_cast<std::size_t>(std::max(height, 0))),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)) {}

void WorkingCopy::CrossOut(Point centre, int halfWidth) {
    const int left = centre.x - halfWidth;
    const int right = centre.x + halfWidth;
    const int top = centre.y - halfWidth;
    const int bottom = centre.y + halfWidth;
    // The colour is stored blue first, matching the pixel byte order.
    const win::BYTE green[3] = {win::GetBValue(kCrossOutColour), win::GetGValue(kCrossOutColour),
                                win::GetRValue(kCrossOutColour)};
    auto paint = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) std::copy_n(green, 3, Pixel(x, y));
    };
    for (int x = left; x <= right; ++x) {
        paint(x, top);
        paint(x, bottom);
    }
    // The column loop skips the top and bottom rows so the corners are not painted twice. A centre
    // of (5,5) with halfWidth 2 paints 10 row pixels and 6 column pixels. A negative halfWidth
    // draws nothing.
    for (int y = top + 1; y < bottom; ++y) {
        paint(left, y);
        paint(right, y);
    }
}

int WorkingCopy::CountColor(Rect rect, win::COLORREF colour, int tolerance) const {
    const ChannelTarget target(colour);
    // After clamping, an empty copy or a rectangle wholly outside the copy gives 0, because the
    // loops never run.
    const int left = std::max(rect.left, 0);
    const int right = std::min(rect.right, width_ - 1);
    const int top = std::max(rect.top, 0);
    const int bottom = std::min(rect.bottom, height_ - 1);
    int count = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (target.Matches(Pixel(x, y), tolerance)) ++count;
        }
    }
    return count;
}
