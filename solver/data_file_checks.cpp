#include "solver/data_file_checks.h"

#include <algorithm>
#include <string_view>

#include "screen/point_lists.h"
#include "toolkit/file_open.h"

namespace {

constexpr std::string_view kHashPrefix = "0x";
constexpr std::size_t kHashTextLength = 10;  // "0x" and eight hex digits
constexpr int kSignatureFields = 6;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Bytes that text does not hold: a server's binary answer, a compressed body.
bool IsControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t') || byte == 0x7f;
}

bool HoldsControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(), IsControl);
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Blank lines and line ends at the end of a file are harmless; so is a last line without its end.
std::string_view WithoutTrailingSpace(std::string_view text) {
    while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// A decimal integer, with one sign and blanks around it as the solver's reading allows.
bool IsInteger(std::string_view field) {
    while (!field.empty() && IsBlank(field.front()))
        field.remove_prefix(1);
    field = WithoutTrailingBlanks(field);
    if (!field.empty() && (field.front() == '-' || field.front() == '+')) field.remove_prefix(1);
    return !field.empty() && std::all_of(field.begin(), field.end(), IsDigit);
}

// Exactly count integers separated by commas.
bool IsIntegerList(std::string_view text, int count) {
    for (int field = 1; field <= count; ++field) {
        const std::size_t comma = text.find(',');
        if ((comma == std::string_view::npos) != (field == count)) return false;
        if (!IsInteger(text.substr(0, comma))) return false;
        text.remove_prefix(field == count ? text.size() : comma + 1);
    }
    return true;
}

// The text after the first colon of a line that begins with a name; none without one.
bool SplitAtName(std::string_view line, std::string_view& rest) {
    const std::size_t colon = line.find(':');
    if (colon == 0 || colon == std::string_view::npos) return false;
    rest = line.substr(colon + 1);
    return true;
}

bool IsQuestionLine(std::string_view line) {
    std::string_view key;
    return SplitAtName(line, key) && (key == kMagnifierKey || key == kSpotDifferenceKey ||
                                      IsIntegerList(key, kSignatureFields));
}

bool IsAnswerLine(std::string_view line) {
    constexpr int kCoordinates = 2;
    return line.size() >= 2 && line.front() == '(' && line.back() == ')' &&
           IsIntegerList(line.substr(1, line.size() - 2), kCoordinates);
}

bool IsLowerHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f');
}

// "0x", eight lower-case hex digits and no further letter or digit: not cut, not part of more.
bool StartsWithWholeHashText(std::string_view text) {
    return text.size() >= kHashTextLength &&
           std::all_of(text.begin() + kHashPrefix.size(), text.begin() + kHashTextLength,
                       IsLowerHexDigit) &&
           (text.size() == kHashTextLength ||
            !(IsDigit(text[kHashTextLength]) || IsLetter(text[kHashTextLength])));
}

bool IsPictureNameLine(std::string_view line) {
    std::string_view hashes;
    if (!SplitAtName(line, hashes)) return false;
    std::size_t at = hashes.find(kHashPrefix);
    if (at == std::string_view::npos) return false;
    for (; at != std::string_view::npos; at = hashes.find(kHashPrefix, at + kHashPrefix.size())) {
        if (!StartsWithWholeHashText(hashes.substr(at))) return false;
    }
    return true;
}

// A tag, a closing tag, a comment or a declaration of a page.
bool HoldsMarkup(std::string_view text) {
    for (std::size_t at = text.find('<'); at != std::string_view::npos && at + 1 < text.size();
         at = text.find('<', at + 1)) {
        const char next = text[at + 1];
        if (IsLetter(next) || next == '/' || next == '!' || next == '?') return true;
    }
    return false;
}

}  // namespace

std::string VersionNumber(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (!IsDigit(c) || (c == '0' && digits.empty())) continue;
        digits += c;
    }
    return digits;
}

std::string ReadVersionText(const std::string& path) {
    std::string text;
    return ReadPlainFile(path, kMaxVersionBytes, text) ? text : std::string();
}

bool IsVersionFile(const std::string& path) {
    const std::string text = ReadVersionText(path);
    const auto digits = std::count_if(text.begin(), text.end(), IsDigit);
    const bool plainText = std::none_of(
        text.begin(), text.end(), [](char c) { return IsControl(c) && c != '\r' && c != '\n'; });
    return digits >= 1 && digits <= kMaxVersionDigits && plainText && !HoldsMarkup(text);
}

bool IsQuestionFile(const std::string& path) {
    std::string bytes;
    if (!ReadPlainFile(path, kMaxQuestionFileBytes, bytes)) return false;
    // CR, LF or both end a line, and empty lines count for nothing, as the loader reads them.
    std::string_view text = WithoutTrailingSpace(bytes);
    long long lines = 0;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view line = WithoutTrailingBlanks(text.substr(0, end));
        text.remove_prefix(std::min(end, text.size()));
        if (!text.empty()) text.remove_prefix(1);
        if (end == 0) continue;
        const bool question = lines % 2 == 0;
        if (HoldsControl(line) || !(question ? IsQuestionLine(line) : IsAnswerLine(line))) {
            return false;
        }
        ++lines;
    }
    return lines > 0 && lines % 2 == 0;
}

bool IsPictureNameFile(const std::string& path) {
    std::string bytes;
    if (!ReadPlainFile(path, kMaxPictureNameFileBytes, bytes)) return false;
    // The lookups stop at a line without a hash text, so no line may lack one, a blank one too.
    std::string_view text = WithoutTrailingSpace(bytes);
    if (text.empty()) return false;
    while (!text.empty()) {
        const std::string_view line = WithoutTrailingBlanks(TakePictureNameLine(text));
        if (HoldsControl(line) || !IsPictureNameLine(line)) return false;
    }
    return true;
}
