#include "toolkit/random.h"

#include "win/win.h"

std::atomic<unsigned> g_randomCalls{0};

namespace {

constexpr int kLargestRange = 30000;

}  // namespace

int RandomBelow(int n) {
    if (n < 1 || n > kLargestRange) {
        win::MessageBoxA(nullptr, "invalid random input", "bad random", win::MB_OK);
    }
    win::srand(static_cast<unsigned>(win::time(nullptr)));
    const int drawn = win::rand();
    const bool mirror = (g_randomCalls.fetch_add(1) & 1U) != 0;
    if (n < 1) return 0;
    const int r = drawn % n;
    return mirror ? n - 1 - r : r;
}
