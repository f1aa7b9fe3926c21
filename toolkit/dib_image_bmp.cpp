/*
 * Writes the image as a BMP file: a 14-byte file header, then the DIB block exactly as it lies in
 * memory. The file size is GetSize() + 14. The pixel offset is 14 + info header + palette, so an
 * 8-bit image with 256 entries puts its rows at 14 + 40 + 1024 = 1078.
 */
#include "toolkit/dib_image_bmp.h"

#include <bit>

#include "toolkit/dib_file.h"

namespace {

static_assert(std::endian::native == std::endian::little,
              "BMP files are little-endian and the block is written as it lies in memory");

#pragma pack(push, 2)
struct BmpFileHeader {
    win::WORD type;
    win::DWORD size;
    win::WORD reserved1;
    win::WORD reserved2;
    win::DWORD offset;
};
#pragma pack(pop)
static_assert(sizeof(BmpFileHeader) == 14);

constexpr win::WORD kBmpSignature = 0x4D42;  // "BM"

}  // namespace

bool DibImageBmp::Encode(DibFile* file) {
    // CheckEncode returning true means encoding must stop.
    if (CheckEncode(file)) return false;
    constexpr auto kFileHeaderSize = static_cast<win::DWORD>(sizeof(BmpFileHeader));
    constexpr auto kInfoHeaderSize = static_cast<win::DWORD>(sizeof(win::BITMAPINFOHEADER));
    const BmpFileHeader fileHeader{kBmpSignature, GetSize() + kFileHeaderSize, 0, 0,
                                   kFileHeaderSize + kInfoHeaderSize + GetPaletteSize()};
    // Refreshes the block's header so the bytes written match header_.
    StoreHeaderInBlock();
    if (file->Write(&fileHeader, sizeof(fileHeader), 1) != 1 ||
        file->Write(Block(), GetSize(), 1) != 1) {
        SetLastError("Encode: write failed");
        return false;
    }
    return true;
}
