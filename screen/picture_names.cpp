#include "screen/picture_names.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>

#include "toolkit/file_open.h"
#include "toolkit/program_directory.h"

namespace {

namespace fs = std::filesystem;

// A file's time moves in steps of the file system's clock, so a file rewritten soon after it was
// read may keep its time and its size. A reading of a file written less than this before is not
// trusted: the next lookup reads it again.
constexpr auto kSettleTime = std::chrono::seconds(2);

// One reading of the file. It is never changed once made, so a lookup can go on with it while
// another thread replaces it with a newer reading. Only the bytes are held: a file of nothing
// but line ends would cost many times its size as a list of lines.
struct FileReading {
    std::string text;
    // The bytes that a walk stopping at the first line without "0x" reads.
    std::size_t hashLinesBytes = 0;
};

struct CachedFile {
    fs::file_time_type modified{};
    std::uintmax_t size = 0;
    bool settled = false;
    std::shared_ptr<const FileReading> content;
};

std::shared_ptr<const FileReading> TakeReading(const std::string& path) {
    auto file = std::make_shared<FileReading>();
    if (!ReadPlainFile(path, kMaxPictureNameFileBytes, file->text)) return nullptr;
    const std::string_view text = file->text;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::string_view before = rest;
        if (TakePictureNameLine(rest).find("0x") == std::string_view::npos) {
            rest = before;
            break;
        }
    }
    file->hashLinesBytes = text.size() - rest.size();
    return file;
}

// The file as it is on disk now, read again only when its time or size changed (or it was
// written just before the last reading); null when it is missing, unreadable or too large.
std::shared_ptr<const FileReading> CurrentReading(const std::optional<std::string>& directory,
                                                  const char* fileName) {
    if (!directory) return nullptr;
    const std::string path = *directory + fileName;
    std::error_code error;
    const fs::file_time_type modified = fs::last_write_time(path, error);
    const std::uintmax_t size = error ? 0 : fs::file_size(path, error);

    static std::mutex mutex;
    static std::map<std::string, CachedFile> cache;
    const std::lock_guard lock(mutex);
    if (error || size > static_cast<std::uintmax_t>(kMaxPictureNameFileBytes)) {
        cache.erase(path);
        return nullptr;
    }
    CachedFile& entry = cache[path];
    if (!entry.content || !entry.settled || modified != entry.modified || size != entry.size) {
        entry.settled = fs::file_time_type::clock::now() - modified > kSettleTime;
        entry.content = TakeReading(path);
        entry.modified = modified;
        entry.size = size;
    }
    return entry.content;
}

}  // namespace

std::string_view TakePictureNameLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (end == std::string_view::npos) {
        text = {};
        return line;
    }
    text.remove_prefix(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

bool ReadMatchingLine(const char* fileName, int lineNumber, const char* text, ui::CString& line) {
    if (lineNumber < 1) return false;
    const std::shared_ptr<const FileReading> file = CurrentReading(GetProgramDirectory(), fileName);
    if (!file) return false;
    std::string_view rest = file->text;
    std::string_view read;
    int number = 0;
    for (; number < lineNumber && !rest.empty(); ++number)
        read = TakePictureNameLine(rest);
    // After a false result the out text holds the last line read, if any.
    if (number > 0) line = std::string(read);
    return number == lineNumber && line.find(text) != std::string::npos;
}

std::optional<std::string> FindPictureName(const std::string& hashText,
                                           bool stopAtLineWithoutHash) {
    const std::shared_ptr<const FileReading> file =
        CurrentReading(GetProgramDirectory(), "mps.txt");
    if (!file) return std::nullopt;
    // One pass gives what reading line 1, 2, 3, ... with ReadMatchingLine gives. The hash text is
    // searched by its last character, which skips most of a line full of zeros at once.
    std::string_view rest = file->text;
    if (stopAtLineWithoutHash) rest = rest.substr(0, file->hashLinesBytes);
    const std::boyer_moore_horspool_searcher holdsHash(hashText.begin(), hashText.end());
    while (!rest.empty()) {
        const std::string_view line = TakePictureNameLine(rest);
        const std::size_t colon = line.find(':');
        // A line with a colon is never empty, so an empty hash text is found in it too.
        if (colon != std::string_view::npos &&
            holdsHash(line.begin(), line.end()).first != line.end()) {
            return std::string(line.substr(0, colon));
        }
    }
    return std::nullopt;
}
