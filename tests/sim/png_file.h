// PNG files read back as top-down COLORREF pixels, with libpng's simplified interface.
#pragma once

#include <png.h>

#include <optional>
#include <string>
#include <vector>

#include "sim/image.h"

// Nothing when the file is missing or not a whole PNG.
inline std::optional<sim::Image> ReadPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return std::nullopt;
    sim::Image read{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    for (std::size_t i = 0; i + 2 < bytes.size(); i += 3)
        read.pixels.push_back(win::RGB(bytes[i], bytes[i + 1], bytes[i + 2]));
    return read;
}
