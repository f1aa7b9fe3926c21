#include "resources/bitmap_registry.h"

#include <algorithm>

#include "resources/template_art.h"

namespace resources {

bool DrawBitmap(int id, desktop::BitmapPixels& out) {
    return DrawTemplate(id, out);
}

std::vector<int> BitmapIds() {
    std::vector<int> ids;
    for (const TemplateInfo& info : TemplateTable())
        ids.push_back(info.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace resources
