// Paths of files beside the program.
#pragma once

#include <climits>
#include <cstddef>

#include "ui/cstring.h"

// The longest path the file system opens; a longer one names nothing and is refused.
inline constexpr std::size_t kLongestPath = PATH_MAX - 1;

// The program's own directory, without a trailing separator; empty when the program's path
// cannot be read whole or holds no separator.
ui::CString GetModuleDir();

// A file given as an absolute path is taken as it is; any other is relative to base. The base's
// separators are made '/' and doubled ones folded; the path's own are kept as written. Empty
// when the result would be longer than kLongestPath.
ui::CString MakeAbsolutePath(ui::CString base, const char* path);
