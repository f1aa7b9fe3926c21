// Reading the numbers of the question records and the screen keys.
#pragma once

#include <string_view>

// The decimal integer at the start of the text, as the C library's atoi reads it: leading
// blanks and one sign are skipped, reading stops at the first character that is not a digit, no
// digits give 0. Downloaded text can hold any number of digits, so the value saturates at the
// limits of int instead of overflowing.
int LeadingInteger(std::string_view text);
