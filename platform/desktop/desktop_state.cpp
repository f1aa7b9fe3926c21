/*
 * Holds the single process-wide desktop state and its mutex, and builds a fresh desktop in it. S()
 * creates that desktop with default settings on first use. Reset rebuilds it with the given
 * settings. Initialize empties every object from the handle table but keeps the table itself,
 * along with the bitmap and icon providers. It then replaces the rest of the state, clamps the
 * settings and recreates the stock objects, the desktop window and the control classes. The public
 * setters each take the lock and change one setting in place.
 */
#include <strings.h>

#include "desktop/clock.h"
#include "desktop/controls/control_kit.h"
#include "desktop/metrics.h"
#include "desktop/state.h"
#include "desktop/window_frame.h"
#include "gdi/gdi_objects.h"

namespace desktop::detail {

namespace {

constexpr win::COLORREF kDesktopColor = win::RGB(58, 110, 165);

// Builds the root window: a stock object covering the whole screen, painted in the desktop colour
// and owned by the desktop thread.
void CreateDesktopWindow(State& state) {
    auto window = std::make_unique<Window>();
    window->stock = true;
    window->className = "#32769";
    window->style = win::WS_VISIBLE;
    window->rect = {0, 0, state.settings.width, state.settings.height};
    window->thread = state.desktopThread;
    RebuildSurface(*window, kDesktopColor);
    state.desktopWindow =
        static_cast<win::HWND>(state.handles.Add(Kind::Window, std::move(window), "desktop"));
}

void Initialize(State& state, const Settings& settings) {
    // Objects are freed while the old state is still intact; the emptied table is then carried
    // across the reset.
    state.handles.Clear();
    BitmapProvider provider = std::move(state.bitmapProvider);
    IconProvider iconProvider = std::move(state.iconProvider);
    std::uint64_t resets = state.resetCount + 1;
    // Moving the emptied table out and back keeps each slot's generation, so handles from before
    // the reset stay refused instead of matching new objects.
    HandleTable handles = std::move(state.handles);
    state = State{};
    state.handles = std::move(handles);
    state.bitmapProvider = std::move(provider);
    state.iconProvider = std::move(iconProvider);
    state.resetCount = resets;
    state.initialized = true;
    state.settings = settings;
    // A zero or negative screen size is raised to 1 pixel so later clamps such as width - 1 never
    // go negative.
    if (state.settings.width < 1) state.settings.width = 1;
    if (state.settings.height < 1) state.settings.height = 1;
    state.settings.dpi = UsableDpi(state.settings.dpi);
    SetScreenDpi(state.settings.dpi);
    state.desktopThread = std::this_thread::get_id();
    state.tickBase = settings.startTick;
    state.wallBase = settings.wallClock;
    state.realStart = std::chrono::steady_clock::now();
    // The cursor starts at the screen centre, for example (640, 512) for the default 1280 by 1024.
    state.cursor = {state.settings.width / 2, state.settings.height / 2};
    CreateStockObjects(state);
    CreateDesktopWindow(state);
    RegisterControlClasses(state);
    // Wakes any thread waiting on the desktop so it re-checks the state after the reset.
    Changed().notify_all();
}

}  // namespace

// Orders names without regard to case, so "Button" and "BUTTON" count as the same key.
bool NoCaseLess::operator()(const std::string& a, const std::string& b) const {
    return strcasecmp(a.c_str(), b.c_str()) < 0;
}

std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::condition_variable& Changed() {
    static std::condition_variable changed;
    return changed;
}

// A desktop that nobody reset yet starts with the defaults on first use.
State& S() {
    static State state;
    // Callers are expected to hold the lock, since this first-use initialization is not locked by
    // itself.
    if (!state.initialized) Initialize(state, Settings{});
    return state;
}

}  // namespace desktop::detail

namespace desktop {

void Reset(const Settings& settings) {
    auto lock = detail::Lock();
    detail::Initialize(detail::S(), settings);
}

const Settings& Current() {
    auto lock = detail::Lock();
    return detail::S().settings;
}

void SetSwapButtons(bool swapped) {
    auto lock = detail::Lock();
    detail::S().settings.swapButtons = swapped;
}

void SetDpi(int dpi) {
    auto lock = detail::Lock();
    detail::State& state = detail::S();
    // The value is passed through UsableDpi before the screen and stock fonts follow it; windows
    // already made keep their size.
    state.settings.dpi = detail::UsableDpi(dpi);
    detail::SetScreenDpi(state.settings.dpi);
    detail::SizeStockFonts(state);
}

LiveCounts Live() {
    auto lock = detail::Lock();
    return detail::S().handles.Live();
}

std::vector<LiveGroup> LiveByCreator() {
    auto lock = detail::Lock();
    return detail::S().handles.LiveByCreator();
}

}  // namespace desktop
