#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gdi/pixel_format.h"

namespace {

using desktop::detail::ReadColor;
using desktop::detail::ReadRun;
using desktop::detail::WriteColor;
using desktop::detail::WriteRun;

// Runs of every length from every start column give what reading and writing pixel by pixel
// gives, in rows that end exactly where the run ends, so a read or write past them is caught.
TEST(PixelFormatTest, RunsConvertAsSinglePixelsDo) {
    const std::vector<win::RGBQUAD> noPalette;
    for (int bits : {24, 32}) {
        const int bytes = bits / 8;
        for (int start = 0; start < 3; ++start) {
            for (int count = 0; count < 21; ++count) {
                SCOPED_TRACE(testing::Message() << bits << " bits, " << start << " + " << count);
                std::vector<win::BYTE> row(static_cast<std::size_t>((start + count) * bytes));
                for (std::size_t i = 0; i < row.size(); ++i)
                    row[i] = static_cast<win::BYTE>(i * 37 + 11);
                if (bits == 32) {
                    for (std::size_t i = 3; i < row.size(); i += 4)
                        row[i] = 0;
                }
                std::vector<win::COLORREF> colours(static_cast<std::size_t>(count));
                ReadRun(row.data(), bits, start, count, noPalette, colours.data());
                for (int i = 0; i < count; ++i)
                    ASSERT_EQ(colours[i], ReadColor(row.data(), bits, start + i, noPalette));

                std::vector<win::BYTE> runWritten(row.size(), 0xAB);
                std::vector<win::BYTE> pixelWritten(row.size(), 0xAB);
                for (win::COLORREF& c : colours)
                    c = (c * 2654435761u) & 0xFFFFFF;
                WriteRun(runWritten.data(), bits, start, count, colours.data(), noPalette);
                for (int i = 0; i < count; ++i)
                    WriteColor(pixelWritten.data(), bits, start + i, colours[i], noPalette);
                ASSERT_EQ(runWritten, pixelWritten);
            }
        }
    }
}

}  // namespace
