// Every file of the committed fuzz corpora fed to its target, as the fuzzer would: the inputs
// that once found a fault, and the seeds, keep passing in every configuration.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/targets.h"

namespace {

struct CorpusFile {
    FuzzTarget target;
    std::filesystem::path path;
};

std::vector<CorpusFile> CorpusFiles() {
    std::vector<CorpusFile> files;
    for (const FuzzTarget& target : kFuzzTargets) {
        const std::filesystem::path folder =
            std::filesystem::path(QUORLE_FUZZ_CORPUS_DIR) / target.name;
        std::vector<std::filesystem::path> paths;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            paths.push_back(entry.path());
        std::sort(paths.begin(), paths.end());
        for (const auto& path : paths)
            files.push_back({target, path});
    }
    return files;
}

// Each input is replayed as a new fuzzer process would take it, if it were the first.
class CorpusReplay : public testing::TestWithParam<CorpusFile> {
  protected:
    void TearDown() override {
        if (GetParam().target.end) GetParam().target.end();
    }
};

TEST_P(CorpusReplay, TargetKeepsItsPromises) {
    std::ifstream file(GetParam().path, std::ios::binary);
    ASSERT_TRUE(file);
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
    GetParam().target.run(bytes);
}

std::string TestName(const testing::TestParamInfo<CorpusFile>& info) {
    std::string name =
        std::string(info.param.target.name) + "_" + info.param.path.filename().string();
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Corpora, CorpusReplay, testing::ValuesIn(CorpusFiles()), TestName);

TEST(CorpusReplay, EveryTargetHasSeeds) {
    for (const FuzzTarget& target : kFuzzTargets) {
        const std::filesystem::path folder =
            std::filesystem::path(QUORLE_FUZZ_CORPUS_DIR) / target.name;
        EXPECT_FALSE(std::filesystem::is_empty(folder)) << target.name;
    }
}

}  // namespace
