// The faces of the owner-drawn command buttons: four pictures each (normal, hover, pressed,
// disabled) that carry the caption. The button class itself joins these once the dialog
// framework is in place.
#pragma once

struct ButtonFaces {
    int normal;
    int hover;
    int pressed;
    int disabled;
};

inline constexpr ButtonFaces kAutoplayFaces{150, 151, 152, 164};
inline constexpr ButtonFaces kStopFaces{153, 154, 155, 159};
inline constexpr ButtonFaces kPlayHintFaces{144, 145, 146, 162};
inline constexpr ButtonFaces kShowHintFaces{147, 148, 149, 163};
inline constexpr ButtonFaces kCollapseFaces{138, 139, 140, 160};
inline constexpr ButtonFaces kExpandFaces{141, 142, 143, 161};

enum class ButtonFace { kNormal, kHover, kPressed, kDisabled };

// Pressed wins, then hover (a disabled button under the pointer still lights), then disabled.
ButtonFace ChooseFace(bool selected, bool hover, bool disabled);
