#include "toolkit/pixel_kernels.h"

#include <cstdlib>

std::uint64_t DifferingPixelBitsPlain(const win::BYTE* a, const win::BYTE* b, int tolerance) {
    std::uint64_t bits = 0;
    for (int i = 0; i < kPixelsPerStep; ++i) {
        if (!PixelsAgree(a + 3 * i, b + 3 * i, tolerance)) bits |= std::uint64_t{1} << (3 * i);
    }
    return bits;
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
        differing += CountPixelBits(DifferingPixelBits(a + 3 * i, b + 3 * i, tolerance));
    if (i > 0 && i < count) {
        // The last 16 pixels, counting only those not counted yet.
        const int counted = kPixelsPerStep - (count - i);
        const std::uint64_t bits = DifferingPixelBits(a + 3 * (count - kPixelsPerStep),
                                                      b + 3 * (count - kPixelsPerStep), tolerance);
        return differing + CountPixelBits(bits >> (3 * counted));
    }
    for (; i < count; ++i) {
        if (!PixelsAgree(a + 3 * i, b + 3 * i, tolerance)) ++differing;
    }
    return differing;
}
