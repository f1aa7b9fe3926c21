/*
 * Shrinks or stretches pixels by area averaging, done one axis after the other. Spans finds, for
 * each destination column and row, the source pixels it covers and by how much, in units of
 * 1/count of a source pixel, so every weight is an exact integer. AreaAverage sums the weighted
 * source rows under one destination row for each source column, then folds those sums across each
 * column's span. Each destination pixel's weights add up to sourceWidth × sourceHeight, so a
 * single integer division per channel gives the average.
 */
#include "gdi/halftone.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace desktop::detail {

namespace {

// The source pixels under one destination pixel along one axis, with their overlaps measured
// in 1/count of a source pixel, so every weight is an integer and they add up to `from`.
struct Span {
    int first = 0;
    std::vector<std::int64_t> weights;
};

std::vector<Span> Spans(int from, int count) {
    std::vector<Span> spans(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        // Destination pixel k covers [k·from, (k+1)·from) in these units. For from 3, count 2: k 0
        // gets weights 2, 1 starting at source 0, and k 1 gets 1, 2 starting at source 1; each
        // span adds up to 3.
        std::int64_t begin = std::int64_t{k} * from;
        std::int64_t end = begin + from;
        Span& span = spans[static_cast<std::size_t>(k)];
        span.first = static_cast<int>(begin / count);
        for (std::int64_t s = span.first; s * count < end; ++s)
            span.weights.push_back(std::min(end, (s + 1) * count) - std::max(begin, s * count));
    }
    return spans;
}

}  // namespace

std::vector<win::COLORREF> AreaAverage(const std::vector<win::COLORREF>& source, int sourceWidth,
                                       int sourceHeight, int width, int height) {
    const std::vector<Span> columns = Spans(sourceWidth, width);
    const std::vector<Span> rows = Spans(sourceHeight, height);
    // Column weights add up to sourceWidth and row weights to sourceHeight, so their products add
    // up to this.
    const std::int64_t total = std::int64_t{sourceWidth} * sourceHeight;
    std::vector<win::COLORREF> out(static_cast<std::size_t>(width) * height);
    // Channel sums of the source rows under one destination row, per source column.
    std::vector<std::array<std::int64_t, 3>> rowSums(static_cast<std::size_t>(sourceWidth));
    for (int j = 0; j < height; ++j) {
        const Span& row = rows[static_cast<std::size_t>(j)];
        // Sums are rebuilt from zero for each destination row.
        std::fill(rowSums.begin(), rowSums.end(), std::array<std::int64_t, 3>{});
        for (std::size_t r = 0; r < row.weights.size(); ++r) {
            const win::COLORREF* line =
                source.data() + static_cast<std::size_t>(row.first + r) * sourceWidth;
            for (int s = 0; s < sourceWidth; ++s) {
                auto& sum = rowSums[static_cast<std::size_t>(s)];
                // The channels run from the low byte up; the same order is used when the pixel is
                // put back together.
                sum[0] += (line[s] & 0xFF) * row.weights[r];
                sum[1] += ((line[s] >> 8) & 0xFF) * row.weights[r];
                sum[2] += ((line[s] >> 16) & 0xFF) * row.weights[r];
            }
        }
        for (int k = 0; k < width; ++k) {
            const Span& column = columns[static_cast<std::size_t>(k)];
            std::array<std::int64_t, 3> sum{};
            for (std::size_t c = 0; c < column.weights.size(); ++c)
                for (int channel = 0; channel < 3; ++channel)
                    sum[channel] += rowSums[static_cast<std::size_t>(column.first) + c][channel] *
                                    column.weights[c];
            win::COLORREF pixel = 0;
            for (int channel = 0; channel < 3; ++channel)
                pixel |= static_cast<win::COLORREF>((sum[channel] + total / 2) / total)
                         << (8 * channel);
            out[static_cast<std::size_t>(j) * width + k] = pixel;
        }
    }
    return out;
}

}  // namespace desktop::detail
