// The main dialog's template: a 227 x 328 client for the skin, the picture panel, the four
// command buttons (placed at run time) and two hidden controls.
#pragma once

inline constexpr int kMainDialogTemplate = 102;
inline constexpr int kPanelControl = 1009;
inline constexpr int kHiddenStatic = 1010;
inline constexpr int kHiddenTestButton = 1011;

void RegisterMainDialogTemplate();
