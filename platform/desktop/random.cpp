#include "win/kernel.h"

namespace win {

namespace {

// The runtime's generator: one state per thread, so a worker's seed never disturbs the dialog's.
thread_local unsigned int randomState = 1;

}  // namespace

void srand(unsigned int seed) {
    randomState = seed;
}

int rand() {
    randomState = randomState * 214013u + 2531011u;
    return static_cast<int>((randomState >> 16) & 0x7FFF);
}

}  // namespace win
