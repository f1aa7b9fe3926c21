#include "solver/data_file_checks.h"

#include <algorithm>
#include <fstream>

std::string VersionNumber(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (c < '0' || c > '9' || (c == '0' && digits.empty())) continue;
        digits += c;
    }
    return digits;
}

std::string ReadVersionText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string text(kMaxVersionBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(file.gcount()));
    return text.size() > static_cast<size_t>(kMaxVersionBytes) ? std::string() : text;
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
    std::ifstream file(path, std::ios::binary);
    std::string line;
    while (std::getline(file, line)) {
        if (line.find(':') != std::string::npos && line.find("0x") != std::string::npos) {
            return true;
        }
    }
    return false;
}
