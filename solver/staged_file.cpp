/*
 * Writes a file's replacement to the target name plus ".download" and renames it over the target
 * on commit; the destructor deletes the staged copy when no commit succeeded.
 */
#include "solver/staged_file.h"

#include <cstdio>
#include <filesystem>

#include "toolkit/file_open.h"

StagedFile::StagedFile(std::string target)
    : target_(std::move(target)), path_(target_ + ".download") {}

StagedFile::~StagedFile() {
    if (committed_) return;
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

bool StagedFile::Write(std::string_view bytes) const {
    OpenFile file = OpenPlainFile(path_, true);
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    // fclose can fail while flushing buffered bytes, so its result counts as well as fwrite's.
    return std::fclose(file.release()) == 0 && written;
}

bool StagedFile::Commit() {
    committed_ = ReplaceFile(path_, target_);
    return committed_;
}

bool ReplaceFile(const std::string& from, const std::string& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return !error;
}
