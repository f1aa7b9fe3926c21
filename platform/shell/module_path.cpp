#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "desktop/state.h"
#include "win/kernel.h"

namespace desktop::detail {

namespace {

// The program's own instance; any fixed value that no handle of the table can take.
const auto kInstance = reinterpret_cast<win::HINSTANCE>(static_cast<std::uintptr_t>(0x00400000));

// The real executable, however long its path; a test may put the program elsewhere.
std::string DefaultModulePath() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : executable.string();
}

}  // namespace

}  // namespace desktop::detail

namespace win {

HMODULE GetModuleHandleA(LPCSTR moduleName) {
    return moduleName ? nullptr : desktop::detail::kInstance;
}

// Like the platform: the path is truncated to size - 1 characters plus the terminator when the
// buffer is too small, and the result is then size.
DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size) {
    using namespace desktop::detail;
    if (!buffer || size == 0 || (module && module != kInstance)) return 0;
    std::string path;
    {
        auto lock = Lock();
        State& state = S();
        if (state.modulePath.empty()) state.modulePath = DefaultModulePath();
        path = state.modulePath;
    }
    if (path.size() >= size) {
        std::memcpy(buffer, path.data(), size - 1);
        buffer[size - 1] = '\0';
        return size;
    }
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    return static_cast<DWORD>(path.size());
}

}  // namespace win

namespace desktop {

void SetModulePath(const std::string& path) {
    auto lock = detail::Lock();
    detail::S().modulePath = path;
}

}  // namespace desktop
