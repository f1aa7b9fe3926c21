// The plain colours that tests paint and read back.
#pragma once

#include "win/win.h"

inline constexpr win::COLORREF kBlack = 0x00000000;
inline constexpr win::COLORREF kWhite = 0x00FFFFFF;
inline constexpr win::COLORREF kRed = 0x000000FF;
inline constexpr win::COLORREF kGreen = 0x0000FF00;
inline constexpr win::COLORREF kBlue = 0x00FF0000;
inline constexpr win::COLORREF kGrey = 0x00808080;
