#include "resources/template_art.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace resources {
namespace {

using win::COLORREF;
using win::RGB;

// Every template pixel sits on a corner of the colour cube, so that no pixel of a template
// searched at tolerance 35 (or 105) can match a mid-tone pixel of a picture or a panel, and two
// templates match each other only where their patterns coincide. White is left out so that
// nothing of ours looks like the near-white text of the object list.
constexpr std::array<COLORREF, 7> kFullPalette = {
    RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(0, 0, 255), RGB(255, 255, 0),
    RGB(0, 255, 255), RGB(255, 0, 255), RGB(0, 0, 0),
};
// The reader crosses out marker matches in pure green; marker colours stay far from it.
constexpr std::array<COLORREF, 4> kMarkerPalette = {
    RGB(255, 0, 0),
    RGB(0, 0, 255),
    RGB(255, 0, 255),
    RGB(0, 0, 0),
};

const std::vector<TemplateInfo> kTemplates = {
    {988, 23, 23}, {998, 7, 23},  {997, 6, 25},  {996, 7, 25},  {231, 17, 17}, {994, 23, 23},
    {215, 20, 18}, {198, 17, 17}, {192, 15, 15}, {189, 17, 17}, {186, 15, 15}, {183, 21, 21},
    {180, 11, 11}, {250, 11, 11}, {252, 11, 11}, {179, 11, 13}, {176, 11, 11}, {157, 9, 9},
    {224, 9, 9},   {225, 9, 9},   {171, 10, 20}, {173, 12, 27}, {174, 12, 27}, {197, 16, 25},
    {172, 39, 15}, {175, 39, 15}, {995, 33, 28}, {232, 26, 8},  {233, 26, 8},  {229, 33, 16},
    {230, 33, 16}, {227, 34, 16}, {228, 34, 16}, {221, 32, 14}, {222, 32, 14}, {251, 32, 21},
    {246, 29, 20}, {247, 29, 20}, {244, 20, 22}, {245, 20, 22}, {248, 29, 21}, {249, 29, 21},
    {219, 21, 18}, {220, 21, 18}, {216, 11, 7},  {217, 11, 7},  {199, 17, 11}, {200, 17, 11},
    {195, 16, 23}, {196, 16, 23}, {193, 9, 12},  {194, 9, 12},  {190, 15, 9},  {191, 15, 9},
    {187, 14, 11}, {188, 14, 11}, {184, 10, 15}, {185, 10, 15}, {234, 22, 22}, {241, 16, 17},
    {242, 24, 17}, {177, 55, 5},  {178, 13, 24}, {223, 6, 11},  {243, 6, 11},  {253, 5, 11},
    {254, 3, 17},  {226, 46, 1},  {235, 7, 7},   {236, 6, 6},   {237, 5, 5},   {238, 4, 4},
    {239, 3, 3},
};

// Hover faces are the normal face with its colours turned one step around the cube, so every
// coloured pixel changes and the two faces never match each other.
const std::array<std::pair<int, int>, 17> kHoverFaces = {{
    {175, 172},
    {230, 229},
    {228, 227},
    {222, 221},
    {247, 246},
    {245, 244},
    {249, 248},
    {220, 219},
    {217, 216},
    {200, 199},
    {196, 195},
    {194, 193},
    {191, 190},
    {188, 187},
    {185, 184},
    {174, 173},
    {233, 232},
}};

bool IsMarker(int id) {
    return id == 177 || id == 178 || id == 223 || id == 243 || id == 253 || id == 254;
}

std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// A channel that holds both 0 and 255 keeps a flat patch from ever matching the template.
bool HasFullSwingChannel(const std::vector<COLORREF>& pixels) {
    for (int shift = 0; shift < 24; shift += 8) {
        bool low = false;
        bool high = false;
        for (COLORREF c : pixels) {
            const int v = static_cast<int>((c >> shift) & 0xFF);
            low = low || v == 0;
            high = high || v == 255;
        }
        if (low && high) return true;
    }
    return false;
}

// A framed pattern mirrored about the vertical axis: it reads as a small emblem.
std::vector<COLORREF> Emblem(int id, int width, int height) {
    const COLORREF* palette = IsMarker(id) ? kMarkerPalette.data() : kFullPalette.data();
    const std::uint64_t size = IsMarker(id) ? kMarkerPalette.size() : kFullPalette.size();
    const bool framed = width >= 5 && height >= 5;
    std::vector<COLORREF> pixels(static_cast<size_t>(width) * height);
    for (std::uint64_t attempt = 0;; ++attempt) {
        const std::uint64_t seed = Mix((static_cast<std::uint64_t>(id) << 20) ^ attempt);
        const COLORREF frame = palette[seed % size];
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
                const int column = std::min(x, width - 1 - x);
                const std::uint64_t cell = Mix(seed ^ (static_cast<std::uint64_t>(y) << 32) ^
                                               static_cast<std::uint64_t>(column));
                pixels[static_cast<size_t>(y) * width + x] =
                    framed && edge ? frame : palette[cell % size];
            }
        }
        if (HasFullSwingChannel(pixels)) return pixels;
    }
}

COLORREF TurnColour(COLORREF c) {
    return RGB(win::GetBValue(c), win::GetRValue(c), win::GetGValue(c));
}

void Fill(desktop::BitmapPixels& out, int width, int height, COLORREF colour) {
    out.width = width;
    out.height = height;
    out.pixels.assign(static_cast<size_t>(width) * height, colour);
}

}  // namespace

const std::vector<TemplateInfo>& TemplateTable() {
    return kTemplates;
}

std::optional<TemplateInfo> FindTemplate(int id) {
    for (const TemplateInfo& info : kTemplates) {
        if (info.id == id) return info;
    }
    return std::nullopt;
}

bool DrawTemplate(int id, desktop::BitmapPixels& out) {
    const std::optional<TemplateInfo> info = FindTemplate(id);
    if (!info) return false;
    if (id == 226) {
        Fill(out, info->width, info->height, RGB(0xFE, 0xFE, 0xFE));
        return true;
    }
    if (id >= 235 && id <= 239) {
        Fill(out, info->width, info->height, RGB(255, 255, 255));
        return true;
    }
    for (const auto& [hover, normal] : kHoverFaces) {
        if (hover != id) continue;
        DrawTemplate(normal, out);
        std::transform(out.pixels.begin(), out.pixels.end(), out.pixels.begin(), TurnColour);
        return true;
    }
    out.width = info->width;
    out.height = info->height;
    out.pixels = Emblem(id, info->width, info->height);
    return true;
}

}  // namespace resources
