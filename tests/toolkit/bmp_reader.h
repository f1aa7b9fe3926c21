// A small reader of uncompressed BMP files, written from the file format alone, so that tests
// check the encoder against something other than itself.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

// Holds the header fields as stored, the decoded pixels, and where decoding stopped, so tests can
// compare each field with what the encoder should have written.
struct DecodedBmp {
    std::uint32_t fileSize = 0;
    std::uint32_t pixelOffset = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t imageSize = 0;
    std::int32_t xPelsPerMeter = 0;
    std::int32_t yPelsPerMeter = 0;
    std::uint32_t colorsUsed = 0;
    // Top-down COLORREF values (0x00BBGGRR), palette resolved.
    std::vector<std::uint32_t> pixels;
    // Offset just past the last pixel row; it equals the file size only when nothing trails the
    // pixels.
    std::size_t bytesRead = 0;

    // Pixels are kept row by row from the top, so for width 7, At(2, 1) reads index 1 * 7 + 2 = 9;
    // x must be below width and yFromTop below height.
    std::uint32_t At(int x, int yFromTop) const {
        return pixels[static_cast<std::size_t>(yFromTop) * width + x];
    }
};

// A path that cannot be opened yields an empty vector, which DecodeBmp then refuses as shorter
// than 54 bytes.
inline std::vector<unsigned char> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::optional<DecodedBmp> DecodeBmp(const std::vector<unsigned char>& bytes) {
    // Little-endian reads at a byte offset, the order every BMP header field uses; the caller
    // keeps the last byte read inside bytes.
    auto u16 = [&](std::size_t at) -> std::uint32_t { return bytes[at] | (bytes[at + 1] << 8); };
    auto u32 = [&](std::size_t at) -> std::uint32_t {
        return u16(at) | (static_cast<std::uint32_t>(u16(at + 2)) << 16);
    };
    // 54 bytes cover the 14-byte file header and the 40-byte info header; any other info-header
    // size at offset 14 is refused.
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M' || u32(14) != 40) return {};
    DecodedBmp bmp;
    bmp.fileSize = u32(2);
    bmp.pixelOffset = u32(10);
    bmp.width = static_cast<std::int32_t>(u32(18));
    bmp.height = static_cast<std::int32_t>(u32(22));
    bmp.bitCount = static_cast<std::uint16_t>(u16(28));
    // Only one plane, compression 0 (uncompressed) and positive dimensions are accepted, so a
    // top-down file with a negative height is refused.
    if (u16(26) != 1 || u32(30) != 0 || bmp.width <= 0 || bmp.height <= 0) return {};
    bmp.imageSize = u32(34);
    bmp.xPelsPerMeter = static_cast<std::int32_t>(u32(38));
    bmp.yPelsPerMeter = static_cast<std::int32_t>(u32(42));
    bmp.colorsUsed = u32(46);

    // Rows are padded to a multiple of 4 bytes: width 13 at 1 bit gives (13 + 31) / 32 * 4 = 4
    // bytes; width 7 at 24 bits needs 21 bytes, rounded up to 24.
    const std::size_t stride = (static_cast<std::size_t>(bmp.width) * bmp.bitCount + 31) / 32 * 4;
    // Every row must lie inside the buffer before any pixel is read, so the loop below cannot run
    // past the end.
    if (bmp.pixelOffset + stride * bmp.height > bytes.size()) return {};
    // Palette entries follow the 54 header bytes, 4 bytes each in blue, green, red, reserved
    // order, and are rearranged so red is the low byte.
    auto paletteColor = [&](std::uint32_t index) {
        const std::size_t at = 54 + index * 4;
        return static_cast<std::uint32_t>(bytes[at + 2] | (bytes[at + 1] << 8) | (bytes[at] << 16));
    };
    bmp.pixels.resize(static_cast<std::size_t>(bmp.width) * bmp.height);
    for (int row = 0; row < bmp.height; ++row) {
        const std::size_t start = bmp.pixelOffset + stride * row;
        // Rows are stored bottom-up: with height 3, stored row 0 lands at yFromTop 2.
        const int yFromTop = bmp.height - 1 - row;
        for (int x = 0; x < bmp.width; ++x) {
            std::uint32_t value = 0;
            switch (bmp.bitCount) {
                case 24: {
                    const std::size_t at = start + x * 3;
                    value = bytes[at + 2] | (bytes[at + 1] << 8) | (bytes[at] << 16);
                    break;
                }
                case 8:
                    value = paletteColor(bytes[start + x]);
                    break;
                case 4:
                    // The even pixel of a byte sits in the high nibble: x 4 reads the high half of
                    // byte 2, and x 5 reads its low half.
                    value = paletteColor((bytes[start + x / 2] >> (x % 2 ? 0 : 4)) & 0xF);
                    break;
                case 1:
                    // Most significant bit first: x 9 is bit 7 - 1 = 6 of byte 1.
                    value = paletteColor((bytes[start + x / 8] >> (7 - x % 8)) & 1);
                    break;
                // Any other bit count, such as 16 or 32, fails the whole decode.
                default:
                    return {};
            }
            bmp.pixels[static_cast<std::size_t>(yFromTop) * bmp.width + x] = value;
        }
    }
    bmp.bytesRead = bmp.pixelOffset + stride * bmp.height;
    return bmp;
}
