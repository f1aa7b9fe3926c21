// Every data file lies beside the program, never in the current directory.
#pragma once

#include <string>

// The program's own path cut after its last path separator, so that the result ends with it;
// empty when the path holds no separator. Both '\\' and '/' separate here.
std::string GetProgramDirectory();
