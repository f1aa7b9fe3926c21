// Any version texts and any downloaded knowledge file: versions compare as the numbers their
// digits spell, and a file the checks let replace a local one is read whole by the readers that
// will use it.
#include <algorithm>
#include <string>
#include <string_view>

#include "desktop/desktop.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/targets.h"
#include "screen/picture_names.h"
#include "solver/data_file_checks.h"
#include "solver/engine.h"
#include "tests/support/temp_dir.h"

namespace {

// Numbers this long still fit an unsigned 64-bit value, so they can be compared as numbers.
constexpr std::size_t kComparableDigits = 19;

std::size_t DigitCount(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

std::string CheckedVersion(const std::string& path, const std::string& text) {
    const std::string read = ReadVersionText(path);
    FUZZ_CHECK(read == (text.size() <= static_cast<std::size_t>(kMaxVersionBytes) ? text : ""));
    const std::size_t digits = DigitCount(read);
    const bool digitsFit = digits >= 1 && digits <= static_cast<std::size_t>(kMaxVersionDigits);
    // Digits and dots alone are always a version when their number fits.
    const bool plain = read.find_first_not_of("0123456789.") == std::string::npos;
    FUZZ_CHECK(IsVersionFile(path) ? digitsFit : !(plain && digitsFit));

    const std::string number = VersionNumber(read);
    FUZZ_CHECK(number.find_first_not_of("0123456789") == std::string::npos);
    FUZZ_CHECK(!number.starts_with('0') && number.size() <= digits);
    return number;
}

unsigned long long NumberOf(const std::string& digits) {
    return digits.empty() ? 0 : std::stoull(digits);
}

}  // namespace

void FuzzRefreshChecks(FuzzBytes input) {
    static const TempDir dir;
    desktop::SetModulePath(dir.File("Tandry.exe"));
    FuzzInput in(input);
    const std::string local = in.Text(80);
    const std::string server = in.Text(80);
    const std::string knowledge = in.Rest();

    const std::string localNumber = CheckedVersion(dir.Write("version.current.dat", local), local);
    const std::string serverNumber = CheckedVersion(dir.Write("version.new.dat", server), server);
    if (localNumber.size() <= kComparableDigits && serverNumber.size() <= kComparableDigits) {
        FUZZ_CHECK((localNumber == serverNumber) ==
                   (NumberOf(localNumber) == NumberOf(serverNumber)));
    }

    // One downloaded file, taken once as "questions.txt" and once as "mps.txt".
    QnaList records;
    const bool loads =
        LoadQuestionFile(dir.Write("questions.txt", knowledge).c_str(), records, false);
    if (IsQuestionFile(dir.File("questions.txt"))) {
        FUZZ_CHECK(loads);
        for (const qna& record : records) {
            FUZZ_CHECK(!Engine::TextBeforeColon(record.question).empty());
            FUZZ_CHECK(record.answer.starts_with('('));
        }
    }
    dir.Write("mps.txt", knowledge);
    if (IsPictureNameFile(dir.File("mps.txt"))) {
        // Both lookups reach every line: the first hash text of each names a picture.
        std::string_view rest = knowledge;
        while (!rest.empty()) {
            const std::string_view line = TakePictureNameLine(rest);
            const std::size_t hash = line.find("0x");
            if (hash == std::string_view::npos) continue;  // a blank line at the end
            FUZZ_CHECK(FindPictureName(std::string(line.substr(hash, 10)), true).has_value());
        }
    }
}
