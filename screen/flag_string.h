// The 24-character flag string: 'X' where the thing of button rectangle i is on screen.
#pragma once

#include "ui/cstring.h"

using FlagString = ui::CString;

constexpr int kFlagCount = 24;
// The position that shows the magnifying glass.
constexpr int kMagnifierFlag = 21;
// Empty until InitBlankFlagString makes it 24 '.'.
extern FlagString g_blankFlagString;
void InitBlankFlagString();
