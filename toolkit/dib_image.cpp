/*
 * Keeps an image as one packed DIB block: header, then palette, then padded rows. Allocate
 * (reached through Create or CreateFromHBITMAP) sizes the block from width, height and the rounded
 * bit depth, fills header_ and copies it into the block. After that, GetBits and pixels_ point
 * into the rows. Pixel reads and writes go through pixels_ and effWidth_, and indexed images go
 * through the palette as well. Alpha and selection are separate one-byte-per-pixel arrays of width
 * × height. CopyInfo makes a ghost that shares all these pointers; ghostOf_ then makes Destroy,
 * AlphaCreate, AlphaDelete and SelectionDelete refuse, so only the owner ever frees them.
 */
#include "toolkit/dib_image.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>

namespace {

// Offset of the palette in the block, and of the rows when there is no palette.
constexpr win::DWORD kHeaderSize = sizeof(win::BITMAPINFOHEADER);

// Depths the block supports: 0 becomes 1, 2 and 3 become 4, 5 to 8 become 8, and anything above 8
// (16 and 32 included) is stored as 24-bit.
win::DWORD RoundBitCount(win::DWORD bitCount) {
    if (bitCount <= 1) return 1;
    if (bitCount <= 4) return 4;
    if (bitCount <= 8) return 8;
    return 24;
}

// Rounds dpi × 10000 / 254 to the nearest whole number: 96 dpi gives 3779.53 + 0.5, floored to
// 3780 pixels per metre.
int PixelsPerMetre(int dpi) {
    return static_cast<int>(std::floor(dpi * 10000.0 / 254 + 0.5));
}

}  // namespace

win::RGBQUAD RgbToRgbQuad(win::COLORREF color) {
    return {win::GetBValue(color), win::GetGValue(color), win::GetRValue(color), 0};
}

bool SameQuad(win::RGBQUAD a, win::RGBQUAD b) {
    return a.rgbBlue == b.rgbBlue && a.rgbGreen == b.rgbGreen && a.rgbRed == b.rgbRed &&
           a.rgbReserved == b.rgbReserved;
}

DibImage::DibImage(win::DWORD imageType) {
    Init(imageType);
}

DibImage::~DibImage() {
    Destroy();
}

// Sets every field to its empty state without freeing anything, so it only suits an object that
// owns nothing yet. The DPI setters also fill the header's pixels-per-metre fields.
void DibImage::Init(win::DWORD imageType) {
    dib_ = nullptr;
    header_ = {};
    effWidth_ = 0;
    pixels_ = nullptr;
    ghostOf_ = nullptr;
    imageType_ = imageType;
    lastError_.clear();
    progress_ = 0;
    escape_ = 0;
    // -1 means no transparent palette index; GetPixelColor, GetTransColor and IsTransparent branch
    // on it.
    backgroundIndex_ = -1;
    backgroundColor_ = {};
    selectionBox_ = {};
    alphaMax_ = 255;
    nearestColor_ = {};
    nearestIndex_ = 0;
    // The one-entry cache of GetNearestIndex starts empty.
    nearestValid_ = false;
    selection_ = nullptr;
    alpha_ = nullptr;
    SetXDPI(96);
    SetYDPI(96);
}

bool DibImage::Destroy() {
    // A ghost made by CopyInfo frees nothing and keeps its size, so the owner's buffers stay
    // valid; Allocate and CreateFromHBITMAP stop on false.
    if (ghostOf_) return false;
    delete[] selection_;
    delete[] alpha_;
    delete[] dib_;
    selection_ = nullptr;
    alpha_ = nullptr;
    dib_ = nullptr;
    pixels_ = nullptr;
    // No block means no pixels: the size must not outlive it.
    header_.biWidth = 0;
    header_.biHeight = 0;
    header_.biBitCount = 0;
    header_.biSizeImage = 0;
    header_.biClrUsed = 0;
    effWidth_ = 0;
    nearestValid_ = false;
    return true;
}

void* DibImage::Create(int width, int height, win::DWORD bitCount, win::DWORD imageType) {
    return Allocate(width, height, bitCount, imageType, true);
}

