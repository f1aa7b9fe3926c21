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
#include <string_view>
#include <tuple>

namespace desktop::detail {

namespace {

// The faces of Windows that have a free twin with the same metrics, and the faces that have
// none, which are drawn with the generic family. Any other name goes to fontconfig as it is.
struct FaceMapping {
    const char* names[4];  // unused places stay null
    const char* drawn;     // the family whose glyphs are drawn
    const char* metrics;   // the family whose sizes stand for the face's on the platform
};
constexpr const char* kGenericSans = "sans-serif";
const FaceMapping kFaceMappings[] = {
    {{"Arial", "Helvetica", "Helv"}, "Liberation Sans", "Liberation Sans"},
    {{"Times New Roman", "Times", "Tms Rmn"}, "Liberation Serif", "Liberation Serif"},
    {{"Courier New", "Courier"}, "Liberation Mono", "Liberation Mono"},
    // The dialogs' bitmap face has no twin. Its cell and mean width, and so its dialog units, are
    // Arial's (6 x 13 units at 8 points and 96 dots per inch), but its glyphs are narrower: the
    // labels of templates, sized for it, overrun in Arial's widths, so a narrow family draws them.
    {{"MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2", "Microsoft Sans Serif"},
     "Liberation Sans Narrow",
     "Liberation Sans"},
    {{"", "Tahoma", "Segoe UI", "System"}, kGenericSans, kGenericSans},
};

struct Families {
    std::string drawn;
    std::string metrics;
};

Families FamiliesFor(const char* faceName) {
    for (const FaceMapping& mapping : kFaceMappings)
        for (const char* name : mapping.names)
            if (name && strcasecmp(faceName, name) == 0) return {mapping.drawn, mapping.metrics};
    return {faceName, faceName};
}

// The cell height of a font asked for with height 0.
constexpr int kDefaultCellHeight = 16;

struct Engine {
    std::mutex mutex;
    FT_Library library = nullptr;
    bool fontconfig = false;
    std::map<std::tuple<std::string, bool, bool>, FT_Face> faces;
    std::map<std::tuple<std::string, std::string, bool, bool, long, long>,
             std::unique_ptr<SizedFont>>
        sized;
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

FT_Face OpenFaceOrGeneric(Engine& engine, const std::string& family, bool bold, bool italic) {
    FT_Face face = OpenFace(engine, family, bold, italic);
    if (!face && family != kGenericSans) face = OpenFace(engine, kGenericSans, bold, italic);
    return face;
}

// A face's sizes in its design units.
struct DesignSizes {
    double unitsPerEm = 2048;
    double cell = 2048;     // ascent and descent as the platform adds them
    double average = 1024;  // the mean character width
};

DesignSizes DesignSizesOf(FT_Face face) {
    DesignSizes sizes;
    const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (face->units_per_EM > 0) sizes.unitsPerEm = face->units_per_EM;
    sizes.cell = os2 && os2->usWinAscent + os2->usWinDescent > 0
                     ? os2->usWinAscent + os2->usWinDescent
                     : face->ascender - face->descender;
    if (sizes.cell <= 0) sizes.cell = sizes.unitsPerEm;
    sizes.average = os2 && os2->xAvgCharWidth > 0 ? os2->xAvgCharWidth : sizes.unitsPerEm / 2;
    return sizes;
}

std::string FaceNameOf(const win::LOGFONTA& font) {
    std::string name;
    for (int i = 0; i < win::LF_FACESIZE && font.lfFaceName[i]; ++i)
        name += font.lfFaceName[i];
    return name;
}

}  // namespace

const SizedFont* SizedFontIn(const win::LOGFONTA& font, const std::string& drawn,
                             const std::string& metrics) {
    Engine& engine = TheEngine();
    std::lock_guard lock(engine.mutex);
    bool bold = font.lfWeight >= 600;
    bool italic = font.lfItalic != 0;
    FT_Face face = OpenFaceOrGeneric(engine, drawn, bold, italic);
    FT_Face sizing = OpenFaceOrGeneric(engine, metrics, bold, italic);
    if (!face || !sizing) return nullptr;

    const DesignSizes design = DesignSizesOf(sizing);
    // Sizes beyond any screen are cut down rather than rendered.
    long height = std::clamp<long>(font.lfHeight, -2048, 2048);
    long width = std::clamp<long>(font.lfWidth, 0, 2048);
    if (height == 0) height = kDefaultCellHeight;
    double emY = height < 0 ? -height : height * design.unitsPerEm / design.cell;
    double emX = width > 0 ? width * design.unitsPerEm / design.average : emY;
    long y64 = std::max(64L, std::lround(emY * 64));
    long x64 = std::max(64L, std::lround(emX * 64));

    auto key = std::make_tuple(drawn, metrics, bold, italic, x64, y64);
    auto& slot = engine.sized[key];
    if (slot) return slot.get();
    auto sized = std::make_unique<SizedFont>();
    sized->face_ = face;
    sized->xPixelsPer64 = x64;
    sized->yPixelsPer64 = y64;
    UseSize(engine, sizing, x64, y64);
    sized->ascent = CeilPixels(sizing->size->metrics.ascender);
    sized->descent = CeilPixels(-sizing->size->metrics.descender);
    sized->averageWidth =
        static_cast<int>(std::lround(design.average * x64 / 64.0 / design.unitsPerEm));
    UseSize(engine, face, x64, y64);
    sized->maxWidth = CeilPixels(face->size->metrics.max_advance);
    slot = std::move(sized);
    return slot.get();
}

const SizedFont* SizedFontFor(const win::LOGFONTA& font) {
    const Families families = FamiliesFor(FaceNameOf(font).c_str());
    return SizedFontIn(font, families.drawn, families.metrics);
}

std::optional<win::SIZE> CharDimensions(const win::LOGFONTA& font) {
    const std::string metrics = FamiliesFor(FaceNameOf(font).c_str()).metrics;
    const SizedFont* sized = SizedFontIn(font, metrics, metrics);
    if (!sized) return std::nullopt;
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const int total = sized->TextWidth(kAlphabet.data(), kAlphabet.size());
    // The mean width of the 52 letters, rounded half up.
    return win::SIZE{(total / 26 + 1) / 2, sized->Height()};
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
