// Kernel and runtime calls: clocks, sleeping, the module path and random numbers.
#pragma once

#include <ctime>

#include "win/types.h"

namespace win {

// Milliseconds on the desktop's clock; unsigned 32-bit, wraps.
DWORD GetTickCount();
// On the desktop's own thread this advances the virtual clock; elsewhere it waits for it.
void Sleep(DWORD milliseconds);

HMODULE GetModuleHandleA(LPCSTR moduleName);
DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);

// The runtime's random sequence: one generator per thread, values 0..kRandMax (the C
// library's own is process-wide with another range, so it is not used).
constexpr int kRandMax = 0x7FFF;
void srand(unsigned int seed);
int rand();

// Seconds since the epoch on the desktop's wall clock.
std::time_t time(std::time_t* out);

}  // namespace win
