// A new version of a file, written beside it under a temporary name and renamed over it only
// once it is complete and checked, so the old file stays whole until then.
#pragma once

#include <string>
#include <string_view>

class StagedFile {
  public:
    explicit StagedFile(std::string target);
    // Removes the temporary file unless it was committed.
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Where the new version is written.
    const std::string& path() const { return path_; }
    // Writes the whole new version at once.
    bool Write(std::string_view bytes) const;
    // Renames the new version over the target in one step.
    bool Commit();

  private:
    std::string target_;
    std::string path_;
    bool committed_ = false;
};

// Renames in one step, replacing what lies at to.
bool ReplaceFile(const std::string& from, const std::string& to);
