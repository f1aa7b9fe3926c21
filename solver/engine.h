// The solver: decides the actions of each step at once on the dialog thread, and searches the
// question records for hint points on a worker thread when its inputs have changed.
#pragma once

#include <memory>
#include <string_view>

#include "screen/action_list.h"
#include "screen/flag_string.h"
#include "solver/qna.h"
#include "solver/solver_input.h"
#include "toolkit/geometry.h"
#include "toolkit/worker_thread.h"
#include "ui/cstring.h"

class Engine {
  public:
    Engine();
    // Waits for a running worker: it uses the engine's copy of its inputs.
    virtual ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Empties every hint point and clears g_hintUsed.
    void ClearHints();
    // The actions of one step: one button id 0-19, [23] to click or mark hint point 0, or none.
    // Dialog thread only; never waits for the worker.
    ActionList NextActions(FlagString flags);
    static unsigned SolverThreadProc(void* engine);

    // One run of the solver on its copied inputs; `random` chooses among the listed objects.
    static SolverResult Solve(const SolverInput& input, const RandomSource& random);
    // Some record names the picture; never the empty name.
    static bool IsPictureKnown(const QnaList& questions, std::string_view picture);
    // Two signatures of six comma-separated numbers describe the same text line: every field
    // within the tolerance. Short and non-numeric keys read as the atoi reading gives them.
    static bool SignaturesMatch(std::string_view a, std::string_view b, int tolerance);

    // Views into their argument (see solver/record_text.cpp).
    static std::string_view TextBeforeColon(std::string_view text);
    static std::string_view TextAfterColon(std::string_view text);
    static std::string_view TextAfterComma(std::string_view text);
    static Point ParsePoint(std::string_view answer);

  private:
    // Copies the inputs of a run and starts the worker on them; false when it could not start.
    bool StartSolver(const PictureView& picture, std::shared_ptr<const QnaList> questions);

    WorkerThread m_worker;
    // What the running worker reads; written only while no worker runs.
    SolverInput m_input;
};
