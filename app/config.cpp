/*
 * Wraps the Windows private-profile functions around one settings file in the program's directory.
 * The path is worked out once, in the constructor. An empty path turns every read into its default
 * and every write into a failure. No value is kept between calls.
 */
#include "app/config.h"

#include <optional>
#include <vector>

#include "app/paths.h"
#include "toolkit/program_directory.h"
#include "win/win.h"

namespace {

constexpr char kSettingsFile[] = "Wenmark.ini";
// The most a value can hold, its terminator included.
constexpr win::DWORD kLongestValue = 32767;

std::string SettingsPath() {
    const std::optional<std::string> directory = GetProgramDirectory();
    // Never the current directory: without the program's own folder there is no file of ours.
    if (!directory || directory->empty()) return {};
    std::string path = *directory + kSettingsFile;
    // A path longer than kLongestPath counts as no file at all; it is not shortened.
    return path.size() <= kLongestPath ? path : std::string();
}

}  // namespace

CConfig::CConfig() : m_path(SettingsPath()) {}

int CConfig::GetInt(const char* section, const char* key, int defaultValue) const {
    if (m_path.empty()) return defaultValue;
    // The default is returned when the key is missing.
    return static_cast<int>(win::GetPrivateProfileIntA(section, key, defaultValue, m_path.c_str()));
}

ui::CString CConfig::GetString(const char* section, const char* key,
                               const char* defaultValue) const {
    // A null default gives an empty string.
    if (m_path.empty()) return defaultValue ? defaultValue : "";
    std::vector<char> buffer(kLongestValue);
    // The length excludes the terminator. A value too long for the buffer is cut to fit.
    const win::DWORD length = win::GetPrivateProfileStringA(
        section, key, defaultValue, buffer.data(), kLongestValue, m_path.c_str());
    // Built with the explicit length rather than by scanning for the terminator.
    return ui::CString(buffer.data(), length);
}

bool CConfig::WriteInt(const char* section, const char* key, int value) const {
    // The integer is stored as decimal text; for example, -5 is written as "-5".
    return WriteString(section, key, std::to_string(value).c_str());
}

bool CConfig::WriteString(const char* section, const char* key, const char* value) const {
    // Fails without touching any file when the path is empty.
    return !m_path.empty() &&
           win::WritePrivateProfileStringA(section, key, value, m_path.c_str()) != 0;
}
