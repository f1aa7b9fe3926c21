// Loading the two question files beside the program, and the data-loaded flag that lets the
// screen analysis run.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "question_pairs.h"
#include "screen/game_screen.h"
#include "solver/question_file.h"
#include "support/program_folder.h"

namespace {

struct LoadCase {
    const char* name;
    std::optional<std::string> primary;    // "questionsprimary.txt", none when missing
    std::optional<std::string> questions;  // "questions.txt"
    bool loaded;
    std::vector<QuestionPair> records;
};

class LoadQuestions : public ProgramFolderTest, public testing::WithParamInterface<LoadCase> {};

// The refresh calls the primary file first and then the other; only the second decides.
TEST_P(LoadQuestions, TheSecondFileDecidesWhetherTheDataIsLoaded) {
    const LoadCase& c = GetParam();
    if (c.primary) dir_.Write("questionsprimary.txt", *c.primary);
    if (c.questions) dir_.Write("questions.txt", *c.questions);
    g_questionList.resize(1);  // what an earlier run left
    GameScreen screen;
    const win::DWORD start = win::GetTickCount();

    EXPECT_FALSE(screen.LoadQuestions(true));
    EXPECT_FALSE(screen.DataLoaded());
    const std::shared_ptr<const QnaList> afterPrimary = PublishedQuestions();
    const std::vector<QuestionPair> primaryRecords = Pairs(*afterPrimary);
    EXPECT_EQ(screen.LoadQuestions(false), c.loaded);
    EXPECT_EQ(screen.DataLoaded(), c.loaded);
    EXPECT_GE(win::GetTickCount() - start, 400u);

    EXPECT_EQ(Pairs(g_questionList), c.records);
    // The other threads read what the last load published; a copy handed out earlier stays as
    // it was.
    EXPECT_EQ(Pairs(*PublishedQuestions()), c.records);
    EXPECT_EQ(Pairs(*afterPrimary), primaryRecords);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadQuestions,
    testing::Values(LoadCase{"Both",
                             "p:spotdiff\n(1,2)\n",
                             "q:mgnfyglss\n(3,4)\n",
                             true,
                             {{"p:spotdiff", "(1,2)"}, {"q:mgnfyglss", "(3,4)"}}},
                    LoadCase{"PrimaryAloneLoadsNothing",
                             "p:spotdiff\n(1,2)\n",
                             std::nullopt,
                             false,
                             {{"p:spotdiff", "(1,2)"}}},
                    LoadCase{"NoCompletePair",
                             "p:spotdiff\n(1,2)\n",
                             "q:spotdiff\n",
                             false,
                             {{"p:spotdiff", "(1,2)"}}},
                    LoadCase{"MissingPrimaryKeepsTheList",
                             std::nullopt,
                             "q:spotdiff\n(5,6)\n",
                             true,
                             {{"", ""}, {"q:spotdiff", "(5,6)"}}}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

}  // namespace
