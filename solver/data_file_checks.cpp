#include "solver/data_file_checks.h"

#include <algorithm>
#include <string_view>

#include "toolkit/file_open.h"

std::string VersionNumber(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (c < '0' || c > '9' || (c == '0' && digits.empty())) continue;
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
    const auto digits =
        std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits >= 1 && digits <= kMaxVersionDigits;
}

bool IsQuestionFile(const std::string& path) {
    QnaList records;
    return LoadQuestionFile(path.c_str(), records, false);
}

bool IsPictureNameFile(const std::string& path) {
    std::string text;
    if (!ReadPlainFile(path, kMaxKnowledgeFileBytes, text)) return false;
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        if (line.find(':') != std::string_view::npos && line.find("0x") != std::string_view::npos) {
            return true;
        }
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    }
    return false;
}
