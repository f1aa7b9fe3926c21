// Kernel and runtime calls: clocks, sleeping, threads, the module path and random numbers.
#pragma once

#include <cstdint>
#include <ctime>

#include "win/types.h"

namespace win {

constexpr DWORD INFINITE = 0xFFFFFFFF;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;
constexpr DWORD STILL_ACTIVE = 259;

// Milliseconds on the desktop's clock; unsigned 32-bit, wraps.
DWORD GetTickCount();
// A wait on the desktop's clock: in virtual time it ends when the clock has moved on by the
// given milliseconds (see desktop.h for when it moves).
void Sleep(DWORD milliseconds);

// The runtime's thread start. 0 when the thread could not be started (a null routine or any
// initFlag is refused too); otherwise a handle that WaitForSingleObject waits on (signalled when
// the thread has ended) and CloseHandle closes. The thread is registered with the desktop for
// the whole of its run, so virtual time waits for it. Security and stack size are ignored.
using _beginthreadex_proc_type = unsigned (*)(void*);
std::uintptr_t _beginthreadex(void* security, unsigned stackSize, _beginthreadex_proc_type start,
                              void* arg, unsigned initFlag, unsigned* threadId);
// WAIT_OBJECT_0 once the thread has ended, WAIT_TIMEOUT when the milliseconds passed first,
// WAIT_FAILED for a bad handle or when nothing could ever end the wait.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
BOOL CloseHandle(HANDLE handle);
// The start routine's result, or STILL_ACTIVE while it runs.
BOOL GetExitCodeThread(HANDLE thread, DWORD* exitCode);

HMODULE GetModuleHandleA(LPCSTR moduleName);
DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);

// The runtime's random sequence: one generator per thread, values 0..kRandMax (the C
// library's own is process-wide with another range, so it is not used).
constexpr int kRandMax = 0x7FFF;
void srand(unsigned int seed);
int rand();

// number * numerator / denominator in 64 bits, rounded half away from zero; -1 when the
// denominator is 0 or the result does not fit.
int MulDiv(int number, int numerator, int denominator);

// Seconds since the epoch on the desktop's wall clock.
std::time_t time(std::time_t* out);

}  // namespace win
