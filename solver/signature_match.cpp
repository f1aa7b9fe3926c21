/*
 * Compares two comma-separated signatures field by field: six leading integers, each pair within
 * the tolerance.
 */
#include <cstdint>
#include <cstdlib>

#include "solver/engine.h"
#include "solver/leading_integer.h"

bool Engine::SignaturesMatch(std::string_view a, std::string_view b, int tolerance) {
    constexpr int kFields = 6;
    for (int field = 1; field <= kFields; ++field) {
        // Saturated fields of opposite sign would overflow an int difference.
        const std::int64_t difference =
            std::int64_t{LeadingInteger(a)} - std::int64_t{LeadingInteger(b)};
        if (std::llabs(difference) > tolerance) return false;
        if (field < kFields) {
            // Without a further comma the whole text comes back, so a short signature repeats its
            // last field.
            a = TextAfterComma(a);
            b = TextAfterComma(b);
        }
    }
    return true;
}
