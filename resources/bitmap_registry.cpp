/*
 * Maps each bitmap id to the routine that draws it and keeps every drawn picture in one cache for
 * the whole run. DrawBitmap looks in the cache under a mutex. On a miss it asks DrawOnce, which
 * tries the three fixed ids, then the button faces, then the templates. BitmapIds gathers the same
 * ids from those tables.
 */
#include "resources/bitmap_registry.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

#include "resources/button_faces.h"
#include "resources/mark_art.h"
#include "resources/skin_art.h"
#include "resources/template_art.h"

namespace resources {
namespace {

std::optional<desktop::BitmapPixels> DrawOnce(int id) {
    switch (id) {
        case kSkinBitmap:
            return DrawSkin();
        case kPointerMark:
            return DrawPointerMark();
        case kDotMark:
            return DrawDotMark();
        default:
            break;
    }
    // Faces are tried before templates, so an id found in both tables would be drawn as a face.
    if (std::optional<desktop::BitmapPixels> face = DrawFace(id)) return face;
    desktop::BitmapPixels out;
    if (DrawTemplate(id, out)) return out;
    return std::nullopt;
}

}  // namespace

// The skin takes milliseconds to draw and is loaded again with every dialog; each picture is
// drawn once per run and copied from then on.
bool DrawBitmap(int id, desktop::BitmapPixels& out) {
    static std::mutex mutex;
    static std::map<int, desktop::BitmapPixels> drawn;
    // The lock is held while drawing too, so a new id is drawn only once even if asked from two
    // threads. Lookups of other ids wait until that drawing ends.
    const std::lock_guard lock(mutex);
    auto found = drawn.find(id);
    if (found == drawn.end()) {
        std::optional<desktop::BitmapPixels> picture = DrawOnce(id);
        // A failure is not stored, so an unknown id is tried again on every call.
        if (!picture) return false;
        found = drawn.emplace(id, std::move(*picture)).first;
    }
    out = found->second;
    return true;
}

std::vector<int> BitmapIds() {
    std::vector<int> ids = {kSkinBitmap, kPointerMark, kDotMark};
    for (const FaceInfo& face : FaceTable())
        ids.push_back(face.id);
    for (const TemplateInfo& info : TemplateTable())
        ids.push_back(info.id);
    // Sorting gives the ascending order the header promises; repeated ids are not removed.
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace resources
