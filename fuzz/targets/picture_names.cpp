// Any "mps.txt" and any hash text: both lookups of the screen analysis name the picture of the
// first line that holds the hash text and a colon, and the one-pass lookup that stops at the
// first line without "0x" finds what stepping through the lines with ReadMatchingLine finds.
#include <optional>
#include <string>

#include "desktop/desktop.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/targets.h"
#include "screen/picture_names.h"
#include "tests/support/temp_dir.h"

namespace {

// Each step reads the file again (it was written just now), so long walks are cut short.
constexpr int kLongestWalk = 200;

struct Walk {
    bool complete = false;
    std::optional<std::string> name;
};

// The spot-the-difference screen's lookup as it reads: line 1, 2, 3, ... while each holds "0x".
Walk WalkLines(const std::string& hashText) {
    Walk walk;
    ui::CString line;
    for (int number = 1; number <= kLongestWalk; ++number) {
        if (!ReadMatchingLine("mps.txt", number, "0x", line)) {
            walk.complete = true;
            return walk;
        }
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos && line.find(hashText) != std::string::npos) {
            walk.complete = true;
            walk.name = line.substr(0, colon);
            return walk;
        }
    }
    return walk;
}

}  // namespace

void FuzzPictureNames(FuzzBytes input) {
    static const TempDir dir;
    desktop::SetModulePath(dir.File("Tandry.exe"));
    FuzzInput in(input);
    const std::string hashText = in.Text(12);
    const int lineNumber = in.Int(-2, 40);
    dir.Write("mps.txt", in.Rest());

    const std::optional<std::string> anyLine = FindPictureName(hashText, false);
    const std::optional<std::string> hashLines = FindPictureName(hashText, true);
    for (const std::optional<std::string>& name : {anyLine, hashLines}) {
        FUZZ_CHECK(!name || name->find_first_of(":\n") == std::string::npos);
    }
    // The lines up to the first without "0x" come first in the file.
    FUZZ_CHECK(!hashLines || anyLine == hashLines);
    const Walk walk = WalkLines(hashText);
    FUZZ_CHECK(!walk.complete || walk.name == hashLines);

    ui::CString line;
    const bool holds = ReadMatchingLine("mps.txt", lineNumber, "", line);
    FUZZ_CHECK(lineNumber >= 1 || !holds);
    FUZZ_CHECK(line.find('\n') == std::string::npos);
}
