#include "gdi/pixel_format.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace desktop::detail {

namespace {

static_assert(std::endian::native == std::endian::little, "pixel words are read little-endian");

std::uint32_t LoadWord(const win::BYTE* p) {
    std::uint32_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

void StoreWord(win::BYTE* p, std::uint32_t word) {
    std::memcpy(p, &word, sizeof word);
}

// Blue, green, red in memory order (a little-endian word) to 0x00BBGGRR and back; the fourth
// byte becomes 0.
std::uint32_t SwapRedAndBlue(std::uint32_t word) {
    return ((word & 0xFFu) << 16) | (word & 0xFF00u) | ((word >> 16) & 0xFFu);
}

// SwapRedAndBlue of `count` words, four at a time where the processor offers it.
void SwapRedAndBlueWords(const win::BYTE* from, win::BYTE* to, int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i lowByte = _mm_set1_epi32(0xFF);
    const __m128i secondByte = _mm_set1_epi32(0xFF00);
    for (; i + 4 <= count; i += 4) {
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 4 * i));
        const __m128i swapped =
            _mm_or_si128(_mm_or_si128(_mm_slli_epi32(_mm_and_si128(w, lowByte), 16),
                                      _mm_and_si128(w, secondByte)),
                         _mm_and_si128(_mm_srli_epi32(w, 16), lowByte));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 4 * i), swapped);
    }
#endif
    for (; i < count; ++i)
        StoreWord(to + 4 * i, SwapRedAndBlue(LoadWord(from + 4 * i)));
}

}  // namespace

bool IsSupportedBitCount(int bitsPerPixel) {
    return bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel == 24 ||
           bitsPerPixel == 32;
}

std::int64_t DibStride(std::int64_t width, int bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

std::int64_t DdbStride(std::int64_t width, int bitsPerPixel) {
    return (width * bitsPerPixel + 15) / 16 * 2;
}

win::COLORREF QuadToColor(const win::RGBQUAD& quad) {
    return win::RGB(quad.rgbRed, quad.rgbGreen, quad.rgbBlue);
}

win::RGBQUAD ColorToQuad(win::COLORREF color) {
    return win::RGBQUAD{win::GetBValue(color), win::GetGValue(color), win::GetRValue(color), 0};
}

std::uint32_t ReadIndex(const win::BYTE* row, int bitsPerPixel, int x) {
    switch (bitsPerPixel) {
        case 1:
            return (row[x / 8] >> (7 - x % 8)) & 1u;
        case 4:
            return (row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xFu;
        case 8:
            return row[x];
        default:
            return 0;
    }
}

void WriteIndex(win::BYTE* row, int bitsPerPixel, int x, std::uint32_t index) {
    switch (bitsPerPixel) {
        case 1: {
            auto mask = static_cast<win::BYTE>(0x80u >> (x % 8));
            row[x / 8] = static_cast<win::BYTE>((row[x / 8] & ~mask) | (index & 1u ? mask : 0));
            break;
        }
        case 4: {
            int shift = x % 2 == 0 ? 4 : 0;
            row[x / 2] =
                static_cast<win::BYTE>((row[x / 2] & ~(0xF << shift)) | ((index & 0xFu) << shift));
            break;
        }
        case 8:
            row[x] = static_cast<win::BYTE>(index);
            break;
        default:
            break;
    }
}

int NearestIndex(std::span<const win::RGBQUAD> palette, win::COLORREF color) {
    int best = 0;
    long bestDistance = -1;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        long dr = static_cast<long>(palette[i].rgbRed) - win::GetRValue(color);
        long dg = static_cast<long>(palette[i].rgbGreen) - win::GetGValue(color);
        long db = static_cast<long>(palette[i].rgbBlue) - win::GetBValue(color);
        long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
            if (distance == 0) break;
        }
    }
    return best;
}

win::COLORREF ReadColor(const win::BYTE* row, int bitsPerPixel, int x,
                        std::span<const win::RGBQUAD> palette) {
    if (bitsPerPixel == 24 || bitsPerPixel == 32) {
        const win::BYTE* p = row + static_cast<std::ptrdiff_t>(x) * (bitsPerPixel / 8);
        return win::RGB(p[2], p[1], p[0]);
    }
    std::uint32_t index = ReadIndex(row, bitsPerPixel, x);
    return index < palette.size() ? QuadToColor(palette[index]) : 0;
}

void WriteColor(win::BYTE* row, int bitsPerPixel, int x, win::COLORREF color,
                std::span<const win::RGBQUAD> palette) {
    if (bitsPerPixel == 24 || bitsPerPixel == 32) {
        win::BYTE* p = row + static_cast<std::ptrdiff_t>(x) * (bitsPerPixel / 8);
        p[0] = win::GetBValue(color);
        p[1] = win::GetGValue(color);
        p[2] = win::GetRValue(color);
        if (bitsPerPixel == 32) p[3] = 0;
        return;
    }
    WriteIndex(row, bitsPerPixel, x, static_cast<std::uint32_t>(NearestIndex(palette, color)));
}

void ReadRun(const win::BYTE* row, int bitsPerPixel, int x0, int count,
             std::span<const win::RGBQUAD> palette, win::COLORREF* out) {
    if (bitsPerPixel == 32) {
        SwapRedAndBlueWords(row + static_cast<std::ptrdiff_t>(x0) * 4,
                            reinterpret_cast<win::BYTE*>(out), count);
        return;
    }
    if (bitsPerPixel == 24) {
        // A word from each pixel but the last, whose fourth byte may lie past the row.
        const win::BYTE* p = row + static_cast<std::ptrdiff_t>(x0) * 3;
        for (int i = 0; i + 1 < count; ++i, p += 3)
            out[i] = SwapRedAndBlue(LoadWord(p));
        if (count > 0) out[count - 1] = win::RGB(p[2], p[1], p[0]);
        return;
    }
    for (int i = 0; i < count; ++i)
        out[i] = ReadColor(row, bitsPerPixel, x0 + i, palette);
}

void WriteRun(win::BYTE* row, int bitsPerPixel, int x0, int count, const win::COLORREF* colors,
              std::span<const win::RGBQUAD> palette) {
    if (bitsPerPixel == 32) {
        SwapRedAndBlueWords(reinterpret_cast<const win::BYTE*>(colors),
                            row + static_cast<std::ptrdiff_t>(x0) * 4, count);
        return;
    }
    if (bitsPerPixel == 24) {
        // A word for each pixel but the last: its fourth byte is the next pixel's first, which
        // the next store writes again.
        win::BYTE* p = row + static_cast<std::ptrdiff_t>(x0) * 3;
        for (int i = 0; i + 1 < count; ++i, p += 3)
            StoreWord(p, SwapRedAndBlue(colors[i]));
        if (count > 0) WriteColor(p, 24, 0, colors[count - 1], palette);
        return;
    }
    // Runs tend to repeat colours: look each one up once.
    win::COLORREF last = 0;
    std::uint32_t lastIndex = 0;
    bool known = false;
    for (int i = 0; i < count; ++i) {
        if (!known || colors[i] != last) {
            last = colors[i];
            lastIndex = static_cast<std::uint32_t>(NearestIndex(palette, last));
            known = true;
        }
        WriteIndex(row, bitsPerPixel, x0 + i, lastIndex);
    }
}

}  // namespace desktop::detail
