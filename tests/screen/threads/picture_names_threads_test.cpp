// The picture-name lookup of the dialog thread while the refresh worker replaces "mps.txt".
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "desktop/desktop.h"
#include "screen/picture_names.h"
#include "support/temp_dir.h"

namespace {

// `lines` lines of other pictures, then the one that names the looked-up hash.
std::string PictureNames(const std::string& name, int lines) {
    std::string text;
    char line[48];
    for (int i = 0; i < lines; ++i) {
        std::snprintf(line, sizeof(line), "picture-%d:0x%08x\n", i, 0x10000000u + i);
        text += line;
    }
    return text + name + ":0x0000abcd\n";
}

// Every lookup sees one whole file or the other, never a mix or nothing, while the file is
// replaced again and again as the refresh replaces it: written beside it, then renamed over it.
TEST(PictureNamesThreads, LookupsWhileTheFileIsReplacedSeeOneWholeFile) {
    desktop::Reset();
    const TempDir dir;
    desktop::SetModulePath(dir.File("Tandry.exe"));
    const std::string versions[] = {PictureNames("forest", 2000), PictureNames("woods", 3000)};
    dir.Write("mps.txt", versions[0]);

    std::atomic<bool> replaced = false;
    auto lookUp = [&] {
        for (int lookups = 0; !replaced || lookups < 50; ++lookups) {
            const std::optional<std::string> name = FindPictureName("0x0000abcd", true);
            EXPECT_TRUE(name == "forest" || name == "woods") << name.value_or("nothing");
        }
    };
    {
        const std::jthread dialog(lookUp);
        const std::jthread panel(lookUp);
        for (int i = 1; i <= 100; ++i) {
            dir.Write("mps.txt.new", versions[i % 2]);
            std::filesystem::rename(dir.File("mps.txt.new"), dir.File("mps.txt"));
        }
        replaced = true;
    }
    desktop::Reset();
}

}  // namespace
