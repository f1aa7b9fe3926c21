#include "resources/bitmap_registry.h"

namespace resources {

void Install() {
    desktop::SetBitmapProvider(DrawBitmap);
}

}  // namespace resources