void* DibImage::Allocate(int width, int height, win::DWORD bitCount, win::DWORD imageType,
                         bool clearRows) {
    // Fails for a ghost, so a ghost can never be given a block of its own.
    if (!Destroy()) return nullptr;
    if (width <= 0 || height <= 0) {
        lastError_ = "DibImage::Create : width and height must be greater than zero";
        return nullptr;
    }
    if (width > kMaxSide || height > kMaxSide) {
        lastError_ = "DibImage::Create can't allocate memory";
        return nullptr;
    }
    const win::DWORD bits = RoundBitCount(bitCount);
    // colours is the number of palette entries: 2, 16 or 256, and 0 for 24-bit, which has no
    // palette.
    const win::DWORD colours = bits == 24 ? 0 : (1u << bits);
    // Bounded above by the side limit, so every size fits 32 bits.
    const std::uint64_t effWidth = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    // Each row is padded to a multiple of 4 bytes: width 10 at 24 bits is 240 bits, (240 + 31) /
    // 32 = 8 words, so 32 bytes; at 1 bit the same row is 4 bytes. The block is the header, then 4
    // bytes per palette entry, then the rows.
    const std::uint64_t imageSize = effWidth * static_cast<std::uint64_t>(height);
    const std::uint64_t blockSize = kHeaderSize + colours * 4 + imageSize;

    auto* block = new (std::nothrow) win::BYTE[blockSize];
    if (!block) {
        lastError_ = "DibImage::Create can't allocate memory";
        return nullptr;
    }
    // With clearRows false only the header and palette are zeroed, and the caller must then write
    // every row byte, padding included.
    std::memset(block, 0, clearRows ? blockSize : blockSize - imageSize);
    header_.biSize = kHeaderSize;
    header_.biWidth = width;
    header_.biHeight = height;
    header_.biPlanes = 1;
    header_.biBitCount = static_cast<win::WORD>(bits);
    header_.biCompression = win::BI_RGB;
    header_.biSizeImage = static_cast<win::DWORD>(imageSize);
    header_.biClrUsed = colours;
    header_.biClrImportant = 0;
    effWidth_ = static_cast<win::DWORD>(effWidth);
    imageType_ = imageType;
    dib_ = block;
    // The platform calls read the header from the block, not from header_.
    StoreHeaderInBlock();
    // pixels_ caches row 0, the bottom row, which every pixel address is counted from.
    pixels_ = GetBits(0);
    return dib_;
}

void DibImage::CopyInfo(const DibImage* other) {
    // Becoming its own ghost would free the pixels it is about to share.
    if (!other || other == this) return;
    // Frees this object's own buffers first. The error text is not copied, and ghostOf_ is set
    // last to mark every shared pointer as not owned.
    Destroy();
    dib_ = other->dib_;
    header_ = other->header_;
    effWidth_ = other->effWidth_;
    pixels_ = other->pixels_;
    imageType_ = other->imageType_;
    progress_ = other->progress_;
    escape_ = other->escape_;
    backgroundIndex_ = other->backgroundIndex_;
    backgroundColor_ = other->backgroundColor_;
    xDpi_ = other->xDpi_;
    yDpi_ = other->yDpi_;
    selectionBox_ = other->selectionBox_;
    alphaMax_ = other->alphaMax_;
    nearestColor_ = other->nearestColor_;
    nearestIndex_ = other->nearestIndex_;
    nearestValid_ = other->nearestValid_;
    selection_ = other->selection_;
    alpha_ = other->alpha_;
    ghostOf_ = other;
}

void DibImage::StoreHeaderInBlock() {
    if (dib_) std::memcpy(dib_, &header_, kHeaderSize);
}

win::BYTE* DibImage::GetBits(win::DWORD row) const {
    if (!dib_) return nullptr;
    win::BYTE* first = dib_ + kHeaderSize + GetPaletteSize();
    if (row == 0) return first;
    // Any row at or past the height yields null, so callers must check the result.
    if (row < static_cast<win::DWORD>(header_.biHeight)) return first + row * effWidth_;
    return nullptr;
}

win::DWORD DibImage::GetSize() const {
    // The same sum Allocate sized the block with: header, palette and rows.
    return header_.biSize + GetPaletteSize() + header_.biSizeImage;
}

bool DibImage::IsInside(int x, int y) const {
    return x >= 0 && y >= 0 && x < header_.biWidth && y < header_.biHeight;
}

win::RGBQUAD* DibImage::GetPalette() const {
    if (!dib_ || header_.biClrUsed == 0) return nullptr;
    return reinterpret_cast<win::RGBQUAD*>(dib_ + kHeaderSize);
}

