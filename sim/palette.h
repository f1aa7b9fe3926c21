// The game's colours. Everything but the templates, the list words, the number panels and the
// marker labels keeps each channel between 36 and 219, where no template pixel (every one a
// corner of the colour cube) can match at the reader's tolerances.
#pragma once

#include "win/types.h"

namespace sim::colours {

using win::RGB;

constexpr win::COLORREF kListInk = RGB(0xFE, 0xFE, 0xFE);  // object words still to find
constexpr win::COLORREF kFoundWord = RGB(96, 104, 128);
constexpr win::COLORREF kOrange = RGB(255, 150, 0);
constexpr win::COLORREF kDarkGrey = RGB(0x21, 0x21, 0x21);
constexpr win::COLORREF kLabel = RGB(0xF6, 0xF7, 0xF6);
constexpr win::COLORREF kLabelInk = RGB(70, 72, 96);
constexpr win::COLORREF kBlack = RGB(0, 0, 0);
constexpr win::COLORREF kWhite = RGB(255, 255, 255);
constexpr win::COLORREF kScoreInk = 0x00232324;
constexpr win::COLORREF kFoundRing = RGB(70, 215, 100);

constexpr win::COLORREF kCaption = RGB(250, 204, 72);
constexpr win::COLORREF kCaptionHover = RGB(170, 214, 250);
constexpr win::COLORREF kTitle = RGB(246, 190, 60);
constexpr win::COLORREF kText = RGB(200, 214, 236);
constexpr win::COLORREF kFace = RGB(58, 92, 160);
constexpr win::COLORREF kFaceHover = RGB(84, 128, 206);
constexpr win::COLORREF kFaceBorder = RGB(40, 52, 96);
constexpr win::COLORREF kPanel = RGB(48, 62, 104);
constexpr win::COLORREF kPanelBorder = RGB(120, 140, 190);
constexpr win::COLORREF kOutside = RGB(150, 156, 166);  // page area beyond the game

}  // namespace sim::colours
