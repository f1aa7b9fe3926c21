#include "resources/bitmap_registry.h"
#include "resources/dialogs.h"
#include "resources/icon_art.h"
#include "resources/menus.h"

namespace resources {

namespace {

bool ServeIcon(int id, int size, desktop::IconPixels& out) {
    const std::optional<IconPixels> icon = DrawIcon(id, size);
    if (!icon || icon->width != size || icon->height != size) return false;
    out.size = size;
    out.pixels = icon->pixels;
    out.opaque.resize(icon->alpha.size());
    // The platform's icons are opaque or not; half-covered edge pixels count as covered.
    for (std::size_t i = 0; i < icon->alpha.size(); ++i)
        out.opaque[i] = icon->alpha[i] >= 128;
    return true;
}

}  // namespace

void Install() {
    desktop::SetBitmapProvider(DrawBitmap);
    RegisterMenus();
    RegisterDialogs();
    desktop::SetIconProvider(ServeIcon);
}

}  // namespace resources
