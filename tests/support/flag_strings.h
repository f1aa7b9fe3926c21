// Flag strings as the screen analysis writes them, for tests that hand them to their readers.
#pragma once

#include <initializer_list>

#include "screen/flag_string.h"

// Every position '.', those given 'X'.
inline FlagString FlagsWith(std::initializer_list<int> set = {}) {
    FlagString flags(kFlagCount, '.');
    for (int position : set)
        flags[static_cast<std::size_t>(position)] = 'X';
    return flags;
}
