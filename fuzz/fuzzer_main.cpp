// The libFuzzer entry of one target, named at build time by QUORLE_FUZZ_TARGET.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/targets.h"

namespace {

FuzzTarget Target() {
    for (const FuzzTarget& target : kFuzzTargets) {
        if (std::string_view(target.name) == QUORLE_FUZZ_TARGET) return target;
    }
    std::fprintf(stderr, "no fuzz target named %s\n", QUORLE_FUZZ_TARGET);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzTarget target = Target();
    target.run(FuzzBytes(data, size));
    return 0;
}
