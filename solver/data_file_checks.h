// What a downloaded knowledge file must hold before it may replace the local one, and how
// data versions compare.
#pragma once

#include <string>
#include <string_view>

#include "solver/question_file.h"

constexpr long long kMaxVersionBytes = 64;
// Both knowledge files are refused beyond what the question loader reads.
constexpr long long kMaxKnowledgeFileBytes = kMaxQuestionFileBytes;
constexpr int kMaxVersionDigits = 31;

// The data version of a version text: its decimal digits in order with leading zeros removed
// ("1.0" and "010" give "10", a text without digits gives ""). Comparing these strings gives
// the answer the digits read as one number would, for any number of digits.
std::string VersionNumber(std::string_view text);

// The version text of a file, or "" when it is missing, unreadable or longer than a version.
std::string ReadVersionText(const std::string& path);

// A version text holds 1 to kMaxVersionDigits digits in at most kMaxVersionBytes bytes.
bool IsVersionFile(const std::string& path);
// The question loader reads at least one record from it.
bool IsQuestionFile(const std::string& path);
// At least one line names a picture and a hash: it holds ':' and "0x".
bool IsPictureNameFile(const std::string& path);
