/*
 * Saves a width x height grid of top-down COLORREF pixels as an 8-bit RGB PNG. WritePng checks the
 * size, encodes into path + ".tmp" through libpng, checks the flush and the close, and only then
 * renames the file onto path. On any failure the temporary file is removed and false is returned.
 */
#include "sim/png_writer.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "toolkit/file_open.h"

namespace sim {

namespace {

// libpng reports errors by longjmp; everything it touches is plain data owned outside it.
bool Encode(std::FILE* file, int width, int height, const std::vector<win::COLORREF>& pixels) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
    // Any libpng error after this point longjmps back here, with setjmp returning nonzero. Both
    // structs are then freed and false is returned.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixels are row-major from the top. Each is split into R, G and B bytes of one row
            // buffer, which is reused for every row.
            win::COLORREF color = pixels[static_cast<std::size_t>(y) * width + x];
            row[static_cast<std::size_t>(x) * 3 + 0] = win::GetRValue(color);
            row[static_cast<std::size_t>(x) * 3 + 1] = win::GetGValue(color);
            row[static_cast<std::size_t>(x) * 3 + 2] = win::GetBValue(color);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool WritePng(const std::string& path, int width, int height,
              const std::vector<win::COLORREF>& pixels) {
    // Rejects an empty size, or a pixel count that does not equal width * height.
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return false;
    const std::string temporary = path + ".tmp";
    bool written;
    {
        OpenFile file = OpenPlainFile(temporary, true);
        if (!file) return false;
        // The flush result is checked so that a failed buffered write counts as a failure.
        written = Encode(file.get(), width, height, pixels) && std::fflush(file.get()) == 0;
        // The close is checked as well, and it runs even when encoding failed.
        written = std::fclose(file.release()) == 0 && written;
    }
    std::error_code error;
    // The error_code overload reports a failed rename instead of throwing.
    if (written) std::filesystem::rename(temporary, path, error);
    if (!written || error) {
        // Removes the partial or unrenamed file. Any error from this removal is ignored.
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace sim
