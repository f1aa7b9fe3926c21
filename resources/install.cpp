#include "resources/bitmap_registry.h"
#include "resources/menus.h"

namespace resources {

void Install() {
    desktop::SetBitmapProvider(DrawBitmap);
    RegisterMenus();
}

}  // namespace resources
