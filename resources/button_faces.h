// The faces of the main dialog's four command buttons: 99 x 29 pictures that carry their caption,
// one per button, caption and state.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "desktop/desktop.h"

namespace resources {

inline constexpr int kFaceWidth = 99;
inline constexpr int kFaceHeight = 29;
// A caption stands in bold type of this pixel height, after its glyph and a gap, the two
// centred together on the face.
inline constexpr int kCaptionPixels = 12;
inline constexpr int kGlyphWidth = 11;
inline constexpr int kGlyphGap = 6;

enum class FaceState { kNormal, kHover, kPressed, kDisabled };

struct FaceInfo {
    int id;
    std::string caption;
    FaceState state;
};

// Every face id with its caption and state.
std::vector<FaceInfo> FaceTable();

std::optional<desktop::BitmapPixels> DrawFace(int id);

}  // namespace resources
