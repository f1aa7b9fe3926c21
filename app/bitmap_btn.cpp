#include "app/bitmap_btn.h"

ButtonFace ChooseFace(bool selected, bool hover, bool disabled) {
    if (selected) return ButtonFace::kPressed;
    if (hover) return ButtonFace::kHover;
    if (disabled) return ButtonFace::kDisabled;
    return ButtonFace::kNormal;
}
