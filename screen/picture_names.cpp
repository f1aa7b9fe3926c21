#include "screen/picture_names.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>
#include <vector>

#include "toolkit/program_directory.h"

namespace {

namespace fs = std::filesystem;

struct CachedFile {
    fs::file_time_type modified{};
    std::uintmax_t size = 0;
    bool readable = false;
    std::vector<std::string> lines;
};

// Lines end at a line feed; a carriage return before it is not part of the line.
std::vector<std::string> ReadLines(const std::string& path, bool& readable) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    readable = static_cast<bool>(in);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r' && !in.eof()) line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

const CachedFile& LinesOf(const std::string& path) {
    static std::map<std::string, CachedFile> cache;
    CachedFile& entry = cache[path];
    std::error_code error;
    const auto modified = fs::last_write_time(path, error);
    const auto size = error ? 0 : fs::file_size(path, error);
    if (error) {
        entry = CachedFile{};
    } else if (!entry.readable || modified != entry.modified || size != entry.size) {
        entry.lines = ReadLines(path, entry.readable);
        entry.modified = modified;
        entry.size = size;
    }
    return entry;
}

bool HoldsHashAndColon(const std::string& line, const std::string& hashText) {
    return line.find(hashText) != std::string::npos && line.find(':') != std::string::npos;
}

}  // namespace

bool ReadMatchingLine(const char* fileName, int lineNumber, const char* text, ui::CString& line) {
    if (lineNumber < 1) return false;
    const CachedFile& file = LinesOf(GetProgramDirectory() + fileName);
    const auto& lines = file.lines;
    if (static_cast<size_t>(lineNumber) > lines.size()) {
        if (!lines.empty()) line = lines.back();
        return false;
    }
    line = lines[static_cast<size_t>(lineNumber) - 1];
    return line.find(text) != std::string::npos;
}

std::optional<std::string> FindPictureName(const std::string& hashText,
                                           bool stopAtLineWithoutHash) {
    if (stopAtLineWithoutHash) {
        ui::CString line;
        for (int n = 1; ReadMatchingLine("mps.txt", n, "0x", line); ++n) {
            if (HoldsHashAndColon(line, hashText)) return line.substr(0, line.find(':'));
        }
        return std::nullopt;
    }
    for (const std::string& line : LinesOf(GetProgramDirectory() + "mps.txt").lines) {
        if (HoldsHashAndColon(line, hashText)) return line.substr(0, line.find(':'));
    }
    return std::nullopt;
}
