// Any ini file and any names: reads fit their buffer and agree with each other, a write that is
// refused leaves the file as it was, and one that succeeds reads back (trimmed and unquoted) and
// changes no other key.
#include <cctype>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/targets.h"
#include "tests/support/temp_dir.h"
#include "win/profile.h"

namespace {

constexpr win::DWORD kLargeBuffer = 32767;

// What a C string argument holds: the text up to its first NUL.
std::string CText(const std::string& text) {
    return text.c_str();
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A read drops quotation marks that enclose the whole value.
std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

bool SameName(std::string_view a, std::string_view b) {
    a = Trimmed(a);
    b = Trimmed(b);
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

struct Key {
    std::string section;
    std::string name;
};

// The key's value, or nothing when the file does not give one: two different defaults tell.
std::optional<std::string> ValueOf(const Key& key, const std::string& path) {
    auto buffer = std::make_unique<char[]>(kLargeBuffer);
    std::string values[2];
    const char* defaults[2] = {"", "\x01"};
    for (int i = 0; i < 2; ++i) {
        const win::DWORD count =
            win::GetPrivateProfileStringA(key.section.c_str(), key.name.c_str(), defaults[i],
                                          buffer.get(), kLargeBuffer, path.c_str());
        FUZZ_CHECK(count < kLargeBuffer && buffer[count] == '\0');
        values[i].assign(buffer.get(), count);
    }
    if (values[0] != values[1]) return std::nullopt;
    return values[0];
}

// An optional '-' and up to nine digits read as the number they spell.
std::optional<int> SmallNumber(std::string_view value) {
    const bool negative = value.starts_with('-');
    if (negative) value.remove_prefix(1);
    const std::size_t digits = value.find_first_not_of("0123456789");
    const std::string_view number = value.substr(0, digits);
    if (number.size() > 9) return std::nullopt;
    const int magnitude = number.empty() ? 0 : std::stoi(std::string(number));
    return negative ? -magnitude : magnitude;
}

void CheckReads(const Key& key, const std::string& path, win::DWORD smallSize) {
    const std::optional<std::string> value = ValueOf(key, path);
    FUZZ_CHECK(!value || value->find('\n') == std::string::npos);

    constexpr int kMissing = -77;
    const int number = static_cast<int>(
        win::GetPrivateProfileIntA(key.section.c_str(), key.name.c_str(), kMissing, path.c_str()));
    if (!value) {
        FUZZ_CHECK(number == kMissing);
    } else if (const std::optional<int> expected = SmallNumber(*value)) {
        FUZZ_CHECK(number == *expected);
    }

    // A buffer of exactly the size given, so that a write past it is seen.
    auto small = std::make_unique<char[]>(smallSize);
    const win::DWORD count = win::GetPrivateProfileStringA(
        key.section.c_str(), key.name.c_str(), "default", small.get(), smallSize, path.c_str());
    FUZZ_CHECK(count < smallSize && small[count] == '\0');
    const std::string full = value.value_or("default");
    FUZZ_CHECK(full.compare(0, count, small.get(), count) == 0);
    FUZZ_CHECK(count == std::min<std::size_t>(full.size(), smallSize - 1));
}

std::string FileBytes(const TempDir& dir) {
    return dir.Read("Wenmark.ini").value_or("<missing>");
}

}  // namespace

void FuzzProfile(FuzzBytes input) {
    static const TempDir dir;
    FuzzInput in(input);
    const Key key{CText(in.Text(24)), CText(in.Text(24))};
    const std::string value = CText(in.Text(40));
    const Key other{CText(in.Text(24)), CText(in.Text(24))};
    const win::DWORD smallSize = static_cast<win::DWORD>(in.Int(1, 48));
    const std::string path = dir.Write("Wenmark.ini", in.Rest());

    CheckReads(key, path, smallSize);
    CheckReads(other, path, smallSize);
    const std::string before = FileBytes(dir);
    const std::optional<std::string> otherBefore = ValueOf(other, path);

    const bool written = win::WritePrivateProfileStringA(key.section.c_str(), key.name.c_str(),
                                                         value.c_str(), path.c_str()) != win::FALSE;
    if (!written) {
        FUZZ_CHECK(FileBytes(dir) == before);
        return;
    }
    FUZZ_CHECK(ValueOf(key, path) == std::string(Unquoted(Trimmed(value))));
    if (!SameName(key.section, other.section) || !SameName(key.name, other.name)) {
        FUZZ_CHECK(ValueOf(other, path) == otherBefore);
    }
    CheckReads(key, path, smallSize);
}
