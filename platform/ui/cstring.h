// The framework's text class: a byte string with the few members the program uses.
#pragma once

#include <string>

namespace ui {

class CString : public std::string {
  public:
    using std::string::string;
    CString() = default;
    CString(const std::string& text) : std::string(text) {}
    CString(std::string&& text) : std::string(std::move(text)) {}

    int GetLength() const { return static_cast<int>(size()); }
    bool IsEmpty() const { return empty(); }
    void Empty() { clear(); }
    // Replaces the text with printf-style output of any length.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
};

}  // namespace ui
