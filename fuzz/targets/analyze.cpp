// Game screens changed at random, analysed tick by tick by the screen reader: a screen of the
// simulated game, drawn with anything on top of it, in the browser's page. Whatever it shows,
// the flag string keeps its shape, the point lists their bounds, the match tolerance is back at
// 0 and no window, DC or GDI object is left behind. One desktop, browser and reader serve every
// input: an input only redraws the page and starts the reader as if the last tick had found the
// game where the scene puts its anchor.
#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "desktop/desktop.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/targets.h"
#include "resources/bitmap_registry.h"
#include "screen/flag_string.h"
#include "screen/game_screen.h"
#include "screen/hint_state.h"
#include "screen/panel_pictures.h"
#include "screen/point_lists.h"
#include "screen/program_state.h"
#include "screen/screen_state.h"
#include "sim/browser.h"
#include "sim/dib_paint.h"
#include "sim/game.h"
#include "sim/random.h"
#include "tests/support/analysis_state.h"
#include "tests/support/reader_state.h"
#include "tests/support/shipped_knowledge.h"
#include "tests/support/temp_dir.h"
#include "toolkit/capture.h"
#include "toolkit/gdi_handles.h"
#include "toolkit/message_wait.h"

namespace {

constexpr int kMonitorTick = 500;
constexpr int kMostChanges = 48;
constexpr int kMostDifferencePoints = 60;
constexpr int kMostMarkers = 1024;
constexpr std::array<int, 6> kMarkerTemplates = {177, 178, 223, 243, 253, 254};
constexpr std::array<int, 4> kGlassTemplates = {0, 234, 241, 242};
constexpr std::array<int, 5> kNeverWrittenFlags = {2, 17, 20, 22, 23};

// The anchor templates a state can show besides its first.
std::vector<int> AnchorTemplates(int state) {
    switch (state) {
        case 8:
            return {0, 250, 252};
        case 12:
            return {0, 997, 996, 231};
        case 14:
            return {0, 197};
        default:
            return {0};
    }
}

sim::Box DecodeBox(FuzzInput& in) {
    const int left = in.Int(0, sim::kPageWidth - 1);
    const int top = in.Int(0, sim::kPageHeight - 1);
    return {left, top, left + in.Int(0, 255), top + in.Int(0, 255)};
}

win::COLORREF DecodeColour(FuzzInput& in) {
    return win::RGB(in.Byte(), in.Byte(), in.Byte());
}

// A scene of the game, as a scenario would describe it.
sim::Scene DecodeScene(FuzzInput& in) {
    sim::Scene scene;
    scene.state = in.Int(1, 14);
    scene.seed = static_cast<std::uint32_t>(in.Int(0, 0xFFFF));
    const std::uint8_t options = in.Byte();
    if (options & 1) {
        const sim::AnchorRange range = sim::AllowedAnchors(scene.state);
        const int x = in.Int(range.left, range.right);
        scene.anchor = win::POINT{x, in.Int(range.top, range.bottom)};
    } else if (options & 16) {
        // Anywhere on the page, so that the screen's regions reach past the window.
        const int x = in.Int(0, sim::kPageWidth - 1);
        scene.anchor = win::POINT{x, in.Int(0, sim::kPageHeight - 1)};
    }
    const std::vector<int> anchors = AnchorTemplates(scene.state);
    scene.anchorTemplate = anchors[static_cast<std::size_t>(in.Int(0, 255)) % anchors.size()];
    scene.altContinueFace = (options & 2) != 0;
    scene.listHeader = (options & 4) == 0;
    scene.glassTemplate = kGlassTemplates[static_cast<std::size_t>(in.Int(0, 3))];
    scene.objectCount = in.Int(0, 10);
    scene.differenceCount = in.Int(0, 12);
    scene.leftShift = in.Int(-1, 3);
    scene.tokens = in.Int(0, 99'999);
    scene.score = in.Int(0, 99'999);
    scene.numberLayout = in.Int(1, 2);
    for (int count = in.Int(0, 4); count > 0; --count)
        scene.markers.push_back(kMarkerTemplates[static_cast<std::size_t>(in.Int(0, 5))]);
    if (options & 8) {
        std::vector<int> flags;
        const int mask = in.Int(0, (1 << kFlagCount) - 1);
        for (int flag = 0; flag < kFlagCount; ++flag) {
            if (mask >> flag & 1) flags.push_back(flag);
        }
        scene.buttons = flags;
    }
    return scene;
}

// How the reader comes to the screen.
struct ReaderStart {
    bool autoPlay = false;
    bool stalled = false;
    bool pictureNamed = false;             // a name was found on an earlier screen of this game
    bool controlHeld = false;              // the magnifier, around the cursor
    bool buttonHeldLast = false;           // the user holds the primary button in the last tick
    std::optional<win::POINT> pageCursor;  // the game's buttons show their hover faces
    win::POINT screenCursor{};
    win::POINT anchorOffset{};  // where the last tick found the anchor, from the scene's
    // The browser's top-left on the screen, also partly off it.
    win::POINT windowPlace{0, 0};
    int ticks = 1;
};

ReaderStart DecodeStart(FuzzInput& in) {
    ReaderStart start;
    const std::uint8_t options = in.Byte();
    start.autoPlay = (options & 1) != 0;
    start.stalled = (options & 2) != 0;
    start.pictureNamed = (options & 4) != 0;
    start.controlHeld = (options & 8) != 0;
    start.buttonHeldLast = (options & 16) != 0;
    if (options & 64) {
        const int left = in.Int(-600, desktop::Current().width - 100);
        start.windowPlace = win::POINT{left, in.Int(-500, desktop::Current().height - 100)};
    }
    if (options & 32) {
        const int x = in.Int(0, sim::kPageWidth - 1);
        start.pageCursor = win::POINT{x, in.Int(0, sim::kPageHeight - 1)};
    }
    if (start.controlHeld) {
        const int x = in.Int(-40, desktop::Current().width + 40);
        start.screenCursor = {x, in.Int(-40, desktop::Current().height + 40)};
    }
    const int dx = in.Int(-30, 30);
    start.anchorOffset = {dx, in.Int(-30, 30)};
    start.ticks = in.Int(1, 2);
    return start;
}

// Draws what the rest of the input asks for over the game's page: boxes, frames, any of the
// program's templates, noise, and parts of the page copied elsewhere.
void DrawChanges(FuzzInput& in, sim::Image& page) {
    static const std::vector<int> templateIds = resources::BitmapIds();
    for (int change = 0; change < kMostChanges && !in.Empty(); ++change) {
        switch (in.Int(0, 4)) {
            case 0: {
                const sim::Box box = DecodeBox(in);
                sim::FillBox(page, box, DecodeColour(in));
                break;
            }
            case 1: {
                const sim::Box box = DecodeBox(in);
                sim::FrameBox(page, box, DecodeColour(in));
                break;
            }
            case 2: {
                const int id = templateIds[static_cast<std::size_t>(
                    in.Int(0, static_cast<int>(templateIds.size()) - 1))];
                const int x = in.Int(0, sim::kPageWidth - 1);
                sim::DrawTemplateAt(page, id, {x, in.Int(0, sim::kPageHeight - 1)});
                break;
            }
            case 3: {
                const sim::Box box = DecodeBox(in).Intersection(sim::Bounds(page));
                sim::Random random(static_cast<std::uint32_t>(in.Int(0, 0xFFFF)));
                for (int y = box.top; y <= box.bottom; ++y) {
                    for (int x = box.left; x <= box.right; ++x)
                        sim::SetPixel(page, x, y,
                                      static_cast<win::COLORREF>(random.Range(0, 0xFFFFFF)));
                }
                break;
            }
            default: {
                const sim::Box from = DecodeBox(in).Intersection(sim::Bounds(page));
                sim::Image part = sim::MakeImage(from.Width(), from.Height(), 0);
                sim::CopyRegion(part, 0, 0, page, from);
                const int x = in.Int(0, sim::kPageWidth - 1);
                sim::Blit(page, part, x, in.Int(0, sim::kPageHeight - 1));
                break;
            }
        }
    }
}

// The desktop with the game in a browser in front, and a reader whose question files are
// loaded, past the browser's zoom reset (once per window) so that no input sees it.
class ReaderDesk {
  public:
    ReaderDesk() {
        StartReaderDesktop();
        InitBlankFlagString();
        ResetAnalysisState();
        PlaceProgramWithShippedKnowledge(dir_);
        screen_.emplace();
        FUZZ_CHECK(screen_->LoadQuestions(false));
        browser_.emplace(sim::Game::DefaultFlow());
        PumpMessages();
        for (int tick = 0; tick < 20 && (g_browserSetupPending || g_screenState == 0); ++tick)
            Tick();
        FUZZ_CHECK(g_screenState != 0 && !g_browserSetupPending);
        win::RECT frame{};
        win::GetWindowRect(browser_->Window(), &frame);
        frameSize_ = {frame.right - frame.left, frame.bottom - frame.top};
        const win::SIZE size = browser_->PageSize();
        page_ = gamePage_ = sim::MakeImage(size.cx, size.cy, 0);
    }
    ~ReaderDesk() {
        browser_.reset();
        screen_.reset();
        ResetAnalysisState();
        EndReaderDesktop();
    }
    ReaderDesk(const ReaderDesk&) = delete;
    ReaderDesk& operator=(const ReaderDesk&) = delete;

    // Shows the scene with the changes that the rest of the input draws over it. The game is
    // made and drawn again only when the bytes that describe it or the cursor changed: making
    // its pictures takes longer than most analysed ticks.
    void Show(FuzzBytes sceneBytes, const sim::Scene& scene, const ReaderStart& start,
              FuzzInput& changes) {
        const win::HWND window = browser_->Window();
        win::RECT frame{};
        win::GetWindowRect(window, &frame);
        if (frame.left != start.windowPlace.x || frame.top != start.windowPlace.y ||
            frame.right - frame.left != frameSize_.cx ||
            frame.bottom - frame.top != frameSize_.cy) {
            win::SetWindowPos(window, nullptr, start.windowPlace.x, start.windowPlace.y,
                              frameSize_.cx, frameSize_.cy, win::SWP_NOZORDER);
            PumpMessages();
        }
        sim::Game& game = browser_->GetGame();
        const bool sameScene = std::equal(sceneBytes.begin(), sceneBytes.end(), shownScene_.begin(),
                                          shownScene_.end());
        if (!sameScene) {
            game = sim::Game({scene});
            shownScene_.assign(sceneBytes.begin(), sceneBytes.end());
        }
        const auto cursorKey = [](const std::optional<win::POINT>& p) {
            return p ? std::optional(std::pair(p->x, p->y)) : std::nullopt;
        };
        if (!sameScene || cursorKey(start.pageCursor) != cursorKey(gameCursor_)) {
            game.ClearCursor();
            if (start.pageCursor) game.MoveCursor(*start.pageCursor);
            game.Render(gamePage_);
            gameCursor_ = start.pageCursor;
        }
        page_.pixels = gamePage_.pixels;
        DrawChanges(changes, page_);
        const ReleasedDC dc(browser_->Page(), win::GetDC(browser_->Page()));
        sim::PaintImage(dc.get(), 0, 0, page_);
    }

    // The reader's state as a tick that found the game near the scene's anchor left it.
    void StartReader(const ReaderStart& start) {
        desktop::SetModulePath(dir_.File("Tandry.exe"));
        const win::HBITMAP snapshot = g_windowSnapshot;  // the next tick replaces it
        ResetReaderState();
        ResetAnalysisState();
        g_windowSnapshot = snapshot;
        const win::HWND window = browser_->Window();
        g_lastGameWindow = g_previousGameWindow = window;
        win::GetWindowRect(window, &g_previousWindowRect);
        const win::POINT anchor = browser_->GameToWindow(browser_->GetGame().Anchor());
        g_anchorFound = true;
        g_anchorMatch = {anchor.x + start.anchorOffset.x, anchor.y + start.anchorOffset.y};
        g_autoPlay = start.autoPlay;
        g_stalled = start.stalled;
        if (start.pictureNamed) g_foundPictureName = "picture of an earlier screen";
        if (start.controlHeld) desktop::MoveUserCursor(start.screenCursor.x, start.screenCursor.y);
        desktop::HoldUserKey(win::VK_CONTROL, start.controlHeld);

        if (!baseline_) baseline_ = desktop::Live();
        FUZZ_CHECK(desktop::Live() == *baseline_);
    }

    FlagString Tick() {
        desktop::AdvanceTime(kMonitorTick);
        PumpMessages();
        return screen_->Analyze();
    }

  private:
    TempDir dir_;
    std::optional<GameScreen> screen_;
    std::optional<sim::Browser> browser_;
    win::SIZE frameSize_{};
    sim::Image gamePage_;  // the game as the scene and the cursor show it
    std::vector<std::uint8_t> shownScene_;
    std::optional<win::POINT> gameCursor_;
    sim::Image page_;  // the game with the input's changes
    // What lives between inputs: the windows, the pens, the last snapshot.
    std::optional<desktop::LiveCounts> baseline_;
};

void CheckTick(const FlagString& flags) {
    FUZZ_CHECK(flags.size() == static_cast<std::size_t>(kFlagCount));
    FUZZ_CHECK(flags.find_first_not_of("X.") == std::string::npos);
    for (int position : kNeverWrittenFlags)
        FUZZ_CHECK(flags[static_cast<std::size_t>(position)] == '.');
    FUZZ_CHECK(g_matchTolerance == 0);
    FUZZ_CHECK(g_screenState >= 0 && g_screenState <= 14);
    FUZZ_CHECK(g_differencePoints.size() <= kMostDifferencePoints);
    FUZZ_CHECK(g_markerPoints.size() <= kMostMarkers && g_markerPointsB.size() <= kMostMarkers);
    if (g_magnifierOn) {
        win::BITMAP bitmap{};
        FUZZ_CHECK(win::GetObjectA(g_magnifierBitmap.get(), sizeof(bitmap), &bitmap) != 0);
        FUZZ_CHECK(bitmap.bmWidth == 76 && bitmap.bmHeight == 64);
    }
}

// Made at the first input and kept for the next ones: making it takes longer than most inputs.
std::optional<ReaderDesk>& KeptDesk() {
    static std::optional<ReaderDesk> desk;
    return desk;
}

}  // namespace

void FuzzAnalyze(FuzzBytes input) {
    if (!KeptDesk()) KeptDesk().emplace();
    ReaderDesk& desk = *KeptDesk();
    FuzzInput in(input);
    const sim::Scene scene = DecodeScene(in);
    const FuzzBytes sceneBytes = input.first(input.size() - in.Remaining());
    const ReaderStart start = DecodeStart(in);
    desk.Show(sceneBytes, scene, start, in);
    desk.StartReader(start);
    for (int tick = 1; tick <= start.ticks; ++tick) {
        const bool held = start.buttonHeldLast && tick == start.ticks;
        desktop::HoldUserKey(win::VK_LBUTTON, held);
        CheckTick(desk.Tick());
        desktop::HoldUserKey(win::VK_LBUTTON, false);
    }
    desktop::HoldUserKey(win::VK_CONTROL, false);
}

void EndFuzzAnalyze() {
    KeptDesk().reset();
}
