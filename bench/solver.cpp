// The solver: one run over many question records (the first pass compares every screen key with
// every record of the picture), and the decision of a tick on an unchanged screen, which runs on
// the dialog thread twice a second and must stay in microseconds. Each is reported against one
// plain copy of the list it reads.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "bench/copy_ratio.h"
#include "desktop/desktop.h"
#include "solver/engine.h"
#include "tests/support/solver_state.h"

namespace {

constexpr int kScreenKeys = 10;

ui::CString RandomSignature(std::mt19937& random) {
    std::uniform_int_distribution<int> band(0, 60);
    ui::CString key;
    key.Format("%d,%d,%d,%d,%d,%d", band(random), band(random), band(random), band(random),
               band(random), band(random));
    return key;
}

// Records of one picture with signatures drawn at random, so that nearly every pair of screen
// key and record is compared to its last differing field.
std::shared_ptr<const QnaList> Records(int count, std::mt19937& random) {
    auto list = std::make_shared<QnaList>();
    std::uniform_int_distribution<int> coordinate(0, 500);
    for (int i = 0; i < count; ++i) {
        qna record;
        record.question = "objects-1:" + RandomSignature(random);
        record.answer.Format("(%d,%d)", coordinate(random), coordinate(random));
        list->push_back(record);
    }
    return list;
}

KeyList ScreenKeys(std::mt19937& random) {
    KeyList keys;
    for (int i = 0; i < kScreenKeys; ++i)
        keys.push_back(RandomSignature(random));
    return keys;
}

void BM_Solve(benchmark::State& state) {
    std::mt19937 random(7);
    SolverInput in;
    in.state = kHiddenObjects;
    in.picture = {ScreenKeys(random), "objects-1", {100, 100}, {0, 0, 800, 600}};
    in.flags = FlagString(kFlagCount, '.');
    in.questions = Records(static_cast<int>(state.range(0)), random);
    RunAgainst(state, SecondsPer([&] { benchmark::DoNotOptimize(QnaList(*in.questions)); }),
               [&] { benchmark::DoNotOptimize(Engine::Solve(in, [] { return 0; })); });
}
BENCHMARK(BM_Solve)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_NextActionsOnAnUnchangedScreen(benchmark::State& state) {
    desktop::Reset();
    ResetSolverState();
    std::mt19937 random(7);
    const std::shared_ptr<const QnaList> records = Records(1000, random);
    g_questionList = *records;
    PublishQuestions();
    g_screenState = kHiddenObjects;
    g_screenKeys = ScreenKeys(random);
    g_currentPicture = "objects-1";
    g_pictureOrigin = {100, 100};
    g_pictureRect = {0, 0, 800, 600};
    PublishPictureView();
    const FlagString flags(kFlagCount, '.');
    // The one run that the first call starts is over when it returns.
    desktop::RunThreadsInline(true);
    {
        Engine engine;
        engine.NextActions(flags);
        RunAgainst(state, SecondsPer([&] { benchmark::DoNotOptimize(KeyList(g_screenKeys)); }),
                   [&] { benchmark::DoNotOptimize(engine.NextActions(flags)); });
    }
    desktop::RunThreadsInline(false);
    ResetSolverState();
    desktop::Reset();
}
BENCHMARK(BM_NextActionsOnAnUnchangedScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
