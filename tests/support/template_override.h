// While it lives, LoadBitmapA serves the game's bitmaps with one template changed: not served at
// all, so that every search for it fails, or served as a block of one colour.
#pragma once

#include <algorithm>
#include <optional>

#include "desktop/desktop.h"
#include "resources/bitmap_registry.h"

class TemplateOverride {
  public:
    explicit TemplateOverride(int id) { Serve(id, std::nullopt); }
    TemplateOverride(int id, win::COLORREF colour) { Serve(id, colour); }
    ~TemplateOverride() { resources::Install(); }
    TemplateOverride(const TemplateOverride&) = delete;
    TemplateOverride& operator=(const TemplateOverride&) = delete;

  private:
    static void Serve(int id, std::optional<win::COLORREF> colour) {
        desktop::SetBitmapProvider([=](int wanted, desktop::BitmapPixels& out) {
            if (wanted != id) return resources::DrawBitmap(wanted, out);
            if (!colour || !resources::DrawBitmap(wanted, out)) return false;
            std::fill(out.pixels.begin(), out.pixels.end(), *colour);
            return true;
        });
    }
};
