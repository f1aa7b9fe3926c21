/*
 * Simulates a browser on the desktop as a frame window with a painted tool bar and a child page
 * window that shows a Game. Both windows use window classes chosen by the browser kind and keep
 * the Browser pointer in GWLP_USERDATA. A single static procedure forwards their messages to
 * Message. The page renders the game at game resolution and scales it by the zoom with
 * nearest-pixel sampling. Mouse input is divided by the zoom back into game coordinates before it
 * reaches the game.
 */
#include "sim/browser.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "sim/dib_paint.h"
#include "sim/pixel_font.h"

namespace sim {
namespace {

using win::RGB;

struct Classes {
    const char* frame;
    const char* page;
    const char* pageTitle;
};

// Chrome and any value not listed fall through to the default triple after the switch.
Classes ClassesOf(BrowserKind kind) {
    switch (kind) {
        case BrowserKind::InternetExplorer:
            return {"IEFrame", "Internet Explorer_Server", ""};
        case BrowserKind::Firefox:
            return {"MozillaWindowClass", "MozillaWindowClass", ""};
        case BrowserKind::Edge:
            return {"ApplicationFrameWindow", "Windows.UI.Core.CoreWindow", "Microsoft Edge"};
        case BrowserKind::Chrome:
            break;
    }
    return {"Chrome_WidgetWin_1", "Chrome_RenderWidgetHostHWND", ""};
}

// The class gets no cursor, icon or background brush, so the windows paint every pixel themselves.
void Register(const char* name, win::WNDPROC proc) {
    win::WNDCLASSA wc{};
    wc.lpfnWndProc = proc;
    wc.hInstance = win::GetModuleHandleA(nullptr);
    wc.lpszClassName = name;
    win::RegisterClassA(&wc);  // fails harmlessly when the class is known already
}

// WS_CLIPCHILDREN keeps the frame's bar painting from drawing over the page child.
constexpr win::DWORD kFrameStyle = win::WS_OVERLAPPEDWINDOW | win::WS_CLIPCHILDREN;

// The pointer is null until the constructor stores it and again after the destructor clears it.
// Messages sent in those windows of time go to DefWindowProcA.
Browser* From(win::HWND window) {
    return reinterpret_cast<Browser*>(win::GetWindowLongPtrA(window, win::GWLP_USERDATA));
}

// Tabs, the address field and a site strip, in the light tones of a browser's tool bar.
Image DrawBar(int width, const std::string& title) {
    Image bar = MakeImage(width, kBrowserBarHeight, RGB(222, 225, 230));
    FillBox(bar, {0, 0, width - 1, 33}, RGB(52, 56, 64));
    FillBox(bar, {8, 6, 268, 33}, RGB(222, 225, 230));
    // The bar's font has capitals only.
    std::string caption = title.empty() ? std::string("NEW TAB") : title;
    std::transform(caption.begin(), caption.end(), caption.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    DrawText(bar, 20, 16, caption, RGB(40, 44, 52));
    FillBox(bar, {72, 42, width - 40, 66}, RGB(248, 249, 250));
    FrameBox(bar, {72, 42, width - 40, 66}, RGB(190, 194, 200));
    DrawText(bar, 84, 51, "DOZO.EXAMPLE/GAMES/QUORLE", RGB(60, 64, 72));
    for (int i = 0; i < 3; ++i)
        FillDisc(bar, 18 + 18 * i, 54, 5, RGB(120, 124, 132));
    FillBox(bar, {0, 76, width - 1, kBrowserBarHeight - 2}, RGB(60, 84, 140));
    DrawText(bar, 20, 96, "DOZO GAMES", RGB(246, 190, 60), 3);
    DrawText(bar, 230, 106, "PLAY FREE GAMES ONLINE", RGB(200, 214, 236));
    FillBox(bar, {0, kBrowserBarHeight - 1, width - 1, kBrowserBarHeight - 1}, RGB(40, 44, 52));
    return bar;
}

// Mouse moves compare two of these lists and repaint only when the set of hovered buttons changes.
std::vector<int> HoveredFlags(const Game& game) {
    std::vector<int> flags;
    for (const ButtonView& b : game.Buttons()) {
        if (b.hover) flags.push_back(b.flag);
    }
    return flags;
}

}  // namespace

Browser::Browser(Game game, BrowserOptions options)
    : game_(std::move(game)), options_(std::move(options)), zoom_(options_.zoom) {
    // The test is written negated so that NaN also falls back: 0.1, 0.05 and NaN all become 1.0.
    if (!(zoom_ > 0.1)) zoom_ = 1.0;
    const Classes classes = ClassesOf(options_.kind);
    // One procedure serves both windows: Firefox gives them the same class.
    Register(classes.frame, Proc);
    Register(classes.page, Proc);

    // The wanted client area is the bar plus the page. AdjustWindowRectEx grows it by the frame's
    // border and caption so the created window's client area matches.
    win::RECT outer{0, 0, options_.pageWidth, kBrowserBarHeight + options_.pageHeight};
    win::AdjustWindowRectEx(&outer, kFrameStyle, win::FALSE, 0);
    const win::DWORD style = kFrameStyle | (options_.visible ? win::WS_VISIBLE : 0);
    frame_ = win::CreateWindowExA(0, classes.frame, options_.title.c_str(), style, options_.left,
                                  options_.top, outer.right - outer.left, outer.bottom - outer.top,
                                  nullptr, nullptr, win::GetModuleHandleA(nullptr), nullptr);
    // Without a frame no page is made, and the destructor does nothing.
    if (!frame_) return;
    win::SetWindowLongPtrA(frame_, win::GWLP_USERDATA, reinterpret_cast<win::LONG_PTR>(this));
    page_ =
        win::CreateWindowExA(0, classes.page, classes.pageTitle, win::WS_CHILD | win::WS_VISIBLE, 0,
                             kBrowserBarHeight, options_.pageWidth, options_.pageHeight, frame_,
                             nullptr, win::GetModuleHandleA(nullptr), nullptr);
    if (page_) {
        win::SetWindowLongPtrA(page_, win::GWLP_USERDATA, reinterpret_cast<win::LONG_PTR>(this));
    }
    // Sizes the page to the frame's actual client area, which may differ from the size that was
    // requested.
    LayOutPage();
    if (options_.minimized) {
        win::ShowWindow(frame_, win::SW_MINIMIZE);
    } else if (options_.visible) {
        win::SetForegroundWindow(frame_);
    }
    win::InvalidateRect(frame_, nullptr, win::FALSE);
    Refresh();
}

Browser::~Browser() {
    if (!frame_) return;
    // The pointers are cleared before DestroyWindow so messages sent during teardown no longer
    // reach this object. Destroying the frame also destroys the page.
    win::SetWindowLongPtrA(frame_, win::GWLP_USERDATA, 0);
    if (page_) win::SetWindowLongPtrA(page_, win::GWLP_USERDATA, 0);
    win::DestroyWindow(frame_);
}

win::SIZE Browser::PageSize() const {
    win::RECT client{};
    win::GetClientRect(page_, &client);
    return {client.right - client.left, client.bottom - client.top};
}

win::POINT Browser::PageOrigin() const {
    win::RECT outer{};
    win::GetWindowRect(frame_, &outer);
    win::POINT origin{0, 0};
    win::ClientToScreen(page_, &origin);
    // The result is measured from the frame's outer corner, so it includes the border, the caption
    // and the bar.
    return {origin.x - outer.left, origin.y - outer.top};
}

win::POINT Browser::GameToWindow(win::POINT game) const {
    const win::POINT origin = PageOrigin();
    // The scaled value is floored: at zoom 1.5, game point (101, 40) becomes (151, 60) past the
    // page origin.
    return {origin.x + static_cast<int>(std::floor(game.x * zoom_)),
            origin.y + static_cast<int>(std::floor(game.y * zoom_))};
}

win::POINT Browser::GameToScreen(win::POINT game) const {
    win::RECT outer{};
    win::GetWindowRect(frame_, &outer);
    const win::POINT p = GameToWindow(game);
    return {outer.left + p.x, outer.top + p.y};
}

void Browser::Refresh() {
    if (page_) win::InvalidateRect(page_, nullptr, win::FALSE);
}

win::POINT Browser::PageToGame(int x, int y) const {
    // The inverse is also floored: at zoom 1.5, page x 151 gives 100, so a round trip can land one
    // game pixel off.
    return {static_cast<int>(std::floor(x / zoom_)), static_cast<int>(std::floor(y / zoom_))};
}

bool Browser::HandleKey(win::WPARAM key) {
    const bool control = (win::GetKeyState(win::VK_CONTROL) & 0x8000) != 0;
    // Only Ctrl+0 is taken; the high bit of GetKeyState means Control was down. Other keys return
    // false and reach DefWindowProcA.
    if (key != '0' || !control) return false;
    zoom_ = 1.0;
    Refresh();
    return true;
}

void Browser::LayOutPage() {
    if (!page_) return;
    win::RECT client{};
    win::GetClientRect(frame_, &client);
    const int width = std::max(0, static_cast<int>(client.right - client.left));
    // A client area shorter than the bar gives a page height of 0 rather than a negative size.
    const int height =
        std::max(0, static_cast<int>(client.bottom - client.top) - kBrowserBarHeight);
    win::MoveWindow(page_, 0, kBrowserBarHeight, width, height, win::TRUE);
}

void Browser::PaintFrame(win::HWND window) {
    win::PAINTSTRUCT paint;
    win::HDC dc = win::BeginPaint(window, &paint);
    if (!dc) return;
    win::RECT client{};
    win::GetClientRect(window, &client);
    // The whole bar is rebuilt at the current client width on every paint, whatever the update
    // region.
    PaintImage(dc, 0, 0, DrawBar(client.right - client.left, options_.title));
    win::EndPaint(window, &paint);
}

void Browser::PaintPage(win::HWND window) {
    win::PAINTSTRUCT paint;
    win::HDC dc = win::BeginPaint(window, &paint);
    if (!dc) return;
    const win::SIZE size = PageSize();
    // The viewport is the page size divided by the zoom: an 800 by 600 page at zoom 2 gives a 400
    // by 300 viewport.
    const int viewWidth = static_cast<int>(std::floor(size.cx / zoom_));
    const int viewHeight = static_cast<int>(std::floor(size.cy / zoom_));
    Image viewport = MakeImage(viewWidth, viewHeight, 0);
    game_.Render(viewport);
    // The comparison is exact, so any zoom other than exactly 1.0 takes the scaling path.
    if (zoom_ == 1.0) {
        PaintImage(dc, 0, 0, viewport);
    } else {
        // The page is drawn scaled, each screen pixel taking its nearest page pixel.
        Image scaled = MakeImage(size.cx, size.cy, 0);
        for (int y = 0; y < scaled.height; ++y) {
            for (int x = 0; x < scaled.width; ++x) {
                const win::POINT p = PageToGame(x, y);
                scaled.pixels[static_cast<size_t>(y) * scaled.width + x] =
                    PixelAt(viewport, p.x, p.y);
            }
        }
        PaintImage(dc, 0, 0, scaled);
    }
    win::EndPaint(window, &paint);
}

win::LRESULT Browser::Proc(win::HWND window, win::UINT message, win::WPARAM wParam,
                           win::LPARAM lParam) {
    Browser* browser = From(window);
    if (!browser) return win::DefWindowProcA(window, message, wParam, lParam);
    return browser->Message(window, message, wParam, lParam);
}

// Frame and page paint themselves whole and take the browser's keys; the frame lays the page out,
// and the page passes the mouse to the game.
win::LRESULT Browser::Message(win::HWND window, win::UINT message, win::WPARAM wParam,
                              win::LPARAM lParam) {
    const bool page = window == page_;
    switch (message) {
        case win::WM_PAINT:
            if (page) {
                PaintPage(window);
            } else {
                PaintFrame(window);
            }
            return 0;
        case win::WM_ERASEBKGND:
            // Returning nonzero skips the background erase; both paint handlers cover the whole
            // client area.
            return 1;
        case win::WM_KEYDOWN:
            if (HandleKey(wParam)) return 0;
            break;
        case win::WM_SIZE:
            if (page) break;
            LayOutPage();
            return 0;
        case win::WM_LBUTTONDOWN: {
            if (!page) break;
            const win::POINT p = PageToGame(win::GET_X_LPARAM(lParam), win::GET_Y_LPARAM(lParam));
            // The cursor moves before the click so the game's hover state matches the click point.
            game_.MoveCursor(p);
            game_.Click(p);
            Refresh();
            return 0;
        }
        case win::WM_MOUSEMOVE: {
            if (!page) break;
            const std::vector<int> before = HoveredFlags(game_);
            game_.MoveCursor(PageToGame(win::GET_X_LPARAM(lParam), win::GET_Y_LPARAM(lParam)));
            if (HoveredFlags(game_) != before) Refresh();
            return 0;
        }
        default:
            break;
    }
    return win::DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace sim
