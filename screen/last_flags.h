// The flag string as the last analysed tick left it; empty before the first.
#pragma once

#include "screen/flag_string.h"

extern FlagString g_flagString;
