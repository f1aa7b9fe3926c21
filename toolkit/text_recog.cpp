#include "toolkit/text_recog.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

#include "toolkit/capture.h"
#include "toolkit/debug_log.h"
#include "toolkit/dib_image.h"
#include "toolkit/gdi_handles.h"
#include "toolkit/glyph_font_table.h"
#include "toolkit/glyph_signature.h"
#include "toolkit/image_search.h"
#include "toolkit/pixel_match.h"
#include "toolkit/pixel_ops.h"
#include "toolkit/program_directory.h"

namespace {

struct LineSize {
    int width;
    int height;
};

// One side of the rectangle, kept within the image so that a wrong rectangle never reads outside
// it; wide, as any rectangle may be passed.
int SideWithin(int first, int last, int limit) {
    const std::int64_t side = std::int64_t{last} - first + 1;
    return static_cast<int>(std::clamp<std::int64_t>(side, 0, limit));
}

LineSize SizeWithin(const DibImage& line, Rect rect) {
    return {SideWithin(rect.left, rect.right, line.GetWidth()),
            SideWithin(rect.top, rect.bottom, line.GetHeight())};
}

// The line image holds exactly two colours, so ink is the ink colour itself.
bool ColumnHasInk(const DibImage& line, LineSize size, int x, win::COLORREF ink) {
    const ChannelTarget inkColour(ink);
    for (int row = 0; row < size.height; ++row) {
        if (inkColour.Matches(line.GetPixelColor(x, line.GetHeight() - 1 - row, false), 0)) {
            return true;
        }
    }
    return false;
}

GlyphSignature EncodeGlyphImage(const DibImage& glyph, win::COLORREF background) {
    const ChannelTarget paper(background);
    const int height = glyph.GetHeight();
    return EncodeGlyph(glyph.GetWidth(), height, [&](int x, int y) {
        return !paper.Matches(glyph.GetPixelColor(x, height - 1 - y, false), 0);
    });
}

// Where the learning mode puts its glyph files: a folder "unknown" in the program's directory.
std::string LearningPrefix() {
    const std::optional<std::string> directory = GetProgramDirectory();
    if (!directory || directory->empty()) return {};
    return *directory + "unknown" + directory->back() + "new_lett_";
}

}  // namespace

int g_dumpCounter = 0;
std::vector<win::DWORD> g_dumpedHashes;

void TextRecog::Setup(win::HWND window, int anchorX, int anchorY, int fontSet) {
    window_ = window;
    anchorX_ = anchorX;
    anchorY_ = anchorY;
    fontSet_ = fontSet;
}

std::string TextRecog::ReadText(Rect rect, win::COLORREF ink, win::COLORREF background,
                                bool learning, int tolerance, int step, bool verticalTrim) {
    std::string text;
    BitmapHandle capture = CropOfWindow(window_, rect);
    if (!capture) return text;
    win::HBITMAP reduced = nullptr;
    ThresholdToColor(capture.get(), ink, background, reduced, tolerance);
    const BitmapHandle line(reduced);
    capture.reset();
    DibImage lineImage;
    if (!line || !lineImage.CreateFromHBITMAP(line.get())) return text;

    const LineSize size = SizeWithin(lineImage, rect);
    const std::string prefix = learning ? LearningPrefix() : std::string();
    // A step below 0 would search the same glyph again for ever.
    step = std::max(step, 0);
    int x = 0;
    for (;;) {
        const int start = NextGlyphStart(lineImage, rect, x, ink);
        const int end = start < 0 ? -1 : GlyphEnd(lineImage, rect, start + 1, ink);
        if (start < 0 || end < 0) break;

        Rect glyphRect{start, 0, end, size.height - 1};
        if (verticalTrim) {
            Point top;
            Point bottom;
            if (FindColorExtremeInImage(lineImage, ink, g_matchTolerance, glyphRect, 1, 0, true,
                                        top) &&
                FindColorExtremeInImage(lineImage, ink, g_matchTolerance, glyphRect, 1, 1, true,
                                        bottom)) {
                glyphRect.top = top.y;
                glyphRect.bottom = bottom.y;
            }
        }
        const BitmapHandle glyph = CropOfBitmap(line.get(), glyphRect);
        const char character = RecogniseGlyph(glyph.get(), background, learning);
        if (character == '.' && learning && !prefix.empty()) {
            DumpNewLetter(glyph.get(), background, prefix);
        }
        text += character;
        x = end + step - 1;
    }
    return text;
}

int TextRecog::NextGlyphStart(const DibImage& line, Rect rect, int start, win::COLORREF ink) const {
    const LineSize size = SizeWithin(line, rect);
    if (start < 0) return -1;
    int x = start;
    while (x < size.width && ColumnHasInk(line, size, x, ink))
        ++x;
    if (x >= size.width) return -1;
    while (x < size.width && !ColumnHasInk(line, size, x, ink))
        ++x;
    return x < size.width ? x - 1 : -1;
}

int TextRecog::GlyphEnd(const DibImage& line, Rect rect, int start, win::COLORREF ink) const {
    const LineSize size = SizeWithin(line, rect);
    if (start < 0) return -1;
    for (int x = start; x < size.width; ++x) {
        if (!ColumnHasInk(line, size, x, ink)) return x;
    }
    return -1;
}

char TextRecog::RecogniseGlyph(win::HBITMAP glyph, win::COLORREF background, bool learning) const {
    DibImage image;
    if (!image.CreateFromHBITMAP(glyph) || image.IsIndexed()) return '.';
    return RecogniseSignature(EncodeGlyphImage(image, background), g_glyphFontTable, fontSet_,
                              learning);
}

void TextRecog::DumpNewLetter(win::HBITMAP glyph, win::COLORREF background,
                              const std::string& prefix) {
    const int number = g_dumpCounter + 1;
    win::DWORD hash = 0;
    HashBitmap(glyph, hash);
    if (std::find(g_dumpedHashes.begin(), g_dumpedHashes.end(), hash) != g_dumpedHashes.end()) {
        return;
    }
    const std::string path = prefix + std::to_string(number) + ".bmp";
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    // Only a glyph that was really saved counts as dumped, so a failed save is tried again.
    if (!SaveBitmapAsBmp(glyph, path.c_str())) return;
    g_dumpCounter = number;
    g_dumpedHashes.push_back(hash);

    DibImage image;
    if (!image.CreateFromHBITMAP(glyph) || image.IsIndexed()) return;
    AppendDebugLog("case 0x%x: return 'new lett %d' ; %s", static_cast<unsigned>(hash), number,
                   SignatureText(EncodeGlyphImage(image, background)).c_str());
}

int ParseDigits(std::string_view text) {
    // Screen content may hold any number of digits: stop growing just past the int range.
    constexpr std::int64_t kCap = std::int64_t{std::numeric_limits<int>::max()} + 1;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') value = std::min(value * 10 + (c - '0'), kCap);
    }
    if (!text.empty() && text.front() == '-') return static_cast<int>(-value);
    return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}
