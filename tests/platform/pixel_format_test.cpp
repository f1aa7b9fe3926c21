#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gdi/pixel_format.h"

namespace {

using desktop::detail::CopyTrueColourRun;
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

// Copying between the true-colour formats gives what reading into COLORREF and writing back
// gives, the fourth byte of a 32-bit pixel included; palette formats are left to that route.
TEST(PixelFormatTest, TrueColourRunsCopyAsTheColourRouteDoes) {
    const std::vector<win::RGBQUAD> noPalette;
    for (int from : {24, 32}) {
        for (int to : {24, 32}) {
            for (int count = 0; count < 21; ++count) {
                SCOPED_TRACE(testing::Message() << from << " to " << to << ", " << count);
                std::vector<win::BYTE> source(static_cast<std::size_t>(count * from / 8));
                for (std::size_t i = 0; i < source.size(); ++i)
                    source[i] = static_cast<win::BYTE>(i * 53 + 7);
                std::vector<win::BYTE> direct(static_cast<std::size_t>(count * to / 8), 0xCD);
                std::vector<win::BYTE> throughColours = direct;
                ASSERT_TRUE(CopyTrueColourRun(source.data(), from, direct.data(), to, count));
                std::vector<win::COLORREF> colours(static_cast<std::size_t>(count));
                ReadRun(source.data(), from, 0, count, noPalette, colours.data());
                WriteRun(throughColours.data(), to, 0, count, colours.data(), noPalette);
                ASSERT_EQ(direct, throughColours);
            }
        }
    }
    win::BYTE pixel[4] = {};
    EXPECT_FALSE(CopyTrueColourRun(pixel, 8, pixel, 24, 1));
    EXPECT_FALSE(CopyTrueColourRun(pixel, 32, pixel, 1, 1));
}

}  // namespace
