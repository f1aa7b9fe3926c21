// The comparisons that the searches repeat over rows of packed blue, green, red pixels, 16 pixels
// or bytes a step. Each comes in its vectorised form and as the plain loop that it is tested
// against; both give the same answer for every input and tolerance.
#pragma once

#include <bit>
#include <cstdint>

#include "toolkit/pixel_match.h"
#include "win/win.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Pixels compared in one step of DifferingPixelBits.
constexpr int kPixelsPerStep = 16;
// Bit 3 * i for each pixel i of a step.
constexpr std::uint64_t kStepPixelBits = 0x249249249249;

#if defined(__SSE2__)
// Bit k set where byte k at a and at b differ by at most the tolerance, given in every byte.
inline int AgreeingByteBits(const win::BYTE* a, const win::BYTE* b, __m128i tolerance) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
    const __m128i distance = _mm_or_si128(_mm_subs_epu8(x, y), _mm_subs_epu8(y, x));
    return _mm_movemask_epi8(
        _mm_cmpeq_epi8(_mm_subs_epu8(distance, tolerance), _mm_setzero_si128()));
}

inline __m128i ByteTolerance(int tolerance) {
    return _mm_set1_epi8(static_cast<char>(tolerance < 255 ? tolerance : 255));
}
#endif

// Bit 3 * i is set when pixel i of the 16 at `a` differs from pixel i of the 16 at `b` by more
// than the tolerance in blue, green or red; all other bits are clear. Reads 48 bytes at each.
std::uint64_t DifferingPixelBitsPlain(const win::BYTE* a, const win::BYTE* b, int tolerance);
// The same, inline: the searches call it for every 16 positions.
inline std::uint64_t DifferingPixelBits(const win::BYTE* a, const win::BYTE* b, int tolerance) {
#if defined(__SSE2__)
    if (tolerance < 0) return kStepPixelBits;
    const __m128i limit = ByteTolerance(tolerance);
    std::uint64_t differingBytes = 0;
    for (int k = 0; k < 3; ++k) {
        const auto agreeing =
            static_cast<std::uint64_t>(AgreeingByteBits(a + 16 * k, b + 16 * k, limit));
        differingBytes |= (~agreeing & 0xFFFF) << (16 * k);
    }
    // A pixel differs when any of its three bytes does.
    return (differingBytes | differingBytes >> 1 | differingBytes >> 2) & kStepPixelBits;
#else
    return DifferingPixelBitsPlain(a, b, tolerance);
#endif
}

// The number of bits of a step's pixel bits (DifferingPixelBits), without the library call that
// a population count costs where the processor has no instruction for it.
constexpr int CountPixelBits(std::uint64_t bits) {
    // Pairs of pixels in 6-bit fields, then fours in 12-bit fields, then all four fields added.
    const std::uint64_t pairs = (bits & 0x041041041041) + ((bits >> 3) & 0x041041041041);
    const std::uint64_t fours = (pairs & 0x003003003003) + ((pairs >> 6) & 0x003003003003);
    return static_cast<int>(((fours * 0x001001001001) >> 36) & 0x1F);
}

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
