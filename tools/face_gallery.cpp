// Draws the companion's face for the documentation: the skin alone and with its buttons and
// status texts (expanded and collapsed), every button face, the marks, the icons and the hand
// cursor.
//
// Usage: face_gallery <output directory>
#include <iostream>
#include <string>
#include <vector>

#include "resources/bitmap_registry.h"
#include "resources/button_faces.h"
#include "resources/icon_art.h"
#include "resources/mark_art.h"
#include "resources/skin_art.h"
#include "resources/text_render.h"
#include "resources/vector_canvas.h"
#include "sim/png_writer.h"

namespace {

using desktop::BitmapPixels;
using resources::Coverage;
using resources::Hex;
using resources::Rgb;
using resources::Solid;
using resources::VectorCanvas;

constexpr Rgb kSheetDark = Hex(0x161B24);
constexpr Rgb kSheetLight = Hex(0xF2F4F7);
constexpr Rgb kLabelOnDark = Hex(0xB8C2CF);
constexpr Rgb kLabelOnLight = Hex(0x3A4350);
constexpr int kMargin = 14;

// Renders the registered bitmap with this id into a fresh pixel buffer.
BitmapPixels Bitmap(int id) {
    BitmapPixels out;
    resources::DrawBitmap(id, out);
    return out;
}

// Keeps the top-left part of a coverage mask, at most width by height, reading each row with the
// source stride text.width. Example: a 100x16 text in a 60x13 rectangle keeps 60x13 values, value
// (x, y) taken from index y*100+x; a smaller text stays whole.
Coverage Cropped(const Coverage& text, int width, int height) {
    Coverage out;
    out.width = std::min(text.width, width);
    out.height = std::min(text.height, height);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x)
            out.values.push_back(text.values[static_cast<size_t>(y) * text.width + x]);
    }
    return out;
}

// Sheet labels are all rendered at 12 points with RenderText's flag set, and filled in one solid
// colour.
void Label(VectorCanvas& canvas, const std::string& text, int x, int y, Rgb colour) {
    canvas.FillMask(resources::RenderText(text, 12, true), x, y, Solid(colour));
}

// What the dialog draws over its skin: one face per button, and the status texts as it draws
// them (white, 10 points, from the rectangle's top-left corner, clipped).
BitmapPixels Dialog(const std::vector<int>& faces, const std::vector<std::string>& texts) {
    // Starts from the bare skin; face i is pasted at kButtonRects[i], so the list's order must
    // follow the rectangles' order and be no longer than they are.
    VectorCanvas canvas(Bitmap(resources::kSkinBitmap));
    for (size_t i = 0; i < faces.size(); ++i)
        canvas.Paste(Bitmap(faces[i]), resources::kButtonRects[i].left,
                     resources::kButtonRects[i].top);
    // Text i goes into kStatusRects[i] and is cropped to that rectangle, so a long text is cut at
    // the rectangle's right and bottom edges.
    for (size_t slot = 0; slot < texts.size(); ++slot) {
        const resources::SkinRect& r = resources::kStatusRects[slot];
        canvas.FillMask(Cropped(resources::RenderText(texts[slot], 13, false), r.right - r.left,
                                r.bottom - r.top),
                        r.left, r.top, Solid(Hex(0xFFFFFF)));
    }
    return canvas.Pixels();
}

// Drops the first `top` rows and keeps the full width; top must lie within the picture's height.
// Example: top 40 of a 200-row picture leaves 160 rows, starting at pixel 40*width.
BitmapPixels Rows(const BitmapPixels& picture, int top) {
    BitmapPixels out{picture.width, picture.height - top, {}};
    out.pixels.assign(picture.pixels.begin() + static_cast<long>(top) * picture.width,
                      picture.pixels.end());
    return out;
}

// Nearest-neighbour scaling: output pixel (x, y) copies source (x/factor, y/factor), so with
// factor 4 each source pixel becomes a 4x4 block.
BitmapPixels Enlarged(const BitmapPixels& picture, int factor) {
    BitmapPixels out{picture.width * factor, picture.height * factor, {}};
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x)
            out.pixels.push_back(
                picture.pixels[static_cast<size_t>(y / factor) * picture.width + x / factor]);
    }
    return out;
}

// An icon over a background colour, as the platform draws it.
BitmapPixels Over(const desktop::IconPixels& icon, win::COLORREF background) {
    // No blending: every pixel whose opaque flag is clear becomes the background colour, and the
    // others keep the icon's colour.
    BitmapPixels out{icon.size, icon.size, icon.pixels};
    for (size_t i = 0; i < out.pixels.size(); ++i) {
        if (!icon.opaque[i]) out.pixels[i] = background;
    }
    return out;
}

// Each written path goes to standard output and each failure to standard error.
bool Write(const std::string& path, const VectorCanvas& canvas) {
    const BitmapPixels pixels = canvas.Pixels();
    if (!sim::WritePng(path, pixels.width, pixels.height, pixels.pixels)) {
        std::cerr << "cannot write " << path << "\n";
        return false;
    }
    std::cout << path << "\n";
    return true;
}

