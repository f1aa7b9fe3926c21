// The solver worker: one run on the inputs copied when it started, and the hand-over of its
// result to the dialog thread.
#include <memory>
#include <utility>

#include "screen/hint_state.h"
#include "solver/engine.h"
#include "solver/solver_state.h"

namespace {

// Under the hint lock; dropped when the dialog thread decided anything since the run started.
void ApplyResult(const SolverResult& result, std::uint64_t generation) {
    const auto lock = LockHints();
    if (g_hintGeneration != generation) return;
    g_hintPoints = result.hintPoints;
    g_foundPoints = result.foundPoints;
    g_magnifierCursor = result.magnifierCursor;
    g_differenceCursor = result.differenceCursor;
    g_differenceFirst = result.differenceFirst;
    if (result.differencesCycled) g_differencesCycled = true;
    g_magnifierHintsActive = result.magnifierHintsActive;
    g_knownDifferencesUnusable = result.knownDifferencesUnusable;
}

}  // namespace

bool Engine::StartSolver(const PictureView& picture, std::shared_ptr<const QnaList> questions) {
    // The last worker has cleared g_thinking, its last act; joining it only lets it go.
    m_worker.Join();
    m_input.state = g_screenState;
    m_input.picture = picture;
    m_input.flags = g_solverFlags;
    m_input.questions = std::move(questions);
    {
        const auto lock = LockHints();
        m_input.foundPoints = g_foundPoints;
        m_input.magnifierCursor = g_magnifierCursor;
        m_input.differenceCursor = g_differenceCursor;
        m_input.differenceFirst = g_differenceFirst;
        m_input.generation = g_hintGeneration;
    }
    g_thinking.store(true, std::memory_order_release);
    if (m_worker.Start(&Engine::SolverThreadProc, this)) return true;
    g_thinking.store(false, std::memory_order_release);
    return false;
}

unsigned Engine::SolverThreadProc(void* engine) {
    const SolverInput& input = static_cast<Engine*>(engine)->m_input;
    // The worker's random sequence is its own.
    win::srand(static_cast<unsigned>(win::time(nullptr)));
    ApplyResult(Solve(input, [] { return win::rand(); }), input.generation);
    g_thinking.store(false, std::memory_order_release);
    return 0;
}
