// The game's template bitmaps, drawn from a seed so that every run and every machine sees the
// same pixels.
#pragma once

#include <optional>
#include <vector>

#include "desktop/desktop.h"

namespace resources {

struct TemplateInfo {
    int id;
    int width;
    int height;
};

// Every template id the game and the reader share, with its size.
const std::vector<TemplateInfo>& TemplateTable();

std::optional<TemplateInfo> FindTemplate(int id);

// Fills out with the template's pixels; false for an id that is no template.
bool DrawTemplate(int id, desktop::BitmapPixels& out);

}  // namespace resources
