#include "toolkit/pixel_kernels.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#if defined(__SSE2__)
namespace {

__m128i Load(const win::BYTE* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Bit k set where byte k of a and of b differ by at most the tolerance (0 to 255).
int AgreeingByteBits(const win::BYTE* a, const win::BYTE* b, __m128i tolerance) {
    const __m128i x = Load(a);
    const __m128i y = Load(b);
    const __m128i distance = _mm_or_si128(_mm_subs_epu8(x, y), _mm_subs_epu8(y, x));
    return _mm_movemask_epi8(
        _mm_cmpeq_epi8(_mm_subs_epu8(distance, tolerance), _mm_setzero_si128()));
}

__m128i ByteTolerance(int tolerance) {
    return _mm_set1_epi8(static_cast<char>(std::min(tolerance, 255)));
}

}  // namespace
#endif

std::uint64_t DifferingPixelBitsPlain(const win::BYTE* a, const win::BYTE* b, int tolerance) {
    std::uint64_t bits = 0;
    for (int i = 0; i < kPixelsPerStep; ++i) {
        if (!PixelsAgree(a + 3 * i, b + 3 * i, tolerance)) bits |= std::uint64_t{1} << (3 * i);
    }
    return bits;
}

std::uint64_t DifferingPixelBits(const win::BYTE* a, const win::BYTE* b, int tolerance) {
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

bool BytesAgreePlain(const win::BYTE* a, const win::BYTE* b, int count, int tolerance) {
    for (int k = 0; k < count; ++k) {
        if (std::abs(a[k] - b[k]) > tolerance) return false;
    }
    return true;
}

bool BytesAgree(const win::BYTE* a, const win::BYTE* b, int count, int tolerance) {
#if defined(__SSE2__)
    if (count < 16 || tolerance < 0) return BytesAgreePlain(a, b, count, tolerance);
    const __m128i limit = ByteTolerance(tolerance);
    for (int k = 0; k + 16 < count; k += 16) {
        if (AgreeingByteBits(a + k, b + k, limit) != 0xFFFF) return false;
    }
    // The last 16 bytes, overlapping bytes already compared.
    return AgreeingByteBits(a + count - 16, b + count - 16, limit) == 0xFFFF;
#else
    return BytesAgreePlain(a, b, count, tolerance);
#endif
}

int CountDifferingPixels(const win::BYTE* a, const win::BYTE* b, int count, int tolerance) {
    int differing = 0;
    int i = 0;
    for (; i + kPixelsPerStep <= count; i += kPixelsPerStep)
        differing += std::popcount(DifferingPixelBits(a + 3 * i, b + 3 * i, tolerance));
    for (; i < count; ++i) {
        if (!PixelsAgree(a + 3 * i, b + 3 * i, tolerance)) ++differing;
    }
    return differing;
}
