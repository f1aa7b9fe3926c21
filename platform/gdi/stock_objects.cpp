/*
 * Builds the stock GDI objects and serves them by index: white, black and hollow brushes, white,
 * black and null pens, a bold "System" font, a normal "MS Shell Dlg" font and a 1×1 one-bit
 * default bitmap. Each object is flagged stock and then handed to the handle table.
 * CreateStockObjects clears the table, fills each slot, and only then calls SizeStockFonts, which
 * looks the two fonts up again through their handles to set their heights from the screen metrics.
 * GetStockObject reads the table under the lock.
 */
#include <cstring>

#include "desktop/metrics.h"
#include "gdi/gdi_objects.h"

namespace desktop::detail {

namespace {

// The stock flag is set while this code still owns the object; the handle table then takes
// ownership and the handle it returns is what the stock table stores.
void* AddStock(State& state, Kind kind, std::unique_ptr<Object> object) {
    object->stock = true;
    return state.handles.Add(kind, std::move(object), "GetStockObject");
}

void* StockBrush(State& state, win::COLORREF color, bool hollow) {
    auto brush = std::make_unique<Brush>();
    brush->color = color;
    brush->hollow = hollow;
    return AddStock(state, Kind::Brush, std::move(brush));
}

void* StockPen(State& state, int style, win::COLORREF color) {
    auto pen = std::make_unique<Pen>();
    pen->style = style;
    pen->color = color;
    return AddStock(state, Kind::Pen, std::move(pen));
}

void* StockFont(State& state, const char* face, int weight) {
    auto font = std::make_unique<Font>();
    // At most LF_FACESIZE - 1 characters are copied, so the last byte of the face name is never
    // written here.
    std::strncpy(font->logFont.lfFaceName, face, win::LF_FACESIZE - 1);
    font->logFont.lfWeight = weight;
    return AddStock(state, Kind::Font, std::move(font));
}

void SetFontHeight(State& state, int index, int height) {
    Font* font =
        state.handles.Get<Font>(state.stockObjects[static_cast<std::size_t>(index)], Kind::Font);
    // A slot whose handle does not resolve to a font is left alone.
    if (font) font->logFont.lfHeight = height;
}

}  // namespace

void CreateStockObjects(State& state) {
    // Indices that get no object below stay null, and GetStockObject returns that null for them.
    state.stockObjects.fill(nullptr);
    state.stockObjects[win::WHITE_BRUSH] = StockBrush(state, win::RGB(255, 255, 255), false);
    state.stockObjects[win::BLACK_BRUSH] = StockBrush(state, win::RGB(0, 0, 0), false);
    state.stockObjects[win::NULL_BRUSH] = StockBrush(state, 0, true);
    state.stockObjects[win::WHITE_PEN] = StockPen(state, win::PS_SOLID, win::RGB(255, 255, 255));
    state.stockObjects[win::BLACK_PEN] = StockPen(state, win::PS_SOLID, win::RGB(0, 0, 0));
    state.stockObjects[win::NULL_PEN] = StockPen(state, win::PS_NULL, 0);
    state.stockObjects[win::SYSTEM_FONT] = StockFont(state, "System", win::FW_BOLD);
    state.stockObjects[win::DEFAULT_GUI_FONT] = StockFont(state, "MS Shell Dlg", win::FW_NORMAL);
    // Must follow the two StockFont calls, because SetFontHeight finds each font through its slot
    // in stockObjects.
    SizeStockFonts(state);
    // The default bitmap is kept outside stockObjects, so GetStockObject never returns it.
    state.defaultBitmap =
        static_cast<win::HBITMAP>(AddStock(state, Kind::Bitmap, NewDeviceBitmap(1, 1, 1)));
}

void SizeStockFonts(State& state) {
    constexpr int kSystemCellHeight = 16;
    constexpr int kGuiFontPoints = 8;
    SetFontHeight(state, win::SYSTEM_FONT, ForScreen(kSystemCellHeight));
    SetFontHeight(state, win::DEFAULT_GUI_FONT, FontHeightOfPoints(kGuiFontPoints));
}

}  // namespace desktop::detail

namespace win {

HGDIOBJ GetStockObject(int index) {
    auto lock = desktop::detail::Lock();
    const auto& stock = desktop::detail::S().stockObjects;
    if (index < 0 || static_cast<std::size_t>(index) >= stock.size()) return nullptr;
    return static_cast<HGDIOBJ>(stock[static_cast<std::size_t>(index)]);
}

}  // namespace win
