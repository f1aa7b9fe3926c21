/*
 * Reads the fuzzer's bytes from the front, each reader shrinking the span it took from, so later
 * values come from later bytes; once the span is empty, bytes read as zero and texts as empty.
 */
#include "fuzz/fuzz_input.h"

#include <algorithm>

std::uint8_t FuzzInput::Byte() {
    if (bytes_.empty()) return 0;
    const std::uint8_t value = bytes_.front();
    bytes_ = bytes_.subspan(1);
    return value;
}

// Takes one byte for each factor of 256 the range needs, high byte first: for [0, 300] the range
// 301 takes two bytes, so bytes 1 and 44 give 300.
int FuzzInput::Int(int min, int max) {
    const std::uint64_t range = static_cast<std::uint64_t>(std::int64_t{max} - min) + 1;
    std::uint64_t value = 0;
    for (std::uint64_t covered = 1; covered < range; covered <<= 8)
        value = value << 8 | Byte();
    return static_cast<int>(min + static_cast<std::int64_t>(value % range));
}

std::string FuzzInput::Text(std::size_t maxLength) {
    const std::size_t length = std::min<std::size_t>({Byte(), maxLength, bytes_.size()});
    std::string text(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(length));
    bytes_ = bytes_.subspan(length);
    return text;
}

std::string FuzzInput::Rest() {
    std::string rest(bytes_.begin(), bytes_.end());
    bytes_ = {};
    return rest;
}

std::string AsText(std::span<const std::uint8_t> bytes) {
    return std::string(bytes.begin(), bytes.end());
}
