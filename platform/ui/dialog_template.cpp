/*
 * Keeps the registry of dialog templates by id and works out the pixel size of a template's dialog
 * units. Registration and lookup share one mutex-guarded map. A replaced template moves to a side
 * list instead of being freed, so pointers that FindDialogTemplate has handed out stay valid.
 * DialogUnitsOf makes the template's font, or takes the stock GUI font, measures it on the
 * screen's context, and then restores and frees what it used.
 */
#include "ui/dialog_template.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace ui {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<int, std::unique_ptr<const DialogTemplate>> templates;
    // A dialog that shows a template keeps reading it: replaced ones stay.
    std::vector<std::unique_ptr<const DialogTemplate>> replaced;
};

Registry& TheRegistry() {
    static auto* registry = new Registry;  // templates outlive every dialog
    return *registry;
}

}  // namespace

void RegisterDialogTemplate(DialogTemplate dialogTemplate) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    int id = dialogTemplate.id;
    // operator[] makes an empty slot for an id seen for the first time, so a first registration
    // has nothing to move aside.
    auto& slot = registry.templates[id];
    if (slot) registry.replaced.push_back(std::move(slot));
    slot = std::make_unique<const DialogTemplate>(std::move(dialogTemplate));
}

const DialogTemplate* FindDialogTemplate(int id) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto found = registry.templates.find(id);
    // The pointer stays usable after the lock is released, because no registered template is ever
    // freed.
    return found == registry.templates.end() ? nullptr : found->second.get();
}

int TemplateFontHeight(const DialogTemplate& dialogTemplate) {
    constexpr int kPointsPerInch = 72;
    const win::HDC screen = win::GetDC(nullptr);
    const int dotsPerInch = win::GetDeviceCaps(screen, win::LOGPIXELSY);
    win::ReleaseDC(nullptr, screen);
    // Points to pixels: 8 points at 96 dots per inch gives -MulDiv(8, 96, 72) = -11. The minus
    // sign asks for the character height rather than the cell height.
    return -win::MulDiv(dialogTemplate.fontPoints, dotsPerInch, kPointsPerInch);
}

DialogUnits DialogUnitsOf(const DialogTemplate& dialogTemplate) {
    const bool ownFont = !dialogTemplate.fontName.empty();
    const win::HFONT font =
        ownFont
            ? win::CreateFontA(TemplateFontHeight(dialogTemplate), 0, 0, 0, win::FW_NORMAL, 0, 0, 0,
                               win::DEFAULT_CHARSET, 0, 0, 0, 0, dialogTemplate.fontName.c_str())
            : static_cast<win::HFONT>(win::GetStockObject(win::DEFAULT_GUI_FONT));
    const win::HDC screen = win::GetDC(nullptr);
    const win::HGDIOBJ old = win::SelectObject(screen, font);
    DialogUnits units;
    win::LONG height = 0;
    // The return value is the mean character width, and the cell height is written to height.
    units.baseX = win::GdiGetCharDimensions(screen, nullptr, &height);
    units.baseY = height;
    win::SelectObject(screen, old);
    win::ReleaseDC(nullptr, screen);
    // Only a font made above is deleted; the stock font is left alone.
    if (ownFont) win::DeleteObject(font);
    return units;
}

}  // namespace ui
