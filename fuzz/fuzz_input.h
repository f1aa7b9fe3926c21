// A fuzzer's bytes read as the values a target needs. Past the end every value is its smallest,
// so any input, even an empty one, decodes to something.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class FuzzInput {
  public:
    explicit FuzzInput(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool Empty() const { return bytes_.empty(); }
    std::size_t Remaining() const { return bytes_.size(); }
    std::uint8_t Byte();
    bool Bool() { return (Byte() & 1) != 0; }
    // A value in [min, max], from as few bytes as the range needs.
    int Int(int min, int max);
    // A text of at most maxLength bytes, its length given by the byte before it.
    std::string Text(std::size_t maxLength);
    // Everything not read yet.
    std::string Rest();

  private:
    std::span<const std::uint8_t> bytes_;
};

// The input as the bytes of a file.
std::string AsText(std::span<const std::uint8_t> bytes);
