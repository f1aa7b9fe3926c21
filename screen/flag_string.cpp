/*
 * Storage for the blank flag string, filled only by InitBlankFlagString.
 */
#include "screen/flag_string.h"

FlagString g_blankFlagString;

void InitBlankFlagString() {
    g_blankFlagString.assign(kFlagCount, '.');
}
