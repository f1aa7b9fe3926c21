// The colours of the companion's face, shared by the skin and the button faces so that the faces
// sit seamlessly in the skin's button wells.
#pragma once

#include "resources/vector_canvas.h"

namespace resources::palette {

inline constexpr Rgb kBodyTop = Hex(0x2E3949);
inline constexpr Rgb kBodyBottom = Hex(0x1D2430);
inline constexpr Rgb kHighlight = Hex(0x46546A);
inline constexpr Rgb kShadow = Hex(0x0B0F15);

// The recessed areas: the picture well, the button wells, the text strips.
inline constexpr Rgb kWell = Hex(0x0F141B);
inline constexpr Rgb kWellTop = Hex(0x131A23);
inline constexpr Rgb kWellBottom = Hex(0x0C1016);
inline constexpr Rgb kStrip = Hex(0x121820);
inline constexpr Rgb kDivider = Hex(0x2A3444);

inline constexpr Rgb kAccent = Hex(0x3E9BE3);
inline constexpr Rgb kAccentLight = Hex(0x6DB8F2);
inline constexpr Rgb kAccentDeep = Hex(0x2469A8);
inline constexpr Rgb kAlert = Hex(0xE5484D);
inline constexpr Rgb kAlertLight = Hex(0xF4777B);
inline constexpr Rgb kAlertDeep = Hex(0xA92A2F);

inline constexpr Rgb kText = Hex(0xFFFFFF);
inline constexpr Rgb kTextSoft = Hex(0xE3E9F0);

}  // namespace resources::palette
