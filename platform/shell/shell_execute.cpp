/*
 * Records each shell-execute request in the shared desktop state, with null strings stored as
 * empty ones, and reports success without starting anything; ShellOpens returns a copy of that log
 * taken under the lock.
 */
#include "desktop/state.h"
#include "win/shell.h"

namespace {

std::string TextOf(win::LPCSTR text) {
    return text ? text : "";
}

}  // namespace

namespace win {

HINSTANCE ShellExecuteA(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                        INT show) {
    using namespace desktop::detail;
    auto lock = Lock();
    S().shell.opens.push_back(
        {owner, TextOf(verb), TextOf(file), TextOf(parameters), TextOf(directory), show});
    // Values above 32 mean success.
    return reinterpret_cast<HINSTANCE>(static_cast<std::uintptr_t>(42));
}

}  // namespace win

namespace desktop {

std::vector<ShellOpen> ShellOpens() {
    auto lock = detail::Lock();
    return detail::S().shell.opens;
}

}  // namespace desktop
