/*
 * Storage for the last tick's flag string, empty before any analysis.
 */
#include "screen/last_flags.h"

FlagString g_flagString;
