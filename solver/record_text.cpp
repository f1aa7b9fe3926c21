// Taking the question records and the screen keys apart. The operations return views into their
// argument, so that the solver's loops over many records allocate nothing.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "solver/engine.h"
#include "solver/leading_integer.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string Without(std::string_view text, std::string_view dropped) {
    std::string kept;
    kept.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
                 [&](char c) { return dropped.find(c) == std::string_view::npos; });
    return kept;
}

// The text after the first separator when something follows it; otherwise the whole text.
std::string_view TextAfter(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos || at + 1 == text.size()) return text;
    return text.substr(at + 1);
}

}  // namespace

int LeadingInteger(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // One past INT_MAX is enough to know that the value saturates either way.
    constexpr std::int64_t kCeiling = std::int64_t{INT_MAX} + 1;
    std::int64_t value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i)
        value = std::min(value * 10 + (text[i] - '0'), kCeiling);
    if (negative) return static_cast<int>(-value);
    return static_cast<int>(std::min<std::int64_t>(value, INT_MAX));
}

// Empty without a colon.
std::string_view Engine::TextBeforeColon(std::string_view text) {
    const size_t at = text.find(':');
    return at == std::string_view::npos ? std::string_view() : text.substr(0, at);
}

std::string_view Engine::TextAfterColon(std::string_view text) {
    return TextAfter(text, ':');
}

std::string_view Engine::TextAfterComma(std::string_view text) {
    return TextAfter(text, ',');
}

// "(x,y)" relative to the picture's anchor; (-1, -1) unless the text begins with '('. The
// parentheses are ignored and the commas after the first are dropped, so "(5)" reads (5, 5) and
// "(1,2,3)" reads (1, 23).
Point Engine::ParsePoint(std::string_view answer) {
    if (answer.empty() || answer.front() != '(') return {-1, -1};
    const std::string bare = Without(answer, "()");
    const size_t comma = bare.find(',');
    const std::string_view tail =
        comma == std::string::npos ? std::string_view(bare) : std::string_view(bare).substr(comma);
    return {LeadingInteger(bare), LeadingInteger(Without(tail, ","))};
}
