// The fuzz targets: each takes any bytes and checks what the code it drives promises for them.
// The fuzzers built by scripts/fuzz and the replay of the committed corpora in the tests call
// these same functions; a target's corpus lies in fuzz/corpus/<its name>.
#pragma once

#include <cstdint>
#include <span>

using FuzzBytes = std::span<const std::uint8_t>;

// The question-file loader.
void FuzzQuestionFile(FuzzBytes input);
// The picture-name lookups in "mps.txt".
void FuzzPictureNames(FuzzBytes input);
// The private-profile (ini) reads and writes.
void FuzzProfile(FuzzBytes input);
// The refresh's version texts and the checks of downloaded knowledge files.
void FuzzRefreshChecks(FuzzBytes input);
// One game screen, changed at random, analysed by the screen reader.
void FuzzAnalyze(FuzzBytes input);
// Lets go of the desktop that FuzzAnalyze keeps from one input to the next.
void EndFuzzAnalyze();

struct FuzzTarget {
    const char* name;
    void (*run)(FuzzBytes input);
    // Lets go of what run keeps between inputs; null when it keeps nothing.
    void (*end)() = nullptr;
};

inline constexpr FuzzTarget kFuzzTargets[] = {
    {"question_file", FuzzQuestionFile},
    {"picture_names", FuzzPictureNames},
    {"profile", FuzzProfile},
    {"refresh_checks", FuzzRefreshChecks},
    {"analyze", FuzzAnalyze, EndFuzzAnalyze},
};