win::RGBQUAD DibImage::GetPaletteColor(int index) const {
    const win::RGBQUAD* palette = GetPalette();
    // An index out of range, or no palette, gives the all-zero colour.
    if (!palette || index < 0 || static_cast<win::DWORD>(index) >= header_.biClrUsed) return {};
    return palette[index];
}

void DibImage::SetXDPI(int dpi) {
    // Zero or a negative dpi falls back to 96.
    if (dpi < 1) dpi = 96;
    xDpi_ = dpi;
    header_.biXPelsPerMeter = PixelsPerMetre(dpi);
}

void DibImage::SetYDPI(int dpi) {
    if (dpi < 1) dpi = 96;
    yDpi_ = dpi;
    header_.biYPelsPerMeter = PixelsPerMetre(dpi);
}

win::BYTE* DibImage::PixelAddress24(int x, int y) const {
    // There is no bounds check, so callers test IsInside first. Each pixel is three bytes in blue,
    // green, red order.
    return pixels_ + static_cast<std::size_t>(y) * effWidth_ + static_cast<std::size_t>(x) * 3;
}

win::RGBQUAD DibImage::GetPixelColor(int x, int y, bool withAlpha) const {
    if (!dib_ || !IsInside(x, y)) {
        // Outside the image with no transparent index, the answer is the colour of pixel (0,0)
        // with its alpha, or backgroundColor_ when there is no block at all.
        if (backgroundIndex_ == -1) return dib_ ? GetPixelColor(0, 0, true) : backgroundColor_;
        if (header_.biBitCount < 24) return GetPaletteColor(backgroundIndex_);
        return backgroundColor_;
    }
    win::RGBQUAD color;
    if (IsIndexed()) {
        color = GetPaletteColor(GetPixelIndex(x, y));
    } else {
        const win::BYTE* p = PixelAddress24(x, y);
        // 24-bit pixels carry no alpha of their own. The reserved byte comes from backgroundColor_
        // unless the alpha plane overrides it below.
        color = {p[0], p[1], p[2], backgroundColor_.rgbReserved};
    }
    if (withAlpha && alpha_) color.rgbReserved = AlphaGet(x, y);
    return color;
}

void DibImage::SetPixelColorQuad(int x, int y, win::RGBQUAD color, bool setAlpha) {
    if (!dib_ || !IsInside(x, y)) return;
    // Indexed images store the palette entry nearest the colour; setAlpha and the colour's
    // reserved byte are ignored for them.
    if (IsIndexed()) {
        SetPixelIndex(x, y, GetNearestIndex(color));
        return;
    }
    win::BYTE* p = PixelAddress24(x, y);
    p[0] = color.rgbBlue;
    p[1] = color.rgbGreen;
    p[2] = color.rgbRed;
    if (setAlpha) AlphaSet(x, y, color.rgbReserved);
}

void DibImage::SetPixelColor(int x, int y, win::COLORREF color) {
    SetPixelColorQuad(x, y, RgbToRgbQuad(color), false);
}

win::BYTE DibImage::GetPixelIndex(int x, int y) const {
    if (!dib_ || !IsIndexed()) return 0;
    if (!IsInside(x, y)) {
        // Outside the image the answer is the transparent index, or else the first byte of the
        // bottom row, which at 4 and 1 bit holds more than one pixel.
        return backgroundIndex_ != -1 ? static_cast<win::BYTE>(backgroundIndex_) : pixels_[0];
    }
    const win::BYTE* row = pixels_ + static_cast<std::size_t>(y) * effWidth_;
    // At 4 bits even x is the high nibble, so x = 3 reads the low nibble of row[1]. At 1 bit, x =
    // 0 is bit 7 of row[0].
    switch (header_.biBitCount) {
        case 8:
            return row[x];
        case 4:
            return (row[x / 2] >> (4 * (1 - x % 2))) & 0x0F;
        case 1:
            return (row[x / 8] >> (7 - x % 8)) & 0x01;
        default:
            return 0;
    }
}

void DibImage::SetPixelIndex(int x, int y, win::BYTE index) {
    if (!dib_ || !IsIndexed() || !IsInside(x, y)) return;
    win::BYTE* row = pixels_ + static_cast<std::size_t>(y) * effWidth_;
    switch (header_.biBitCount) {
        case 8:
            row[x] = index;
            break;
        case 4: {
            // Clears the target nibble or bit and ORs in the new one, leaving its neighbours as
            // they were; index bits beyond the depth are dropped.
            const int shift = 4 * (1 - x % 2);
            row[x / 2] =
                static_cast<win::BYTE>((row[x / 2] & ~(0x0F << shift)) | ((index & 0x0F) << shift));
            break;
        }
        case 1: {
            const int shift = 7 - x % 8;
            row[x / 8] =
                static_cast<win::BYTE>((row[x / 8] & ~(0x01 << shift)) | ((index & 0x01) << shift));
            break;
        }
        default:
            break;
    }
}

