// Every test starts from a fresh program's state only as long as the reset before each test knows
// every program-wide variable: one added to the program without a reset of its own fails here.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = fs::path(QUORLE_DATA_DIR).parent_path();

std::string FileText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The name that a line "extern <type> g_<name>[<size>];" declares; empty for any other line and
// for constants, which need no reset.
std::string DeclaredVariable(std::string_view line) {
    if (!line.starts_with("extern ") || line.starts_with("extern const ")) return {};
    const std::size_t end = line.find_first_of("[;(");
    if (end == std::string_view::npos || line[end] == '(') return {};
    std::size_t begin = end;
    while (begin > 0 && IsNameCharacter(line[begin - 1]))
        --begin;
    const std::string_view name = line.substr(begin, end - begin);
    return name.starts_with("g_") ? std::string(name) : std::string();
}

// The program-wide variables that the program's headers declare.
std::vector<std::string> ProgramWideVariables() {
    std::vector<std::string> names;
    for (const char* library : {"toolkit", "screen", "solver", "app"}) {
        for (const fs::directory_entry& entry :
             fs::recursive_directory_iterator(kSourceRoot / library)) {
            if (entry.path().extension() != ".h") continue;
            std::istringstream text(FileText(entry.path()));
            for (std::string line; std::getline(text, line);)
                if (std::string name = DeclaredVariable(line); !name.empty())
                    names.push_back(std::move(name));
        }
    }
    return names;
}

// Whether the text holds the name as a word of its own.
bool NamesWord(const std::string& text, const std::string& name) {
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const std::size_t after = at + name.size();
        if ((at == 0 || !IsNameCharacter(text[at - 1])) &&
            (after == text.size() || !IsNameCharacter(text[after])))
            return true;
    }
    return false;
}

// What the test main runs before every test.
std::string ResetBeforeEveryTest() {
    std::string text;
    for (const char* header :
         {"toolkit_state.h", "reader_state.h", "analysis_state.h", "solver_state.h", "app_state.h"})
        text += FileText(kSourceRoot / "tests/support" / header);
    return text;
}

// Variables that a function of the program puts back, with that function.
const std::map<std::string, std::string> kResetByTheProgram = {
    {"g_hintPoints", "ClearHintPoints"},
    {"g_hintUsed", "ClearHintPoints"},
    {"g_takeoverCursor", "ResetTakeoverGuard"},
    {"g_takeoverStartTick", "ResetTakeoverGuard"},
};

TEST(FreshState, EveryProgramWideVariableIsPutBackBeforeEachTest) {
    const std::vector<std::string> names = ProgramWideVariables();
    ASSERT_GT(names.size(), 50u) << "the program's headers were not found";
    const std::string reset = ResetBeforeEveryTest();
    for (const std::string& name : names) {
        const auto byProgram = kResetByTheProgram.find(name);
        const std::string& resetBy =
            byProgram == kResetByTheProgram.end() ? name : byProgram->second;
        EXPECT_TRUE(NamesWord(reset, resetBy))
            << name << " is not put back in tests/support/*_state.h";
    }
}

}  // namespace
