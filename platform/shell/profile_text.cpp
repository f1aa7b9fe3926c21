/*
 * Splits ini text into lines, each kept as a body plus its original line end and classified as a
 * section header, a key line or other text. Lookups and rewrites both find the first section whose
 * trimmed name matches case-insensitively, then the first matching key inside that section's span.
 * A rewrite copies every untouched line byte for byte and adds CRLF only where it inserts text.
 * Storable and ProfileInt work on single strings.
 */
#include "shell/profile_text.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <vector>

namespace shell {

namespace {

constexpr std::string_view kNewLine = "\r\n";

// One parsed line; name and value view into the same text as body, so they live only as long as
// that text.
struct Line {
    std::string_view body;    // without its line end
    std::string_view ending;  // "\r\n", "\n" or empty on a last line without one
    enum Kind { Other, Section, Key } kind = Other;
    std::string_view name;  // the section or key name, trimmed
    std::string_view value;
};

std::string_view Trim(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Compares byte by byte through tolower, so names of different lengths never match.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

Line Classify(std::string_view body, std::string_view ending) {
    Line line;
    line.body = body;
    line.ending = ending;
    std::string_view text = Trim(body);
    // The name runs up to the first ']', or to the end of the line when there is none, so '[ a ]
    // x' names 'a'.
    if (text.starts_with('[')) {
        text.remove_prefix(1);
        line.kind = Line::Section;
        line.name = Trim(text.substr(0, text.find(']')));
    } else if (!text.starts_with(';') && text.find('=') != std::string_view::npos) {
        std::size_t equals = text.find('=');
        line.kind = Line::Key;
        line.name = Trim(text.substr(0, equals));
        line.value = Trim(text.substr(equals + 1));
    }
    return line;
}

std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        std::size_t bodyEnd = end == std::string_view::npos ? text.size() : end;
        // Only a '\r' directly before a '\n' moves into the ending; a last line without '\n' keeps
        // any trailing '\r' in its body.
        if (bodyEnd > 0 && end != std::string_view::npos && text[bodyEnd - 1] == '\r') --bodyEnd;
        lines.push_back(Classify(text.substr(0, bodyEnd), text.substr(bodyEnd, next - bodyEnd)));
        text.remove_prefix(next);
    }
    return lines;
}

// The first section of that name: the index of its header line and of the line after its end.
struct SectionSpan {
    std::size_t header;
    std::size_t end;
};

// The span stops at the next header of any name, so a later section with the same name is never
// searched.
std::optional<SectionSpan> FindSection(const std::vector<Line>& lines, std::string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != Line::Section || !SameName(lines[i].name, Trim(section))) continue;
        std::size_t end = i + 1;
        while (end < lines.size() && lines[end].kind != Line::Section)
            ++end;
        return SectionSpan{i, end};
    }
    return std::nullopt;
}

// A second key of the same name later in the section is ignored.
std::optional<std::size_t> FindKey(const std::vector<Line>& lines, SectionSpan span,
                                   std::string_view key) {
    for (std::size_t i = span.header + 1; i < span.end; ++i)
        if (lines[i].kind == Line::Key && SameName(lines[i].name, Trim(key))) return i;
    return std::nullopt;
}

// Strips one matching pair only: "a" gives a, while "a' keeps both marks.
std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The key is trimmed, but the value is written exactly as given.
void AppendKeyLine(std::string& out, std::string_view key, std::string_view value) {
    out.append(Trim(key)).append("=").append(value);
}

}  // namespace

std::optional<std::string> ProfileValue(std::string_view text, std::string_view section,
                                        std::string_view key) {
    std::vector<Line> lines = SplitLines(text);
    auto span = FindSection(lines, section);
    if (!span) return std::nullopt;
    auto found = FindKey(lines, *span, key);
    if (!found) return std::nullopt;
    return std::string(Unquoted(lines[*found].value));
}

std::string WithProfileValue(std::string_view text, std::string_view section, std::string_view key,
                             std::string_view value) {
    std::vector<Line> lines = SplitLines(text);
    std::string out;
    out.reserve(text.size() + key.size() + value.size() + section.size() + 16);
    auto copy = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            out += lines[i].body;
            out += lines[i].ending;
        }
    };
    // A line that the file ended without a line end needs one before anything follows it.
    auto endLine = [&] {
        if (!out.empty() && out.back() != '\n') out += kNewLine;
    };
    auto span = FindSection(lines, section);
    if (!span) {
        copy(0, lines.size());
        endLine();
        // Adds a blank line before the new section unless the text is empty or its last line is
        // already blank; 'a=1' without a line end first gains CRLF from endLine, then a second
        // CRLF, then the header.
        if (!out.empty() && !Trim(lines.back().body).empty()) out += kNewLine;
        out.append("[").append(Trim(section)).append("]").append(kNewLine);
        AppendKeyLine(out, key, value);
        out += kNewLine;
        return out;
    }
    if (auto found = FindKey(lines, *span, key)) {
        copy(0, *found);
        AppendKeyLine(out, key, value);
        out += lines[*found].ending;
        copy(*found + 1, lines.size());
        return out;
    }
    // After the section's last line that is not empty, so that the empty line that separates it
    // from the next section stays below the new key.
    std::size_t insertAt = span->end;
    // For a header, 'a=1', an empty line and the next header, the span end is 3 and the loop stops
    // at 2, so the key lands right after 'a=1'; an empty section gets it right after its header.
    while (insertAt > span->header + 1 && Trim(lines[insertAt - 1].body).empty())
        --insertAt;
    copy(0, insertAt);
    endLine();
    AppendKeyLine(out, key, value);
    out += kNewLine;
    copy(insertAt, lines.size());
    return out;
}

bool Storable(std::string_view section, std::string_view key, std::string_view value) {
    auto oneLine = [](std::string_view text) {
        return text.find_first_of("\r\n") == std::string_view::npos;
    };
    std::string_view name = Trim(key);
    return oneLine(section) && oneLine(key) && oneLine(value) &&
           section.find(']') == std::string_view::npos && !name.empty() &&
           name.find('=') == std::string_view::npos && !name.starts_with('[') &&
           !name.starts_with(';');
}

int ProfileInt(std::string_view value) {
    // A leading '+' or blank counts as a non-digit, so the result is 0.
    bool negative = value.starts_with('-');
    if (negative) value.remove_prefix(1);
    std::int64_t magnitude = 0;
    for (char c : value) {
        if (c < '0' || c > '9') break;
        // The cap of INT_MAX + 1 keeps the sum from overflowing and lets '-2147483648' reach
        // INT_MIN exactly, while the same digits without '-' clamp to INT_MAX.
        magnitude = std::min<std::int64_t>(magnitude * 10 + (c - '0'),
                                           static_cast<std::int64_t>(INT_MAX) + 1);
    }
    std::int64_t result = negative ? -magnitude : magnitude;
    return static_cast<int>(std::clamp<std::int64_t>(result, INT_MIN, INT_MAX));
}

}  // namespace shell
