// What one run of the solver reads and what it leaves: copies taken on the dialog thread, so that
// the worker shares nothing with the screen reader while it runs.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "screen/flag_string.h"
#include "screen/hint_state.h"
#include "screen/picture_state.h"
#include "screen/point_lists.h"
#include "screen/screen_state.h"
#include "solver/qna.h"

struct SolverInput {
    ScreenState state = 0;
    PictureView picture;
    // The flag string of the step that started the run; only the magnifying glass is read.
    FlagString flags;
    std::shared_ptr<const QnaList> questions = std::make_shared<const QnaList>();
    PointList foundPoints;
    int magnifierCursor = 0;
    int differenceCursor = 0;
    int differenceFirst = -1;
    // The hint state's generation when the run started: a result is stale once it moved on.
    std::uint64_t generation = 0;
};

struct SolverResult {
    HintPoints hintPoints = EmptyHintPoints();
    PointList foundPoints;
    int magnifierCursor = 0;
    int differenceCursor = 0;
    int differenceFirst = -1;
    // The run came back to the first known difference it showed.
    bool differencesCycled = false;
    bool magnifierHintsActive = false;
    // A spot-the-difference picture that the records name, none of whose records gives a point.
    bool knownDifferencesUnusable = false;
};

// The next number of a random sequence, 0 or more.
using RandomSource = std::function<int()>;
