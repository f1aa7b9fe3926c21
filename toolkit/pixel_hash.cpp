#include <array>

#include "toolkit/image_search.h"
#include "toolkit/pixel_ops.h"

namespace {

using Table = std::array<win::DWORD, 256>;

// Tables[0] is the reflected CRC-32 table of polynomial 0xEDB88320; Tables[k] advances a byte
// that lies k bytes before the end of an 8-byte block, for hashing 8 bytes per step.
constexpr std::array<Table, 8> MakeTables() {
    std::array<Table, 8> tables{};
    for (win::DWORD n = 0; n < 256; ++n) {
        win::DWORD c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tables[0][n] = c;
    }
    for (int k = 1; k < 8; ++k) {
        for (win::DWORD n = 0; n < 256; ++n) {
            const win::DWORD previous = tables[k - 1][n];
            tables[k][n] = (previous >> 8) ^ tables[0][previous & 0xFF];
        }
    }
    return tables;
}

constexpr std::array<Table, 8> kTables = MakeTables();
static_assert(kTables[0][1] == 0x77073096);

// The step is linear apart from its complement, so eight steps are the plain table steps
// followed by one constant: the complements carried through the steps after them.
constexpr win::DWORD MakeComplementOfEightSteps() {
    win::DWORD carried = 0xFFFFFFFF;
    for (int k = 1; k < 8; ++k) {
        carried = (kTables[0][carried & 0xFF] ^ (carried >> 8)) ^ 0xFFFFFFFF;
    }
    return carried;
}

constexpr win::DWORD kComplementOfEightSteps = MakeComplementOfEightSteps();
constexpr win::DWORD kEmptyHash = 0xFFFFFFFF;

win::DWORD LoadLittleEndian(const win::BYTE* bytes) {
    return static_cast<win::DWORD>(bytes[0]) | (static_cast<win::DWORD>(bytes[1]) << 8) |
           (static_cast<win::DWORD>(bytes[2]) << 16) | (static_cast<win::DWORD>(bytes[3]) << 24);
}

// Exactly Crc32Step over every byte, eight bytes at a time.
void HashBytes(const win::BYTE* bytes, std::size_t count, win::DWORD& state) {
    for (; count >= 8; bytes += 8, count -= 8) {
        const win::DWORD low = LoadLittleEndian(bytes) ^ state;
        const win::DWORD high = LoadLittleEndian(bytes + 4);
        state = kTables[7][low & 0xFF] ^ kTables[6][(low >> 8) & 0xFF] ^
                kTables[5][(low >> 16) & 0xFF] ^ kTables[4][low >> 24] ^ kTables[3][high & 0xFF] ^
                kTables[2][(high >> 8) & 0xFF] ^ kTables[1][(high >> 16) & 0xFF] ^
                kTables[0][high >> 24] ^ kComplementOfEightSteps;
    }
    for (; count > 0; ++bytes, --count)
        Crc32Step(*bytes, &state);
}

}  // namespace

int Crc32Step(win::BYTE byte, win::DWORD* state) {
    *state = ~(kTables[0][(*state & 0xFF) ^ byte] ^ (*state >> 8));
    return 0;
}

bool HashImage(const DibImage& image, win::DWORD& hash) {
    hash = kEmptyHash;
    if (!image.GetBits(0)) return false;
    if (image.IsIndexed()) return true;
    // Top row first; the padding at the end of each row is not part of the picture.
    const std::size_t rowBytes = 3 * static_cast<std::size_t>(image.GetWidth());
    for (int y = 0; y < image.GetHeight(); ++y)
        HashBytes(TopDownRow(image, y), rowBytes, hash);
    return true;
}
