#include <array>

#include "screen/game_screen.h"
#include "screen/hint_state.h"
#include "screen/last_flags.h"
#include "screen/main_type.h"
#include "screen/panel_pictures.h"
#include "screen/picture_names.h"
#include "screen/picture_state.h"
#include "screen/point_lists.h"
#include "screen/program_state.h"
#include "screen/screen_regions.h"
#include "screen/screen_state.h"
#include "toolkit/mouse_input.h"

namespace {

const ui::CString kUnknown = "unknown";

constexpr int kPlayAgainFlag = 19;

// The screens that show nothing but buttons, with the flag positions they probe in order.
struct ButtonScreen {
    ScreenState state;
    // A screen between two pictures: what was known of the last picture no longer holds.
    bool betweenPictures;
    std::array<int, 2> flags;  // -1 ends
};

constexpr ButtonScreen kButtonScreens[] = {
    {1, false, {1, -1}},   {2, true, {10, -1}},  {3, true, {11, -1}}, {4, true, {13, 12}},
    {5, true, {14, -1}},   {6, true, {15, -1}},  {7, true, {16, -1}}, {12, true, {19, -1}},
    {14, false, {18, -1}}, {13, false, {0, -1}},
};

void StoreFlag(int position, char value) {
    if (position >= 0 && static_cast<size_t>(position) < g_flagString.size()) {
        g_flagString[static_cast<size_t>(position)] = value;
    }
}

bool FlagIsSet(int position) {
    return static_cast<size_t>(position) < g_flagString.size() &&
           g_flagString[static_cast<size_t>(position)] == 'X';
}

void Probe(GameScreen& screen, int position) {
    StoreFlag(position, position == kPlayAgainFlag ? screen.DetectPlayAgainButton()
                                                   : screen.ProbeButton(position));
}

// The found name and the last lookup belong to one picture: a new picture is looked up afresh,
// so that it never inherits the hints of the one before.
void ForgetPicture() {
    g_currentPicture = kUnknown;
    g_foundPictureName = kUnknown;
    g_lastPictureLookup = kUnknown;
    ClearHintPoints();
}

enum class Lookup { WholeFile, HashLinesOnly };

// Names the current picture from the hash text of its region. False when it cannot be named at
// all; the tick then ends with its hints cleared.
bool IdentifyPicture(const ui::CString& hashText, Lookup lookup) {
    if (g_foundPictureName != kUnknown) {
        g_currentPicture = g_foundPictureName;
        return true;
    }
    if (hashText == kUnknown) {
        ClearHintPoints();
        return false;
    }
    if (lookup == Lookup::WholeFile) {
        if (hashText == g_lastPictureLookup) return true;
        const auto name = FindPictureName(hashText, false);
        if (name) g_foundPictureName = *name;
        g_currentPicture = g_lastPictureLookup = name ? ui::CString(*name) : hashText;
        return true;
    }
    const auto name = FindPictureName(hashText, true);
    if (name) g_foundPictureName = *name;
    g_currentPicture = name ? ui::CString(*name) : hashText;
    return true;
}

void SetPicture(Point anchor, Rect pictureFromAnchor) {
    g_pictureRect = FromAnchor(anchor, pictureFromAnchor);
    g_pictureOrigin = anchor;
}

bool AnalyzeHiddenObjects(GameScreen& screen, Point a) {
    screen.UpdateStallTimer();
    if (g_stalled) Probe(screen, 6);
    Probe(screen, 4);
    Probe(screen, kMagnifierFlag);
    const Rect hashed = FromAnchor(a, kObjectHashRegion);
    if (!IdentifyPicture(screen.HashRegion(hashed.left, hashed.top, hashed.right, hashed.bottom),
                         Lookup::WholeFile)) {
        return false;
    }
    const Rect list = FromAnchor(a, kObjectListArea);
    screen.FindTextLines(list.left, list.top, list.right, list.bottom);
    screen.UpdateTextSignatures();
    if (FlagIsSet(kMagnifierFlag)) g_screenKeys.push_back(kMagnifierKey);
    SetPicture(a, kObjectPictureRect);
    screen.CaptureView(g_pictureRect.left, g_pictureRect.top, g_pictureRect.right,
                       g_pictureRect.bottom);
    return true;
}

bool AnalyzeDifferences(GameScreen& screen, Point a) {
    screen.UpdateStallTimer();
    Probe(screen, 3);
    if (g_stalled) Probe(screen, 8);
    g_screenKeys = {kSpotDifferenceKey};
    const Rect hashed = FromAnchor(a, kDifferenceHashRegion);
    if (!IdentifyPicture(screen.HashRegion(hashed.left, hashed.top, hashed.right, hashed.bottom),
                         Lookup::HashLinesOnly)) {
        return false;
    }
    SetPicture(a, kDifferencePictureRect);
    screen.FindDifferences();
    screen.CaptureView(g_pictureRect.left, g_pictureRect.top, g_pictureRect.right,
                       g_pictureRect.bottom);
    return true;
}

void AnalyzeMap(GameScreen& screen, Point a) {
    ForgetPicture();
    Probe(screen, 5);
    if (g_stalled) Probe(screen, 7);
    const Rect area = FromAnchor(a, kMapMarkerArea);
    screen.CollectMarkersB(area.left, area.top, area.right, area.bottom);
    screen.CaptureView(area.left, area.top, area.right, area.bottom);
}

void AnalyzeDoors(GameScreen& screen, Point a) {
    ForgetPicture();
    g_stalled = false;
    const Rect area = FromAnchor(a, kDoorMarkerArea);
    screen.CollectMarkers(area.left, area.top, area.right, area.bottom);
    screen.CaptureView(area.left, area.top, area.right, area.bottom);
    Probe(screen, 9);
}

void AnalyzeButtons(GameScreen& screen, ScreenState state) {
    for (const ButtonScreen& s : kButtonScreens) {
        if (s.state != state) continue;
        if (s.betweenPictures) ForgetPicture();
        for (int flag : s.flags) {
            if (flag >= 0) Probe(screen, flag);
        }
    }
}

// The work of the tick's screen state. Each point list belongs to one screen and is emptied on
// every other; the order decides which lists a tick that ends early leaves alone. False when the
// picture could not be identified.
bool AnalyzeScreen(GameScreen& screen) {
    const ScreenState state = g_screenState;
    const Point a = screen.Anchor();
    if (state == kHiddenObjects) {
        if (!AnalyzeHiddenObjects(screen, a)) return false;
    } else {
        g_mainTypeList.clear();
    }
    if (state == 8) {
        AnalyzeMap(screen, a);
    } else {
        g_markerPointsB.clear();
    }
    if (state == kSpotTheDifference) {
        if (!AnalyzeDifferences(screen, a)) return false;
    } else {
        g_differencePoints.clear();
    }
    if (state == 10) {
        AnalyzeDoors(screen, a);
    } else {
        g_markerPoints.clear();
    }
    AnalyzeButtons(screen, state);
    return true;
}

void UpdateMagnifier(GameScreen& screen) {
    g_magnifierOn = win::GetAsyncKeyState(win::VK_CONTROL) != 0;
    if (g_magnifierOn) {
        screen.CaptureMagnifier();
    } else {
        g_magnifierBitmap.reset();
    }
}

}  // namespace

FlagString GameScreen::Analyze() {
    if (!m_dataLoaded) return g_blankFlagString;
    if (!LocateGame()) return g_blankFlagString;
    if (g_flagString.empty()) g_flagString = g_blankFlagString;
    if (IsMouseButtonDown(kPrimaryButton)) return g_flagString;

    g_flagString = g_blankFlagString;
    if (!g_autoPlay) g_stalled = false;
    const bool identified = AnalyzeScreen(*this);
    PublishPictureView();
    if (!identified) return g_blankFlagString;
    UpdateMagnifier(*this);
    CaptureHintBitmaps(g_flagString);
    return g_flagString;
}
