#include <cstring>
#include <mutex>
#include <string>

#include "shell/file_io.h"
#include "shell/profile_text.h"
#include "win/profile.h"

namespace {

// A settings file is small; anything larger is not one and is neither read nor rewritten.
constexpr std::size_t kLargestProfile = 4 << 20;

// One read-modify-write at a time, so that two threads writing keys lose neither.
std::mutex& WriteMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<std::string> ReadValue(win::LPCSTR section, win::LPCSTR key, win::LPCSTR fileName) {
    if (!section || !key || !fileName) return std::nullopt;
    shell::FileRead file = shell::ReadWholeFile(shell::HostPath(fileName), kLargestProfile);
    if (file.status != shell::FileRead::Read) return std::nullopt;
    return shell::ProfileValue(file.bytes, section, key);
}

}  // namespace

namespace win {

UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName) {
    auto value = ReadValue(section, key, fileName);
    return static_cast<UINT>(value ? shell::ProfileInt(*value) : defaultValue);
}

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                               DWORD size, LPCSTR fileName) {
    if (!buffer || size == 0) return 0;
    auto value = ReadValue(section, key, fileName);
    std::string text = value ? *value : std::string(defaultValue ? defaultValue : "");
    // The platform cuts blanks off the end of a default, never off a value.
    if (!value) text.erase(text.find_last_not_of(" \t") + 1);
    std::size_t count = std::min<std::size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<DWORD>(count);
}

BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    if (!section || !key || !value || !fileName) return FALSE;
    if (!shell::Storable(section, key, value)) return FALSE;
    std::lock_guard<std::mutex> lock(WriteMutex());
    const std::string path = shell::HostPath(fileName);
    shell::FileRead file = shell::ReadWholeFile(path, kLargestProfile);
    if (file.status == shell::FileRead::Failed) return FALSE;
    return shell::ReplaceFile(path, shell::WithProfileValue(file.bytes, section, key, value))
               ? TRUE
               : FALSE;
}

}  // namespace win
