// A seeded generator whose sequence is the same with every standard library.
#pragma once

#include <cstdint>
#include <random>

namespace sim {

class Random {
  public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}
    // A value in [low, high].
    int Range(int low, int high) {
        if (high <= low) return low;
        return low + static_cast<int>(engine_() % static_cast<std::uint32_t>(high - low + 1));
    }
    bool Chance(int percent) { return Range(0, 99) < percent; }

  private:
    std::mt19937 engine_;
};

}  // namespace sim
