// The settings file "Wenmark.ini" beside the program. Made on the stack wherever settings are
// read or written; it keeps nothing, so every read and write goes to the file.
#pragma once

#include <string>

#include "ui/cstring.h"

class CConfig {
  public:
    CConfig();
    virtual ~CConfig() = default;

    // The key's integer, or the default when the file, the section or the key is missing.
    int GetInt(const char* section, const char* key, int defaultValue) const;
    ui::CString GetString(const char* section, const char* key, const char* defaultValue) const;
    // False when the file could not be written.
    bool WriteInt(const char* section, const char* key, int value) const;
    bool WriteString(const char* section, const char* key, const char* value) const;

    // Empty when the program's directory is unknown or the file's path would be too long: every
    // read then gives its default and every write fails.
    const std::string& Path() const { return m_path; }

  private:
    std::string m_path;
};
