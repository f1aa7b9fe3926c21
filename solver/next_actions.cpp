// The decisions of each step, taken at once on the dialog thread, and the start of a solver run
// when its inputs have changed.
#include <algorithm>
#include <memory>
#include <utility>

#include "screen/hint_state.h"
#include "screen/main_type.h"
#include "screen/picture_state.h"
#include "screen/point_lists.h"
#include "screen/program_state.h"
#include "screen/screen_state.h"
#include "solver/engine.h"
#include "solver/question_file.h"
#include "solver/solver_state.h"
#include "toolkit/random.h"

namespace {

constexpr int kButtonFlags = 20;
constexpr int kKeepsFoundPointsButton = 12;
constexpr int kMarkerDraws = 10;
constexpr float kMarkerSpacing = 50;

using Questions = std::shared_ptr<const QnaList>;

// The first button among flag positions 0-19; -1 when none. A short string shows no more.
int FirstButton(const FlagString& flags) {
    const size_t shown = std::min<size_t>(flags.size(), kButtonFlags);
    for (size_t i = 0; i < shown; ++i) {
        if (flags[i] == 'X') return static_cast<int>(i);
    }
    return -1;
}

// Every test is made, in this order: the settings flag is consumed on every call.
bool InputsChanged(const ui::CString& picture, const QnaList& questions) {
    bool changed = picture != g_lastSolvedPicture;
    changed |= g_lastSolvedFlags != g_solverFlags;
    changed |= PointListsDiffer(g_solverMainTypes, g_lastSolvedMainTypes);
    changed |= g_settingsChanged.exchange(false);
    {
        const auto lock = LockHints();
        changed |=
            g_hintUsed && (g_screenState == kHiddenObjects || g_screenState == kSpotTheDifference);
    }
    changed |= questions.size() != g_lastSolvedQuestions;
    changed |= StringListsDiffer(g_solverScreenKeys, g_lastSolvedScreenKeys);
    return changed;
}

// A new picture shows its known differences from the first, and counts its own cycle.
void ForgetDifferencesOfOtherPicture(const ui::CString& picture) {
    if (picture == g_differencesPicture) return;
    g_differencesPicture = picture;
    const auto decision = DecideHints();
    g_differenceCursor = 0;
    g_differenceFirst = -1;
    g_differencesCycled = false;
    g_knownDifferencesUnusable = false;
}

void EmptyFoundPoints() {
    const auto lock = LockHints();
    if (g_foundPoints.empty()) return;
    ++g_hintGeneration;
    g_foundPoints.clear();
}

void SetFirstHint(Point p) {
    const auto decision = DecideHints();
    g_hintPoints[0] = p;
}

// A marker of the map, preferably more than 50 pixels from the last one chosen.
Point DrawDistantMarker() {
    const int count = static_cast<int>(g_markerPointsB.size());
    Point p;
    for (int draw = 1; draw <= kMarkerDraws; ++draw) {
        p = g_markerPointsB[static_cast<size_t>(RandomBelow(count))];
        const float d = PointDistance(p.x, p.y, g_lastMarkerPoint.x, g_lastMarkerPoint.y);
        if (!FloatLessOrNearEps(d, kMarkerSpacing) || count == 1) break;
    }
    return p;
}

// Whether some record names the picture, worked out once per list and picture: the list can be
// long, and this is asked on every tick of a spot-the-difference screen.
bool IsKnownPicture(const Questions& questions, const ui::CString& picture) {
    struct Answer {
        Questions questions;
        ui::CString picture;
        bool known = false;
    };
    static Answer last;  // dialog thread only
    if (last.questions != questions || last.picture != picture) {
        last = {questions, picture, Engine::IsPictureKnown(*questions, picture)};
    }
    return last.known;
}

// The computed differences, a random one first, once every known difference has been shown, or
// on a spot-the-difference picture whose records give none.
bool ShowComputedDifferences(const Questions& questions, const ui::CString& picture) {
    const bool differencesHere = g_screenState == kSpotTheDifference && !g_differencePoints.empty();
    const bool unknownHere = differencesHere && !IsKnownPicture(questions, picture);
    {
        const auto lock = LockHints();
        if (g_differenceFirst == -1) g_differencesCycled = false;
        const bool noKnownHere = differencesHere && (unknownHere || g_knownDifferencesUnusable);
        if (g_differencePoints.empty() || !(g_differencesCycled || noKnownHere)) return false;
    }
    const size_t copied = std::min<size_t>(g_differencePoints.size(), kHintPointCount);
    const int first = RandomBelow(static_cast<int>(copied));
    ClearHintPoints();
    const auto decision = DecideHints();
    std::copy_n(g_differencePoints.begin(), copied, g_hintPoints.begin());
    std::swap(g_hintPoints[0], g_hintPoints[static_cast<size_t>(first)]);
    return true;
}

bool HasFirstHint() {
    const auto lock = LockHints();
    return g_hintPoints[0].x >= 0 && g_hintPoints[0].y >= 0;
}

}  // namespace

Engine::Engine() {
    ClearHints();
}

Engine::~Engine() {
    m_worker.Join();
}

void Engine::ClearHints() {
    ClearHintPoints();
}

ActionList Engine::NextActions(FlagString flags) {
    const bool idle = !g_thinking.load(std::memory_order_acquire);
    const PictureView view = PublishedPictureView();
    Questions questions = PublishedQuestions();
    if (idle) {
        g_solverScreenKeys = view.keys;
        g_solverMainTypes = g_mainTypeList;
        g_solverFlags = flags;
    }
    const bool changed = InputsChanged(view.name, *questions);
    ForgetDifferencesOfOtherPicture(view.name);
    if (g_screenState != 0 && g_screenState != 4 && g_screenState != kHiddenObjects) {
        EmptyFoundPoints();
    }

    if (const int button = FirstButton(flags); button >= 0) {
        if (button != kKeepsFoundPointsButton) EmptyFoundPoints();
        g_lastSolvedFlags.clear();
        ClearHints();
        return {button};
    }
    if (!g_markerPoints.empty()) {
        const int count = static_cast<int>(g_markerPoints.size());
        SetFirstHint(g_markerPoints[static_cast<size_t>(RandomBelow(count))]);
        return {kHintAction};
    }
    if (!g_markerPointsB.empty()) {
        g_lastMarkerPoint = DrawDistantMarker();
        SetFirstHint(g_lastMarkerPoint);
        return {kHintAction};
    }
    if (ShowComputedDifferences(questions, view.name)) return {kHintAction};

    if (idle && changed) {
        g_lastSolvedPicture = view.name;
        g_lastSolvedFlags = g_solverFlags;
        g_lastSolvedScreenKeys = g_solverScreenKeys;
        g_lastSolvedMainTypes = g_solverMainTypes;
        g_lastSolvedQuestions = questions->size();
        ClearHints();
        // A run that never started leaves the inputs unsolved: the next call tries again.
        if (!StartSolver(view, std::move(questions))) g_lastSolvedFlags.clear();
    }
    if (HasFirstHint()) return {kHintAction};
    return {};
}
