// The main dialog's template: a 227 x 328 client for the skin, the picture panel, the four
// command buttons (placed at run time) and two hidden controls.
#pragma once

inline constexpr int kMainDialogTemplate = 102;
inline constexpr int kAutoPlayButton = 1003;
inline constexpr int kShowHintButton = 1004;
inline constexpr int kPlayHintButton = 1005;
inline constexpr int kCollapseButton = 1006;
inline constexpr int kPanelControl = 1009;
inline constexpr int kHiddenStatic = 1010;
inline constexpr int kHiddenTestButton = 1011;

void RegisterMainDialogTemplate();
