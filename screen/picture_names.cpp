#include "screen/picture_names.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>
#include <vector>

#include "toolkit/program_directory.h"

namespace {

namespace fs = std::filesystem;

// Larger files are no picture-name file; the question files have the same bound.
constexpr std::uintmax_t kMaxFileBytes = 64ull * 1024 * 1024;
// A file's time moves in steps of the file system's clock, so a file rewritten soon after it was
// read may keep its time and its size. A reading of a file written less than this before is not
// trusted: the next lookup reads it again.
constexpr auto kSettleTime = std::chrono::seconds(2);

// One reading of the file. It is never changed once made, so a lookup can go on with it while
// another thread replaces it with a newer reading.
struct FileLines {
    std::string text;
    std::vector<std::string_view> lines;
    // The lines that a walk stopping at the first line without "0x" reads.
    std::size_t linesWithHashText = 0;
};

struct CachedFile {
    fs::file_time_type modified{};
    std::uintmax_t size = 0;
    bool settled = false;
    std::shared_ptr<const FileLines> content;
};

// Lines end at a line feed; a carriage return before it is not part of the line.
std::shared_ptr<const FileLines> ReadLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    auto file = std::make_shared<FileLines>();
    char chunk[1 << 16];
    while (in.read(chunk, sizeof(chunk)) || in.gcount() > 0) {
        file->text.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (file->text.size() > kMaxFileBytes) return nullptr;
    }
    if (in.bad()) return nullptr;
    const std::string_view text = file->text;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            file->lines.push_back(text.substr(start));
            break;
        }
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        file->lines.push_back(line);
        start = end + 1;
    }
    const auto withoutHashText = std::find_if(
        file->lines.begin(), file->lines.end(),
        [](std::string_view line) { return line.find("0x") == std::string_view::npos; });
    file->linesWithHashText = static_cast<std::size_t>(withoutHashText - file->lines.begin());
    return file;
}

// The file's lines as they are on disk now, read again only when its time or size changed (or
// it was written just before the last reading); null when it is missing, unreadable or too large.
std::shared_ptr<const FileLines> CurrentLines(const std::optional<std::string>& directory,
                                              const char* fileName) {
    if (!directory) return nullptr;
    const std::string path = *directory + fileName;
    std::error_code error;
    const fs::file_time_type modified = fs::last_write_time(path, error);
    const std::uintmax_t size = error ? 0 : fs::file_size(path, error);

    static std::mutex mutex;
    static std::map<std::string, CachedFile> cache;
    const std::lock_guard lock(mutex);
    if (error || size > kMaxFileBytes) {
        cache.erase(path);
        return nullptr;
    }
    CachedFile& entry = cache[path];
    if (!entry.content || !entry.settled || modified != entry.modified || size != entry.size) {
        entry.settled = fs::file_time_type::clock::now() - modified > kSettleTime;
        entry.content = ReadLines(path);
        entry.modified = modified;
        entry.size = size;
    }
    return entry.content;
}

}  // namespace

bool ReadMatchingLine(const char* fileName, int lineNumber, const char* text, ui::CString& line) {
    if (lineNumber < 1) return false;
    const std::shared_ptr<const FileLines> file = CurrentLines(GetProgramDirectory(), fileName);
    if (!file) return false;
    const std::vector<std::string_view>& lines = file->lines;
    if (static_cast<std::size_t>(lineNumber) > lines.size()) {
        if (!lines.empty()) line = std::string(lines.back());
        return false;
    }
    line = std::string(lines[static_cast<std::size_t>(lineNumber) - 1]);
    return line.find(text) != std::string::npos;
}

std::optional<std::string> FindPictureName(const std::string& hashText,
                                           bool stopAtLineWithoutHash) {
    const std::shared_ptr<const FileLines> file = CurrentLines(GetProgramDirectory(), "mps.txt");
    if (!file) return std::nullopt;
    // One pass gives what reading line 1, 2, 3, ... with ReadMatchingLine gives. The hash text is
    // searched by its last character, which skips most of a line full of zeros at once.
    const std::size_t walked = stopAtLineWithoutHash ? file->linesWithHashText : file->lines.size();
    const std::boyer_moore_horspool_searcher holdsHash(hashText.begin(), hashText.end());
    for (std::size_t i = 0; i < walked; ++i) {
        const std::string_view line = file->lines[i];
        const std::size_t colon = line.find(':');
        // A line with a colon is never empty, so an empty hash text is found in it too.
        if (colon != std::string_view::npos &&
            holdsHash(line.begin(), line.end()).first != line.end()) {
            return std::string(line.substr(0, colon));
        }
    }
    return std::nullopt;
}
