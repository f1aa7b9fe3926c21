/*
 * Reads and writes the pixels of bitmap rows in the supported depths. At 1, 4 and 8 bits a row
 * holds palette indices packed from the high bits of each byte; at 24 and 32 bits it holds blue,
 * green, red bytes. Outside the rows colours are COLORREF words 0x00BBGGRR. Single-pixel calls
 * branch on the depth. Run calls take the same paths but move true-colour pixels several at a
 * time, through unaligned word loads and, with SSE2, 128-bit lanes, and look a repeated colour up
 * in the palette only once. Writing to an indexed depth picks the palette entry nearest by squared
 * RGB distance.
 */
#include "gdi/pixel_format.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace desktop::detail {

namespace {

// Byte 0 of a row must be the low byte of the loaded word for every shift below to line up.
static_assert(std::endian::native == std::endian::little, "pixel words are read little-endian");

// memcpy reads from any alignment without breaking aliasing rules.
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
    // Its own inverse: bytes 11 22 33 44 (blue 11, green 22, red 33) load as 0x44332211 and give
    // 0x00112233.
    return ((word & 0xFFu) << 16) | (word & 0xFF00u) | ((word >> 16) & 0xFFu);
}

// SwapRedAndBlue of `count` words, four at a time where the processor offers it.
void SwapRedAndBlueWords(const win::BYTE* from, win::BYTE* to, int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i lowByte = _mm_set1_epi32(0xFF);
    const __m128i secondByte = _mm_set1_epi32(0xFF00);
    // Each 32-bit lane is one pixel; the count % 4 pixels left over go through the scalar loop.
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
    // Rows are padded to 32 bits: width 3 at 24 bits gives (72 + 31) / 32 × 4 = 12 bytes; 64-bit
    // arithmetic keeps wide rows from overflowing.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

std::int64_t DdbStride(std::int64_t width, int bitsPerPixel) {
    // Rows are padded to 16 bits: width 3 at 24 bits gives (72 + 15) / 16 × 2 = 10 bytes.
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
            // Pixel 0 is the high bit: x 10 reads byte 1 at bit 5.
            return (row[x / 8] >> (7 - x % 8)) & 1u;
        case 4:
            // Even pixels sit in the high nibble.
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
            // Read, modify and write, so the other pixels sharing the byte keep their bits.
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
    // -1 means no candidate yet: an empty palette gives index 0, a tie keeps the earlier entry,
    // and an exact match ends the search.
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
    // An index past the end of the palette reads as black.
    return index < palette.size() ? QuadToColor(palette[index]) : 0;
}

void WriteColor(win::BYTE* row, int bitsPerPixel, int x, win::COLORREF color,
                std::span<const win::RGBQUAD> palette) {
    if (bitsPerPixel == 24 || bitsPerPixel == 32) {
        win::BYTE* p = row + static_cast<std::ptrdiff_t>(x) * (bitsPerPixel / 8);
        p[0] = win::GetBValue(color);
        p[1] = win::GetGValue(color);
        p[2] = win::GetRValue(color);
        // The fourth byte is always cleared.
        if (bitsPerPixel == 32) p[3] = 0;
        return;
    }
    WriteIndex(row, bitsPerPixel, x, static_cast<std::uint32_t>(NearestIndex(palette, color)));
}

void ReadRun(const win::BYTE* row, int bitsPerPixel, int x0, int count,
             std::span<const win::RGBQUAD> palette, win::COLORREF* out) {
    // A 32-bit row and a COLORREF array differ only in the order of red and blue, so the run is a
    // word swap; out must have room for count words.
    if (bitsPerPixel == 32) {
        SwapRedAndBlueWords(row + static_cast<std::ptrdiff_t>(x0) * 4,
                            reinterpret_cast<win::BYTE*>(out), count);
        return;
    }
    if (bitsPerPixel == 24) {
        // Four pixels from three words, then one at a time.
        const win::BYTE* p = row + static_cast<std::ptrdiff_t>(x0) * 3;
        int i = 0;
        // Twelve bytes hold four pixels in three words: a holds pixel 0 and pixel 1's blue, b the
        // rest of pixel 1 and two bytes of pixel 2, c the rest. The shifts join each pixel's
        // bytes, and SwapRedAndBlue drops the stray fourth byte. Only the twelve bytes of the
        // group are read.
        for (; i + 4 <= count; i += 4, p += 12) {
            const std::uint32_t a = LoadWord(p);
            const std::uint32_t b = LoadWord(p + 4);
            const std::uint32_t c = LoadWord(p + 8);
            out[i] = SwapRedAndBlue(a);
            out[i + 1] = SwapRedAndBlue((a >> 24) | (b << 8));
            out[i + 2] = SwapRedAndBlue((b >> 16) | (c << 16));
            out[i + 3] = SwapRedAndBlue(c >> 8);
        }
        for (; i < count; ++i, p += 3)
            out[i] = win::RGB(p[2], p[1], p[0]);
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
        // Four pixels into three words, then one at a time.
        win::BYTE* p = row + static_cast<std::ptrdiff_t>(x0) * 3;
        int i = 0;
        for (; i + 4 <= count; i += 4, p += 12) {
            const std::uint32_t a = SwapRedAndBlue(colors[i]);
            const std::uint32_t b = SwapRedAndBlue(colors[i + 1]);
            const std::uint32_t c = SwapRedAndBlue(colors[i + 2]);
            const std::uint32_t d = SwapRedAndBlue(colors[i + 3]);
            // After the swap each word's top byte is 0, so b's blue moves into byte 3 of the first
            // word, and so on.
            StoreWord(p, a | (b << 24));
            StoreWord(p + 4, (b >> 8) | (c << 16));
            StoreWord(p + 8, (c >> 16) | (d << 8));
        }
        for (; i < count; ++i, p += 3)
            WriteColor(p, 24, 0, colors[i], palette);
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

bool CopyTrueColourRun(const win::BYTE* from, int fromBits, win::BYTE* to, int toBits, int count) {
    // Any other depth returns false and writes nothing; a count of zero or less copies nothing and
    // succeeds.
    if ((fromBits != 24 && fromBits != 32) || (toBits != 24 && toBits != 32)) return false;
    const auto pixels = static_cast<std::size_t>(std::max(count, 0));
    if (pixels == 0) return true;
    if (fromBits == 24 && toBits == 24) {
        std::memcpy(to, from, 3 * pixels);
    } else if (fromBits == 32 && toBits == 32) {
        std::size_t i = 0;
#if defined(__SSE2__)
        const __m128i colour = _mm_set1_epi32(0xFFFFFF);
        for (; i + 4 <= pixels; i += 4) {
            const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 4 * i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 4 * i), _mm_and_si128(w, colour));
        }
#endif
        // The fourth byte is cleared as in WriteColor.
        for (; i < pixels; ++i)
            StoreWord(to + 4 * i, LoadWord(from + 4 * i) & 0xFFFFFFu);
    } else if (fromBits == 24) {
        std::size_t i = 0;
#if defined(__SSE2__)
        // Four pixels a step: pixel k moves from byte 3k to byte 4k. Sixteen bytes are read for
        // the twelve used, so the step stops while two more pixels follow.
        const __m128i pixel0 = _mm_set_epi32(0, 0, 0, 0xFFFFFF);
        const __m128i pixel1 = _mm_set_epi32(0, 0, 0xFFFFFF, 0);
        const __m128i pixel2 = _mm_set_epi32(0, 0xFFFFFF, 0, 0);
        const __m128i pixel3 = _mm_set_epi32(0xFFFFFF, 0, 0, 0);
        // Shifting w up by k bytes moves pixel k's bytes from 3k to 4k, where its mask keeps them.
        // The load reads bytes 3i to 3i + 15, which stay inside the run only while at least six
        // pixels remain from i.
        for (; i + 6 <= pixels; i += 4) {
            const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 3 * i));
            const __m128i spread = _mm_or_si128(
                _mm_or_si128(_mm_and_si128(w, pixel0), _mm_and_si128(_mm_slli_si128(w, 1), pixel1)),
                _mm_or_si128(_mm_and_si128(_mm_slli_si128(w, 2), pixel2),
                             _mm_and_si128(_mm_slli_si128(w, 3), pixel3)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 4 * i), spread);
        }
#endif
        for (; i < pixels; ++i) {
            const win::BYTE* p = from + 3 * i;
            StoreWord(to + 4 * i, p[0] | (p[1] << 8) | (p[2] << 16));
        }
    } else {
        // Four pixels into three words, then one at a time.
        std::size_t i = 0;
#if defined(__SSE2__)
        // Each 64-bit half holds two source pixels: first keeps the low pixel's three bytes, and
        // second keeps the high pixel's, which the shift by 8 moves down to bytes 3 to 5.
        const __m128i first = _mm_set1_epi64x(0xFFFFFF);
        const __m128i second = _mm_set1_epi64x(0xFFFFFF00000000);
        for (; i + 4 <= pixels; i += 4, from += 16, to += 12) {
            const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
            // Each half: its first pixel's three bytes, then its second's.
            const __m128i pairs =
                _mm_or_si128(_mm_and_si128(w, first), _mm_srli_epi64(_mm_and_si128(w, second), 8));
            // The low half's six bytes stay at bytes 0 to 5 and the high half's move to bytes 6 to
            // 11; two stores write exactly those twelve bytes.
            const __m128i packed =
                _mm_or_si128(_mm_move_epi64(pairs), _mm_slli_si128(_mm_srli_si128(pairs, 8), 6));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(to), packed);
            StoreWord(to + 8,
                      static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(packed, 8))));
        }
#endif
        // The same packing without SSE2, and for any group of four that is left over.
        for (; i + 4 <= pixels; i += 4, from += 16, to += 12) {
            const std::uint32_t a = LoadWord(from) & 0xFFFFFFu;
            const std::uint32_t b = LoadWord(from + 4) & 0xFFFFFFu;
            const std::uint32_t c = LoadWord(from + 8) & 0xFFFFFFu;
            const std::uint32_t d = LoadWord(from + 12) & 0xFFFFFFu;
            StoreWord(to, a | (b << 24));
            StoreWord(to + 4, (b >> 8) | (c << 16));
            StoreWord(to + 8, (c >> 16) | (d << 8));
        }
        // Three bytes are copied for each pixel that is left, dropping the fourth.
        for (; i < pixels; ++i, from += 4, to += 3)
            std::memcpy(to, from, 3);
    }
    return true;
}

}  // namespace desktop::detail
