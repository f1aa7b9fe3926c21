/*
 * Formats printf-style text in two passes: a measuring call, then output into a buffer of exactly
 * that size.
 */
#include "ui/cstring.h"

#include <cstdarg>
#include <cstdio>

namespace ui {

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list measure;
    // The measuring vsnprintf consumes the list it is given, so it works on a copy and keeps args
    // intact for the second pass.
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length < 0) {
        clear();
    } else {
        std::string text(static_cast<size_t>(length) + 1, '\0');
        std::vsnprintf(text.data(), text.size(), format, args);
        text.resize(static_cast<size_t>(length));
        assign(std::move(text));
    }
    va_end(args);
}

}  // namespace ui
