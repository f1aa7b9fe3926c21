// Reading and writing one pixel of a packed row in any of the bitmap formats (1, 4, 8 bits with a
// palette; 24 and 32 bits as blue, green, red).
#pragma once

#include <cstdint>
#include <span>

#include "win/gdi.h"

namespace desktop::detail {

// Larger pictures are refused rather than attempted: 256 MB of pixels is far beyond any screen.
constexpr std::int64_t kMaxPixelBytes = std::int64_t{1} << 28;

bool IsSupportedBitCount(int bitsPerPixel);
// Bytes per row of a device-independent bitmap (4-byte aligned) and of a device bitmap (2-byte).
std::int64_t DibStride(std::int64_t width, int bitsPerPixel);
std::int64_t DdbStride(std::int64_t width, int bitsPerPixel);

win::COLORREF QuadToColor(const win::RGBQUAD& quad);
win::RGBQUAD ColorToQuad(win::COLORREF color);

std::uint32_t ReadIndex(const win::BYTE* row, int bitsPerPixel, int x);
void WriteIndex(win::BYTE* row, int bitsPerPixel, int x, std::uint32_t index);
int NearestIndex(std::span<const win::RGBQUAD> palette, win::COLORREF color);

// Palette formats read through the palette (an index past its end reads black) and write the
// nearest palette entry.
win::COLORREF ReadColor(const win::BYTE* row, int bitsPerPixel, int x,
                        std::span<const win::RGBQUAD> palette);
void WriteColor(win::BYTE* row, int bitsPerPixel, int x, win::COLORREF color,
                std::span<const win::RGBQUAD> palette);

// A run of count pixels from column x0 of a packed row.
void ReadRun(const win::BYTE* row, int bitsPerPixel, int x0, int count,
             std::span<const win::RGBQUAD> palette, win::COLORREF* out);
void WriteRun(win::BYTE* row, int bitsPerPixel, int x0, int count, const win::COLORREF* colors,
              std::span<const win::RGBQUAD> palette);

// Copies count pixels between rows of the true-colour formats (24 and 32 bits) without a detour
// through COLORREF; the fourth byte of a 32-bit pixel is written as 0. False, and nothing copied,
// for any other pair of formats.
bool CopyTrueColourRun(const win::BYTE* from, int fromBits, win::BYTE* to, int toBits, int count);

}  // namespace desktop::detail
