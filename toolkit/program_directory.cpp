#include "toolkit/program_directory.h"

#include <algorithm>
#include <vector>

#include "win/win.h"

namespace {

// The longest path the platform knows, its terminator included.
constexpr win::DWORD kLongestPath = 32768;

}  // namespace

std::optional<std::string> GetProgramDirectory() {
    std::vector<char> path;
    win::DWORD length = 0;
    // A path that fills the buffer may have been cut: read it again into a larger one.
    for (win::DWORD size = 261;; size = std::min(2 * size, kLongestPath)) {
        path.assign(size, '\0');
        length = win::GetModuleFileNameA(nullptr, path.data(), size);
        if (length == 0) return std::nullopt;
        if (length < size) break;
        if (size == kLongestPath) return std::nullopt;
    }
    const std::string module(path.data(), length);
    const size_t separator = module.find_last_of("\\/");
    return separator == std::string::npos ? std::string() : module.substr(0, separator + 1);
}