bool WritePreview(const std::string& directory) {
    // The texts fill the status rectangles in this order.
    const std::vector<std::string> texts = {"Monitoring game...", "00:12:34", "Games: 12",
                                            "HiScore: 48210", "Tokens: 310"};
    const BitmapPixels skin = Bitmap(resources::kSkinBitmap);
    const BitmapPixels expanded = Dialog({147, 144, 150, 138}, texts);
    // The collapsed view uses its own face list and keeps only the rows from kCollapsedTop down.
    const BitmapPixels collapsed =
        Rows(Dialog({163, 144, 150, 141}, texts), resources::kCollapsedTop);
    // All three pictures are built from the skin, so the skin's width serves as the column width.
    const int step = skin.width + kMargin;
    // The height is the top margin, 18 rows for the labels, the skin's height (the tallest of the
    // three) and the bottom margin.
    VectorCanvas sheet(kMargin + 3 * step, 2 * kMargin + 18 + skin.height, kSheetDark);
    const std::vector<std::pair<std::string, const BitmapPixels*>> cells = {
        {"Skin", &skin}, {"Expanded", &expanded}, {"Collapsed", &collapsed}};
    for (size_t i = 0; i < cells.size(); ++i) {
        const int x = kMargin + static_cast<int>(i) * step;
        Label(sheet, cells[i].first, x, kMargin - 4, kLabelOnDark);
        sheet.Paste(*cells[i].second, x, kMargin + 18);
    }
    return Write(directory + "/face-preview.png", sheet);
}

bool WriteFaces(const std::string& directory) {
    const std::vector<std::string> states = {"Normal", "Hover", "Pressed", "Disabled"};
    const std::vector<resources::FaceInfo> faces = resources::FaceTable();
    constexpr int kLabelWidth = 72;
    const int columnStep = resources::kFaceWidth + 10;
    const int rowStep = resources::kFaceHeight + 8;
    // There is room for a row of state titles and six rows of faces.
    VectorCanvas sheet(kMargin + kLabelWidth + 4 * columnStep, kMargin + 20 + 6 * rowStep + 6,
                       kSheetDark);
    for (size_t s = 0; s < states.size(); ++s)
        Label(sheet, states[s], kMargin + kLabelWidth + static_cast<int>(s) * columnStep,
              kMargin - 4, kLabelOnDark);
    for (size_t i = 0; i < faces.size(); ++i) {
        // The row is i/4, so FaceTable must list each button's faces as consecutive groups of
        // four; the column comes from the face's own state.
        const int row = static_cast<int>(i / 4);
        const int column = static_cast<int>(faces[i].state);
        const int y = kMargin + 20 + row * rowStep;
        // Only the state-0 face draws the button's caption, 7 rows below the row's top.
        if (column == 0) Label(sheet, faces[i].caption, kMargin, y + 7, kLabelOnDark);
        sheet.Paste(Bitmap(faces[i].id), kMargin + kLabelWidth + column * columnStep, y);
    }
    return Write(directory + "/face-buttons.png", sheet);
}

bool WriteMarksAndIcons(const std::string& directory) {
    std::vector<std::pair<std::string, BitmapPixels>> cells;
    for (int id : {resources::kPointerMark, resources::kDotMark})
        cells.push_back({std::to_string(id), Enlarged(Bitmap(id), 4)});
    for (int id : resources::IconIds()) {
        for (int size : {16, 32}) {
            desktop::IconPixels icon;
            // Any size DrawIcon cannot draw is skipped.
            if (!resources::DrawIcon(id, size, icon)) continue;
            // The white hand shows on grey.
            const win::COLORREF background = id == resources::kHandCursor ? 0x0094857A : 0x00F7F4F2;
            // 96/size makes every icon 96 pixels square (16 by 6, 32 by 3), which the sheet's
            // 96-row picture area is sized for.
            cells.push_back({std::to_string(id), Enlarged(Over(icon, background), 96 / size)});
        }
    }
    // The width is the left margin plus, for each cell, its width and a margin.
    int width = kMargin;
    for (const auto& cell : cells)
        width += cell.second.width + kMargin;
    VectorCanvas sheet(width, 2 * kMargin + 20 + 96, kSheetLight);
    int x = kMargin;
    for (const auto& [label, picture] : cells) {
        Label(sheet, label, x, kMargin - 4, kLabelOnLight);
        sheet.Paste(picture, x, kMargin + 20);
        x += picture.width + kMargin;
    }
    return Write(directory + "/face-marks-icons.png", sheet);
}

}  // namespace

// Exit code 2 is for a wrong argument count and 1 when a sheet cannot be written; && stops at the
// first failure, so later sheets are not written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: face_gallery <output directory>\n";
        return 2;
    }
    const std::string directory = argv[1];
    const bool written =
        WritePreview(directory) && WriteFaces(directory) && WriteMarksAndIcons(directory);
    return written ? 0 : 1;
}
