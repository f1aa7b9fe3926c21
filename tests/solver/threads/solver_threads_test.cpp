// The dialog thread rewrites the solver's inputs and decides while solver workers run on their
// copies: nothing is shared without the hand-over (the ThreadSanitizer configuration runs this),
// and a result computed before a decision of the dialog thread never overwrites it.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "screen/hint_state.h"
#include "screen/picture_state.h"
#include "screen/point_lists.h"
#include "screen/screen_state.h"
#include "solver/engine.h"
#include "solver/question_file.h"
#include "solver/solver_state.h"

namespace {

constexpr int kIterations = 300;
constexpr auto kTimeLimit = std::chrono::seconds(20);

ui::CString Signature(int i) {
    ui::CString key;
    key.Format("%d,%d,%d,%d,%d,%d", i % 50, i % 7, i % 13, i % 31, i % 5, i % 11);
    return key;
}

// Enough records that a run takes a while; many of them match the keys of some screen.
void LoadRecords(int count) {
    g_questionList.clear();
    for (int i = 0; i < count; ++i) {
        qna record;
        record.question = (i % 4 == 0 ? "other:" : "objects:") + Signature(i);
        record.answer.Format("(%d,%d)", i % 400, i % 300);
        g_questionList.push_back(record);
    }
    PublishQuestions();
}

// A screen as a tick's analysis leaves it.
void ShowScreen(int i) {
    g_screenState = kHiddenObjects;
    g_currentPicture = i % 3 == 0 ? "other" : "objects";
    g_screenKeys.clear();
    for (int k = 0; k < 10; ++k)
        g_screenKeys.push_back(Signature(i + k));
    g_pictureOrigin = {10, 10};
    g_pictureRect = {0, 0, 500, 400};
    PublishPictureView();
}

Point FirstHint() {
    const auto lock = LockHints();
    return g_hintPoints[0];
}

void WaitForTheWorker() {
    while (g_thinking.load(std::memory_order_acquire))
        std::this_thread::yield();
}

TEST(SolverThreads, TheDialogThreadDecidesWhileWorkersRun) {
    LoadRecords(4000);
    const FlagString flags(kFlagCount, '.');
    const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
    int decisionsChecked = 0;
    {
        Engine engine;
        for (int i = 0; i < kIterations && std::chrono::steady_clock::now() < deadline; ++i) {
            ShowScreen(i);
            engine.NextActions(flags);
            if (i % 3 == 1) engine.ClearHints();
            if (i % 7 == 2) LoadRecords(4000 + i);
            if (i % 5 == 0) {
                // The dialog thread shows a marker point while a run may still go on.
                const Point marker{i, i + 1};
                g_markerPoints = {marker};
                EXPECT_EQ(engine.NextActions(flags), ActionList{kHintAction});
                g_markerPoints.clear();
                WaitForTheWorker();
                EXPECT_EQ(FirstHint(), marker) << "iteration " << i;
                ++decisionsChecked;
            }
        }
        // The engine goes while its last run may still go on: it waits for it.
        ShowScreen(kIterations);
        engine.NextActions(flags);
    }
    EXPECT_FALSE(g_thinking);
    EXPECT_GT(decisionsChecked, 0);
}

}  // namespace
