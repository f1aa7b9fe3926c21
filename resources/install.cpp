/*
 * Installs the drawn bitmaps and icons as the desktop layer's providers, then registers the menus
 * and dialogs.
 */
#include "resources/bitmap_registry.h"
#include "resources/dialogs.h"
#include "resources/icon_art.h"
#include "resources/menus.h"

namespace resources {

void Install() {
    desktop::SetBitmapProvider(DrawBitmap);
    desktop::SetIconProvider(DrawIcon);
    RegisterMenus();
    RegisterDialogs();
}

}  // namespace resources