win::BYTE DibImage::GetNearestIndex(win::RGBQUAD color) {
    const win::RGBQUAD* palette = GetPalette();
    if (!palette) return 0;
    // Repeating the last colour skips the search. The cache compares all four bytes, reserved
    // included.
    if (nearestValid_ && SameQuad(nearestColor_, color)) return nearestIndex_;
    nearestColor_ = color;
    nearestValid_ = true;

    // Searches only the important colours when that count is set, and never more entries than the
    // palette holds.
    win::DWORD count = header_.biClrImportant != 0 ? header_.biClrImportant : header_.biClrUsed;
    if (count > header_.biClrUsed) count = header_.biClrUsed;
    // The start value is above the largest possible distance, 3 × 255² = 195075, so the first
    // entry always becomes the best. Reserved bytes take no part in the distance.
    long best = 200000;
    win::BYTE bestIndex = 0;
    for (win::DWORD i = 0; i < count; ++i) {
        const long db = palette[i].rgbBlue - color.rgbBlue;
        const long dg = palette[i].rgbGreen - color.rgbGreen;
        const long dr = palette[i].rgbRed - color.rgbRed;
        const long distance = db * db + dg * dg + dr * dr;
        // An exact match stops the search; otherwise ties keep the lowest index.
        if (distance == 0) {
            bestIndex = static_cast<win::BYTE>(i);
            break;
        }
        if (distance < best) {
            best = distance;
            bestIndex = static_cast<win::BYTE>(i);
        }
    }
    nearestIndex_ = bestIndex;
    return bestIndex;
}

win::RGBQUAD DibImage::GetTransColor() const {
    if (header_.biBitCount < 24 && backgroundIndex_ != -1) {
        return GetPaletteColor(backgroundIndex_);
    }
    return backgroundColor_;
}

bool DibImage::IsTransparent(int x, int y) const {
    if (!dib_) return false;
    // A transparent index takes precedence over the alpha plane. With only an alpha plane, alpha 0
    // means transparent.
    if (backgroundIndex_ != -1) {
        if (IsIndexed()) return GetPixelIndex(x, y) == backgroundIndex_;
        // Read without alpha, the reserved byte is backgroundColor_'s own, so this compares blue,
        // green and red only.
        return SameQuad(GetPixelColor(x, y, false), backgroundColor_);
    }
    if (alpha_) return AlphaGet(x, y) == 0;
    return false;
}

void DibImage::AlphaCreate() {
    // Ghosts may not create a plane, so shared buffers never change under the owner.
    if (alpha_ || !dib_ || ghostOf_) return;
    // One byte per pixel, with row y starting at y × width, filled opaque at 255; if allocation
    // fails alpha_ stays null.
    const std::size_t size = static_cast<std::size_t>(header_.biWidth) * header_.biHeight;
    alpha_ = new (std::nothrow) win::BYTE[size];
    if (alpha_) std::memset(alpha_, 255, size);
}

void DibImage::AlphaDelete() {
    if (ghostOf_) return;
    delete[] alpha_;
    alpha_ = nullptr;
}

void DibImage::AlphaSet(int x, int y, win::BYTE alpha) {
    if (alpha_ && IsInside(x, y)) {
        alpha_[static_cast<std::size_t>(y) * header_.biWidth + x] = alpha;
    }
}

win::BYTE DibImage::AlphaGet(int x, int y) const {
    if (!alpha_ || !IsInside(x, y)) return 0;
    return alpha_[static_cast<std::size_t>(y) * header_.biWidth + x];
}

void DibImage::SelectionDelete() {
    if (ghostOf_) return;
    delete[] selection_;
    selection_ = nullptr;
    selectionBox_ = {header_.biWidth, 0, 0, header_.biHeight};
}

bool DibImage::SelectionIsInside(int x, int y) const {
    if (!IsInside(x, y)) return false;
    // Without a mask, every pixel inside the image is selected.
    if (!selection_) return true;
    return selection_[static_cast<std::size_t>(y) * header_.biWidth + x] != 0;
}
