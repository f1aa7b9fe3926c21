/*
 * Computes number times numerator over denominator in 64 bits, so the product cannot overflow, and
 * rounds to the nearest integer. It returns -1 for a zero denominator or for a result outside int.
 */
#include <cstdint>
#include <limits>

#include "win/kernel.h"

namespace win {

int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0) return -1;
    std::int64_t product = std::int64_t{number} * numerator;
    std::int64_t half = (denominator < 0 ? -std::int64_t{denominator} : denominator) / 2;
    // Rounds half away from zero, as the platform does.
    bool negative = (product < 0) != (denominator < 0);
    // Adding half the divisor before dividing rounds to nearest: MulDiv(3, 1, 2) gives 4 / 2 = 2,
    // and MulDiv(-3, 1, 2) gives -2.
    std::int64_t magnitude = (product < 0 ? -product : product) + half;
    std::int64_t result = magnitude / (denominator < 0 ? -std::int64_t{denominator} : denominator);
    if (negative) result = -result;
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min())
        return -1;
    return static_cast<int>(result);
}

}  // namespace win
