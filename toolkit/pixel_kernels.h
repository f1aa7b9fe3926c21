// The comparisons that the searches repeat over rows of packed blue, green, red pixels, 16 pixels
// or bytes a step. Each comes in its vectorised form and as the plain loop that it is tested
// against; both give the same answer for every input and tolerance.
#pragma once

#include <bit>
#include <cstdint>

#include "toolkit/pixel_match.h"
#include "win/win.h"

// Pixels compared in one step of DifferingPixelBits.
constexpr int kPixelsPerStep = 16;
// Bit 3 * i for each pixel i of a step.
constexpr std::uint64_t kStepPixelBits = 0x249249249249;

// Bit 3 * i is set when pixel i of the 16 at `a` differs from pixel i of the 16 at `b` by more
// than the tolerance in blue, green or red; all other bits are clear. Reads 48 bytes at each.
std::uint64_t DifferingPixelBits(const win::BYTE* a, const win::BYTE* b, int tolerance);
std::uint64_t DifferingPixelBitsPlain(const win::BYTE* a, const win::BYTE* b, int tolerance);

// True when each of the `count` bytes at `a` lies within the tolerance of the byte at `b`.
bool BytesAgree(const win::BYTE* a, const win::BYTE* b, int count, int tolerance);
bool BytesAgreePlain(const win::BYTE* a, const win::BYTE* b, int count, int tolerance);

// The pixels of the `count` at `a` that differ from those at `b`.
int CountDifferingPixels(const win::BYTE* a, const win::BYTE* b, int count, int tolerance);

// Calls mark(i) for every pixel i of the `count` at `a` that differs from pixel i at `b`, in
// ascending order.
template <typename Mark>
void ForEachDifferingPixel(const win::BYTE* a, const win::BYTE* b, int count, int tolerance,
                           Mark mark) {
    int i = 0;
    for (; i + kPixelsPerStep <= count; i += kPixelsPerStep) {
        for (std::uint64_t bits = DifferingPixelBits(a + 3 * i, b + 3 * i, tolerance); bits != 0;
             bits &= bits - 1)
            mark(i + std::countr_zero(bits) / 3);
    }
    for (; i < count; ++i) {
        if (!PixelsAgree(a + 3 * i, b + 3 * i, tolerance)) mark(i);
    }
}
