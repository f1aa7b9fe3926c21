// The text of an ini file: finding a value and changing one, keeping every other byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shell {

// The value of the first matching key in the first matching section, as a read gives it: trimmed,
// and without the quotation marks (single or double) that enclose the whole of it.
std::optional<std::string> ProfileValue(std::string_view text, std::string_view section,
                                        std::string_view key);
// The text with the key set to value: its line replaced in place, or a new line after the last
// line of the section, or a new section at the end after one empty line.
std::string WithProfileValue(std::string_view text, std::string_view section, std::string_view key,
                             std::string_view value);
// Whether a write of these names and this value reads back the same (but for blanks around the
// value, which a read trims, and quotation marks enclosing it, which a read drops): each fits on one line, a section holds no ']', a key is not blank,
// holds no '=' and does not start like a section or a comment.
bool Storable(std::string_view section, std::string_view key, std::string_view value);
// An optional '-' and decimal digits up to the first other character; 0 without digits. Values
// beyond the int range saturate.
int ProfileInt(std::string_view value);

}  // namespace shell
