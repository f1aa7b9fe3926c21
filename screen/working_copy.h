// A region's pixels held in memory, where the marker and difference searches read, compare and
// cross out many times per tick without a trip through the platform for each step.
#pragma once

#include <vector>

#include "toolkit/geometry.h"
#include "win/win.h"

// The colour of the crossing-out, the search pen's green.
constexpr win::COLORREF kCrossOutColour = 0x0000FF00;

class WorkingCopy {
  public:
    // No pixels.
    WorkingCopy() = default;
    // The bitmap's pixels; none for an unreadable or palette bitmap (captures never are).
    explicit WorkingCopy(win::HBITMAP bitmap);
    // Black pixels.
    WorkingCopy(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }

    // Blue, green and red of the pixel at (x, y), counted from the top-left; x and y must lie
    // inside. The pixels of a row follow each other.
    const win::BYTE* Pixel(int x, int y) const { return &pixels_[Offset(x, y)]; }
    win::BYTE* Pixel(int x, int y) { return &pixels_[Offset(x, y)]; }

    // Draws the 1-pixel outline of the square (x-k, y-k)-(x+k, y+k) in kCrossOutColour; the
    // inside keeps its pixels.
    void CrossOut(Point centre, int halfWidth);
    // Pixels of the inclusive rectangle whose blue, green and red each lie within the tolerance of
    // the colour's. Only pixels of the copy count: the rectangle may reach beyond it, where a
    // crop would read black.
    int CountColor(Rect rect, win::COLORREF colour, int tolerance) const;

  private:
    std::size_t Offset(int x, int y) const {
        return 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                    static_cast<std::size_t>(x));
    }

    std::vector<win::BYTE> pixels_;
    int width_ = 0;
    int height_ = 0;
};
