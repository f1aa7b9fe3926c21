#include "gdi/font_engine.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <strings.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>

namespace desktop::detail {

namespace {

// Windows faces that the system will not have: their text is drawn with its sans-serif font.
constexpr const char* kSansFaces[] = {"", "Arial", "Tahoma", "Segoe UI", "System"};
// The faces of dialog templates, whose units are laid out for a narrow bitmap font: the generic
// sans, and even Arial's metrics, overrun the tightest labels, so a narrow family stands in for
// them (fontconfig falls back on the generic sans where it is missing).
constexpr const char* kDialogFaces[] = {"MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2",
                                        "Microsoft Sans Serif"};
constexpr const char* kDialogFamily = "Liberation Sans Narrow";
// The cell height of a font asked for with height 0.
constexpr int kDefaultCellHeight = 16;

struct Engine {
    std::mutex mutex;
    FT_Library library = nullptr;
    bool fontconfig = false;
    std::map<std::tuple<std::string, bool, bool>, FT_Face> faces;
    std::map<std::tuple<std::string, bool, bool, long, long>, std::unique_ptr<SizedFont>> sized;
    std::map<FT_Face, std::pair<long, long>> currentSize;
};

Engine& TheEngine() {
    static Engine* engine = [] {
        auto* e = new Engine;  // lives with the process: glyphs are handed out by reference
        if (FT_Init_FreeType(&e->library) != 0) e->library = nullptr;
        e->fontconfig = FcInit() == FcTrue;
        // Fontconfig keeps its configuration until told to let go of it.
        if (e->fontconfig) std::atexit(FcFini);
        return e;
    }();
    return *engine;
}

std::string FamilyFor(const char* faceName) {
    for (const char* dialog : kDialogFaces)
        if (strcasecmp(faceName, dialog) == 0) return kDialogFamily;
    for (const char* sans : kSansFaces)
        if (strcasecmp(faceName, sans) == 0) return "sans-serif";
    return faceName;
}

// The face fontconfig chooses for a family, weight and slant; null when there is none.
FT_Face OpenFace(Engine& engine, const std::string& family, bool bold, bool italic) {
    auto key = std::make_tuple(family, bold, italic);
    if (auto found = engine.faces.find(key); found != engine.faces.end()) return found->second;
    FT_Face face = nullptr;
    if (engine.library && engine.fontconfig) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcChar8* file = nullptr;
        int index = 0;
        if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            if (FT_New_Face(engine.library, reinterpret_cast<const char*>(file), index, &face) != 0)
                face = nullptr;
        }
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(pattern);
    }
    engine.faces.emplace(key, face);
    return face;
}

void UseSize(Engine& engine, FT_Face face, long x64, long y64) {
    auto& current = engine.currentSize[face];
    if (current == std::make_pair(x64, y64)) return;
    FT_Set_Char_Size(face, x64, y64, 72, 72);  // at 72 dpi a point is a pixel
    current = {x64, y64};
}

int CeilPixels(long value64) {
    return static_cast<int>((value64 + 63) >> 6);
}

}  // namespace

const SizedFont* SizedFontFor(const win::LOGFONTA& font) {
    Engine& engine = TheEngine();
    std::lock_guard lock(engine.mutex);
    char faceName[win::LF_FACESIZE + 1] = {};
    for (int i = 0; i < win::LF_FACESIZE && font.lfFaceName[i]; ++i)
        faceName[i] = font.lfFaceName[i];
    std::string family = FamilyFor(faceName);
    bool bold = font.lfWeight >= 600;
    bool italic = font.lfItalic != 0;
    FT_Face face = OpenFace(engine, family, bold, italic);
    if (!face && family != "sans-serif") face = OpenFace(engine, "sans-serif", bold, italic);
    if (!face) return nullptr;

    const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    double unitsPerEm = face->units_per_EM > 0 ? face->units_per_EM : 2048;
    double cellUnits = os2 && os2->usWinAscent + os2->usWinDescent > 0
                           ? os2->usWinAscent + os2->usWinDescent
                           : face->ascender - face->descender;
    if (cellUnits <= 0) cellUnits = unitsPerEm;
    double averageUnits = os2 && os2->xAvgCharWidth > 0 ? os2->xAvgCharWidth : unitsPerEm / 2;
    // Sizes beyond any screen are cut down rather than rendered.
    long height = std::clamp<long>(font.lfHeight, -2048, 2048);
    long width = std::clamp<long>(font.lfWidth, 0, 2048);
    if (height == 0) height = kDefaultCellHeight;
    double emY = height < 0 ? -height : height * unitsPerEm / cellUnits;
    double emX = width > 0 ? width * unitsPerEm / averageUnits : emY;
    long y64 = std::max(64L, std::lround(emY * 64));
    long x64 = std::max(64L, std::lround(emX * 64));

    auto key = std::make_tuple(family, bold, italic, x64, y64);
    auto& slot = engine.sized[key];
    if (slot) return slot.get();
    UseSize(engine, face, x64, y64);
    auto sized = std::make_unique<SizedFont>();
    sized->face_ = face;
    sized->xPixelsPer64 = x64;
    sized->yPixelsPer64 = y64;
    sized->ascent = CeilPixels(face->size->metrics.ascender);
    sized->descent = CeilPixels(-face->size->metrics.descender);
    sized->averageWidth = static_cast<int>(std::lround(averageUnits * x64 / 64.0 / unitsPerEm));
    sized->maxWidth = CeilPixels(face->size->metrics.max_advance);
    slot = std::move(sized);
    return slot.get();
}

const Glyph& SizedFont::GlyphOf(unsigned char character) const {
    Engine& engine = TheEngine();
    std::lock_guard lock(engine.mutex);
    auto found = glyphs_.find(character);
    if (found != glyphs_.end()) return found->second;
    Glyph& glyph = glyphs_[character];
    auto face = static_cast<FT_Face>(face_);
    if (character < 0x20 || FT_Get_Char_Index(face, character) == 0) return glyph;
    UseSize(engine, face, xPixelsPer64, yPixelsPer64);
    // Outlines only: a face's embedded strikes come packed a bit or four bytes a pixel, which
    // rendering leaves as they are.
    if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP) != 0) return glyph;
    FT_GlyphSlot slot = face->glyph;
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.pitch < static_cast<int>(bitmap.width))
        return glyph;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
    for (int y = 0; y < glyph.height; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < glyph.width; ++x)
            glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x] =
                bitmap.num_grays == 256
                    ? row[x]
                    : static_cast<std::uint8_t>(row[x] * 255 / std::max(1, bitmap.num_grays - 1));
    }
    return glyph;
}

int SizedFont::TextWidth(const char* text, std::size_t count) const {
    int width = 0;
    for (std::size_t i = 0; i < count; ++i)
        width += GlyphOf(static_cast<unsigned char>(text[i])).advance;
    return width;
}

}  // namespace desktop::detail
