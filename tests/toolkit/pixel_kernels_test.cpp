// The vectorised comparisons and the template search built on them against their plain loops,
// on random pictures: the fast forms must give exactly what the plain ones give.
#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <vector>

#include "image_fixtures.h"
#include "toolkit/image_search.h"
#include "toolkit/pixel_kernels.h"

namespace {

// Bytes near a few levels, so that differences fall on both sides of every tolerance tried.
std::vector<win::BYTE> RandomBytes(std::mt19937& random, std::size_t count) {
    std::uniform_int_distribution<int> level(0, 3);
    std::uniform_int_distribution<int> jitter(-30, 30);
    std::vector<win::BYTE> bytes(count);
    for (win::BYTE& b : bytes) {
        const int levels[] = {0, 100, 128, 255};
        b = static_cast<win::BYTE>(std::clamp(levels[level(random)] + jitter(random), 0, 255));
    }
    return bytes;
}

constexpr int kTolerances[] = {-1, 0, 1, 15, 25, 35, 105, 254, 255, 300};

TEST(PixelKernels, StepsAgreeWithThePlainLoops) {
    std::mt19937 random(20);
    for (int round = 0; round < 2000; ++round) {
        const std::vector<win::BYTE> a = RandomBytes(random, 48);
        std::vector<win::BYTE> b = a;
        for (std::size_t k = 0; k < b.size(); k += 1 + random() % 5)
            b[k] = RandomBytes(random, 1)[0];
        for (int tolerance : kTolerances) {
            ASSERT_EQ(DifferingPixelBits(a.data(), b.data(), tolerance),
                      DifferingPixelBitsPlain(a.data(), b.data(), tolerance))
                << round << " at " << tolerance;
            for (int count : {0, 1, 15, 16, 17, 31, 32, 33, 48}) {
                ASSERT_EQ(BytesAgree(a.data(), b.data(), count, tolerance),
                          BytesAgreePlain(a.data(), b.data(), count, tolerance))
                    << round << " at " << tolerance << " over " << count;
            }
        }
    }
}

TEST(PixelKernels, PixelBitsCountAsAPopulationCountDoes) {
    std::mt19937 random(19);
    for (int round = 0; round < 5000; ++round) {
        const std::uint64_t bits = (std::uint64_t{random()} << 32 | random()) & kStepPixelBits;
        ASSERT_EQ(CountPixelBits(bits), std::popcount(bits)) << bits;
    }
    EXPECT_EQ(CountPixelBits(kStepPixelBits), 16);
    EXPECT_EQ(CountPixelBits(0), 0);
}

TEST(PixelKernels, RowsCountAndMarkEveryDifferingPixel) {
    std::mt19937 random(21);
    for (int count : {0, 1, 15, 16, 17, 40, 100}) {
        const std::vector<win::BYTE> a = RandomBytes(random, 3 * count);
        const std::vector<win::BYTE> b = RandomBytes(random, 3 * count);
        for (int tolerance : kTolerances) {
            std::vector<int> expected;
            for (int i = 0; i < count; ++i) {
                if (!PixelsAgree(&a[3 * i], &b[3 * i], tolerance)) expected.push_back(i);
            }
            std::vector<int> marked;
            ForEachDifferingPixel(a.data(), b.data(), count, tolerance,
                                  [&](int i) { marked.push_back(i); });
            EXPECT_EQ(marked, expected) << count << " at " << tolerance;
            EXPECT_EQ(CountDifferingPixels(a.data(), b.data(), count, tolerance),
                      static_cast<int>(expected.size()));
        }
    }
}

// Pictures of few colours with copies of the template pasted in, some of them spoilt, so that
// matches, near misses and ties all happen.
TEST(TemplateSearch, TheFastSearchFindsWhatThePlainSearchFinds) {
    std::mt19937 random(22);
    const win::COLORREF colours[] = {0x000000, 0xFFFFFF, 0x406080, 0x426282, 0x00FF00, 0x7F7F7F};
    std::uniform_int_distribution<int> pick(0, 5);
    for (int round = 0; round < 300; ++round) {
        const int width = 1 + static_cast<int>(random() % 70);
        const int height = 1 + static_cast<int>(random() % 30);
        Picture page(width, height, 0);
        for (win::COLORREF& p : page.pixels)
            p = colours[pick(random)];
        const int tw = 1 + static_cast<int>(random() % std::min(width, 24));
        const int th = 1 + static_cast<int>(random() % std::min(height, 8));
        Picture part(tw, th, 0);
        for (win::COLORREF& p : part.pixels)
            p = colours[pick(random) % 3];
        for (int copies = static_cast<int>(random() % 4); copies > 0; --copies) {
            Picture copy = part;
            if (random() % 2) copy.pixels[random() % copy.pixels.size()] ^= 0x0A0A0A;
            page.Paste(copy, static_cast<int>(random() % (width - tw + 1)),
                       static_cast<int>(random() % (height - th + 1)));
        }
        DibImage image;
        DibImage templ;
        ToImage(page, image);
        ToImage(part, templ);
        const Point start{static_cast<int>(random() % width) - 2,
                          static_cast<int>(random() % height) - 2};
        for (int tolerance : {0, 5, 15, 35}) {
            for (int allowance : {0, 1, 3}) {
                Point fast{-7, -7};
                Point plain{-7, -7};
                const bool fastFound =
                    SearchTemplateInImage(image, templ, tolerance, allowance, fast, start);
                const bool plainFound =
                    SearchTemplateInImagePlain(image, templ, tolerance, allowance, plain, start);
                ASSERT_EQ(fastFound, plainFound) << round << " " << tolerance << " " << allowance;
                ASSERT_EQ(fast, plain) << round << " " << tolerance << " " << allowance;
            }
        }
    }
}

}  // namespace
