// Recognising one glyph against a whole font set, on run lists as the reader does.
#include <benchmark/benchmark.h>

#include <vector>

#include "toolkit/glyph_decoder.h"
#include "toolkit/glyph_font_table.h"
#include "toolkit/glyph_signature.h"

namespace {

// The glyph for "8" is encoded once from the set's own text rows, so each iteration times only the
// match against the whole set. The width comes from the first row and the height from the row
// count.
void RecogniseAgainstSet(benchmark::State& state, int setId, int height) {
    const std::vector<std::string> rows = GlyphTextRows(setId, height, "8");
    const GlyphSignature glyph =
        EncodeGlyph(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
                    [&](int x, int y) { return rows[y][x] == '#'; });
    for (auto _ : state) {
        benchmark::DoNotOptimize(RecogniseSignature(glyph, g_glyphFontTable, setId, false));
    }
}

// Both sets are measured at height 13, so their times differ only in the set searched.
void BM_RecogniseDarkSet(benchmark::State& state) {
    RecogniseAgainstSet(state, 2001, 13);
}
void BM_RecogniseBrightSet(benchmark::State& state) {
    RecogniseAgainstSet(state, 2004, 13);
}

BENCHMARK(BM_RecogniseDarkSet);
BENCHMARK(BM_RecogniseBrightSet);

}  // namespace

BENCHMARK_MAIN();
