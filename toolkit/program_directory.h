// Every data file lies beside the program, never in the current directory.
#pragma once

#include <optional>
#include <string>

// The program's own path cut after its last path separator, so that the result ends with it;
// empty when the path holds no separator. Both '\\' and '/' separate here. No directory at all
// when the path cannot be read whole (longer than the platform's longest path): a cut path
// would name another folder.
std::optional<std::string> GetProgramDirectory();
