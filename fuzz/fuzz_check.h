// What every input must keep. A broken promise aborts, which the fuzzer reports as a crash with
// the input that caused it, and the corpus replay as a failed test.
#pragma once

#define FUZZ_CHECK(condition) \
    ((condition) ? void() : FuzzCheckFailed(#condition, __FILE__, __LINE__))

[[noreturn]] void FuzzCheckFailed(const char* condition, const char* file, int line);
