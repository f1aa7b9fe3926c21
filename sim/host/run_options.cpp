#include "sim/host/run_options.h"

#include <charconv>
#include <cstdio>
#include <cstring>

namespace {

constexpr double kMaxHours = 1000;

std::optional<double> PositiveNumber(const char* text) {
    double value = 0;
    const char* end = text + std::strlen(text);
    const auto [last, error] = std::from_chars(text, end, value);
    if (error != std::errc() || last != end || !(value > 0)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<RunOptions> ParseRunOptions(int argc, char** argv) {
    RunOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (name == "--out" && value) {
            options.folder = value;
        } else if ((name == "--minutes" || name == "--hours") && value) {
            const double perUnit = name == "--hours" ? 3'600'000.0 : 60'000.0;
            const std::optional<double> span = PositiveNumber(value);
            if (!span || *span * perUnit > kMaxHours * 3'600'000.0) {
                std::fprintf(stderr, "%s takes a positive number up to %g hours\n", name.c_str(),
                             kMaxHours);
                return std::nullopt;
            }
            options.spanMs = static_cast<win::DWORD>(*span * perUnit);
        } else {
            std::fprintf(stderr, "usage: %s [--minutes N | --hours N] [--out FOLDER]\n", argv[0]);
            return std::nullopt;
        }
        ++i;
    }
    return options;
}
