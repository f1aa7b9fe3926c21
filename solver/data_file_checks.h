// What a downloaded knowledge file must hold before it may replace the local one, and how
// data versions compare. Each rule takes the whole file: a file that is in its format only in
// part (a page from a proxy, a body cut short) is refused. Differences a real file may have
// without harm are not faults: CR LF line ends, no line end after the last line, blanks at the
// ends of lines and blank lines at the end of the file.
#pragma once

#include <string>
#include <string_view>

#include "screen/picture_names.h"
#include "solver/question_file.h"

constexpr long long kMaxVersionBytes = 64;
constexpr int kMaxVersionDigits = 31;

// The data version of a version text: its decimal digits in order with leading zeros removed
// ("1.0" and "010" give "10", a text without digits gives ""). Comparing these strings gives
// the answer the digits read as one number would, for any number of digits.
std::string VersionNumber(std::string_view text);

// The version text of a file, or "" when it is missing, unreadable or longer than a version.
std::string ReadVersionText(const std::string& path);

// A version text: 1 to kMaxVersionDigits digits in at most kMaxVersionBytes bytes of text, and
// no markup.
bool IsVersionFile(const std::string& path);
// Pairs of lines, each a question (a picture name, a colon and "mgnfyglss", "spotdiff" or six
// decimal integers separated by commas) and its answer ("(x,y)", two decimal integers), within
// kMaxQuestionFileBytes.
bool IsQuestionFile(const std::string& path);
// Lines of a picture name, a colon and at least one hash text ("0x" and eight lower-case hex
// digits), where every "0x" after the colon begins a whole one, within kMaxPictureNameFileBytes.
bool IsPictureNameFile(const std::string& path);
