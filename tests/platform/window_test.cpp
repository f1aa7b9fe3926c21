/*
 * Tests the emulated window manager: z-order with its topmost band, activation, ownership, parent
 * and ancestor lookups, hit testing, frame geometry and creation. Enumerated collects handles in
 * the order EnumWindows or EnumChildWindows reports them, which is how most tests read the
 * z-order. Each test builds windows with MakeWindow and compares the resulting orders, handles and
 * rectangles with values worked out from its own calls.
 */
#include "platform_fixture.h"

namespace {

using WindowTest = PlatformTest;

// Collects handles in enumeration order, for top-level windows or for the descendants of parent,
// and stops once stopAfter handles are in. The default of 1000 is far above any count these tests
// create.
std::vector<win::HWND> Enumerated(win::HWND parent = nullptr, std::size_t stopAfter = 1000) {
    // Passed through the LPARAM because the callback must be a capture-less lambda to convert to
    // the enumeration procedure type.
    struct Walk {
        std::vector<win::HWND> seen;
        std::size_t stopAfter;
    } walk{{}, stopAfter};
    auto visit = [](win::HWND window, win::LPARAM param) -> win::BOOL {
        auto* w = reinterpret_cast<Walk*>(param);
        w->seen.push_back(window);
        // Returning false ends the enumeration, so exactly stopAfter handles are seen when more
        // exist.
        return w->seen.size() < w->stopAfter;
    };
    if (parent)
        win::EnumChildWindows(parent, visit, reinterpret_cast<win::LPARAM>(&walk));
    else
        win::EnumWindows(visit, reinterpret_cast<win::LPARAM>(&walk));
    return walk.seen;
}

// Each new window goes on top of its band, hidden ones included, and the topmost band comes first:
// topmost, last, hidden, first.
TEST_F(WindowTest, EnumerationFollowsTheZOrderWithTheTopmostBandFirst) {
    win::HWND first = MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 0, 0, 10, 10);
    win::HWND topmost =
        MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 0, 0, 10, 10, nullptr, win::WS_EX_TOPMOST);
    win::HWND hidden = MakeWindow(win::WS_POPUP, 0, 0, 10, 10);
    win::HWND last = MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 0, 0, 10, 10);
    EXPECT_EQ(Enumerated(), (std::vector<win::HWND>{topmost, last, hidden, first}));
    EXPECT_EQ(Enumerated(nullptr, 2), (std::vector<win::HWND>{topmost, last}));

    // Activation raises first to the top of the normal band.
    win::SetForegroundWindow(first);
    EXPECT_EQ(win::GetForegroundWindow(), first);
    EXPECT_EQ(Enumerated(), (std::vector<win::HWND>{topmost, first, last, hidden}));
    // With SWP_NOACTIVATE the move to the bottom holds; HWND_TOPMOST then puts hidden at the head
    // of the topmost band, above topmost.
    win::SetWindowPos(first, win::HWND_BOTTOM, 0, 0, 0, 0,
                      win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
    win::SetWindowPos(hidden, win::HWND_TOPMOST, 0, 0, 0, 0, win::SWP_NOMOVE | win::SWP_NOSIZE);
    EXPECT_EQ(Enumerated(), (std::vector<win::HWND>{hidden, topmost, last, first}));
    // Leaving the band puts hidden at the top of the normal band, not back where it was.
    win::SetWindowPos(hidden, win::HWND_NOTOPMOST, 0, 0, 0, 0, win::SWP_NOMOVE | win::SWP_NOSIZE);
    EXPECT_EQ(Enumerated(), (std::vector<win::HWND>{topmost, hidden, last, first}));
}

// Without SWP_NOACTIVATE the call activates a shown window and brings it to the top of its band;
// a place below other windows holds only for a window that was not active, and HWND_NOTOPMOST
// leaves a window that is not topmost where it is.
TEST_F(WindowTest, SetWindowPosActivatesUnlessToldNotToAndKeepsTheBands) {
    // Keeps position and size, so only the z-order and activation vary between cases.
    constexpr win::UINT kKeep = win::SWP_NOMOVE | win::SWP_NOSIZE;
    constexpr win::UINT kQuiet = kKeep | win::SWP_NOACTIVATE;
    struct Case {
        const char* what;
        int moved;  // 0 to 3: a, b, c, or the topmost d; c starts active
        win::HWND insertAfter;
        win::UINT flags;
        const char* order;  // top first, '*' marking the topmost band's end
        int active;
    };
    const win::HWND kAfterB = reinterpret_cast<win::HWND>(2);  // stands for b's handle
    // After setup the order is d*cba with c active. For example, moving the active c to the bottom
    // while activating leaves d*cba, because activation brings c straight back to the top; done
    // quietly, c stays last in d*bac.
    const Case cases[] = {
        {"top, quietly", 0, win::HWND_TOP, kQuiet, "d*acb", 2},
        {"top, activating", 0, win::HWND_TOP, kKeep, "d*acb", 0},
        {"no z-order, activating", 0, nullptr, kKeep | win::SWP_NOZORDER, "d*acb", 0},
        {"no z-order, quietly", 0, nullptr, kQuiet | win::SWP_NOZORDER, "d*cba", 2},
        {"bottom, quietly", 2, win::HWND_BOTTOM, kQuiet, "d*bac", 2},
        {"bottom of the active window, activating", 2, win::HWND_BOTTOM, kKeep, "d*cba", 2},
        {"bottom of another window, activating", 1, win::HWND_BOTTOM, kKeep, "d*cab", 1},
        {"after b, quietly", 2, kAfterB, kQuiet, "d*bca", 2},
        {"after b of another window, activating", 0, kAfterB, kKeep, "d*cba", 0},
        {"not topmost, quietly", 0, win::HWND_NOTOPMOST, kQuiet, "d*cba", 2},
        {"not topmost, activating", 0, win::HWND_NOTOPMOST, kKeep, "d*acb", 0},
        {"topmost, quietly", 0, win::HWND_TOPMOST, kQuiet, "ad*cb", 2},
        {"topmost leaves the band, quietly", 3, win::HWND_NOTOPMOST, kQuiet, "*dcba", 2},
        {"topmost leaves the band, activating", 3, win::HWND_NOTOPMOST, kKeep, "*dcba", 3},
        {"topmost to the bottom", 3, win::HWND_BOTTOM, kQuiet, "*cbad", 2},
    };
    for (const Case& c : cases) {
        desktop::Reset();
        win::HWND windows[4];
        for (int i = 0; i < 3; ++i)
            windows[i] = MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 0, 0, 10, 10);
        windows[3] =
            MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 0, 0, 10, 10, nullptr, win::WS_EX_TOPMOST);
        win::SetForegroundWindow(windows[2]);
        // Swaps the marker for b's real handle, which exists only after setup.
        win::HWND insertAfter = c.insertAfter == kAfterB ? windows[1] : c.insertAfter;
        EXPECT_TRUE(win::SetWindowPos(windows[c.moved], insertAfter, 0, 0, 0, 0, c.flags))
            << c.what;
        // The order is written as letters, with '*' placed before the first window outside the
        // topmost band, so d leaving the band gives *dcba.
        std::string order;
        for (win::HWND window : Enumerated()) {
            // Position in windows gives the letter: 0 is a and 3 is d.
            const int i = static_cast<int>(std::find(windows, windows + 4, window) - windows);
            const bool topmost = win::GetWindowLongA(window, win::GWL_EXSTYLE) & win::WS_EX_TOPMOST;
            if (!topmost && order.find('*') == std::string::npos) order += '*';
            order += static_cast<char>('a' + i);
        }
        // When every window is topmost, the band marker goes at the end.
        if (order.find('*') == std::string::npos) order += '*';
        EXPECT_EQ(order, c.order) << c.what;
        EXPECT_EQ(win::GetForegroundWindow(), windows[c.active]) << c.what;
    }
}

// An owned window lies above its owner and shares its topmost band; leaving the band takes its
// owners and owned windows along.
TEST_F(WindowTest, OwnedWindowsStayAboveTheirOwners) {
    win::HWND owner = MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 0, 0, 100, 100);
    win::HWND other = MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 0, 0, 100, 100);
    win::SetWindowPos(owner, win::HWND_TOPMOST, 0, 0, 0, 0, win::SWP_NOMOVE | win::SWP_NOSIZE);
    // Created with owner, the owned window starts in the owner's topmost band and directly above
    // it, so it also wins the hit test at (10, 10).
    win::HWND owned = MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 0, 0, 50, 50, owner);
    auto topmost = [](win::HWND window) {
        return (win::GetWindowLongA(window, win::GWL_EXSTYLE) & win::WS_EX_TOPMOST) != 0;
    };
    EXPECT_EQ(Enumerated(), (std::vector<win::HWND>{owned, owner, other}));
    EXPECT_TRUE(topmost(owned));
    EXPECT_EQ(win::WindowFromPoint({10, 10}), owned);

    // Raising the owner keeps its owned window above it.
    win::SetWindowPos(owner, win::HWND_TOP, 0, 0, 0, 0, win::SWP_NOMOVE | win::SWP_NOSIZE);
    EXPECT_EQ(Enumerated(), (std::vector<win::HWND>{owned, owner, other}));
    win::SetWindowPos(owner, win::HWND_NOTOPMOST, 0, 0, 0, 0,
                      win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
    EXPECT_FALSE(topmost(owner));
    EXPECT_FALSE(topmost(owned));
    EXPECT_EQ(Enumerated(), (std::vector<win::HWND>{owned, owner, other}));
    // Activating other puts it over both owner and owned window, which stay together.
    win::SetForegroundWindow(other);
    EXPECT_EQ(Enumerated(), (std::vector<win::HWND>{other, owned, owner}));
    win::SetWindowPos(owner, win::HWND_BOTTOM, 0, 0, 0, 0,
                      win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
    EXPECT_EQ(Enumerated(), (std::vector<win::HWND>{other, owned, owner}));
    // The owned window made topmost alone leaves its owner where it is; leaving the band again
    // takes nobody else along that is still in it.
    win::SetWindowPos(owned, win::HWND_TOPMOST, 0, 0, 0, 0,
                      win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
    EXPECT_TRUE(topmost(owned));
    EXPECT_FALSE(topmost(owner));
    EXPECT_EQ(Enumerated(), (std::vector<win::HWND>{owned, other, owner}));
    win::SetForegroundWindow(owner);
    EXPECT_EQ(Enumerated(), (std::vector<win::HWND>{owned, owner, other}));
}

// Depth first: a, then a's hidden child a1, then b. A limit of 1 stops after a, and the top-level
// walk lists only top.
TEST_F(WindowTest, ChildEnumerationVisitsAllDescendantsDepthFirst) {
    win::HWND top = MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 0, 0, 100, 100);
    win::HWND a = MakeWindow(win::WS_VISIBLE | win::WS_CHILD, 0, 0, 50, 50, top);
    win::HWND b = MakeWindow(win::WS_VISIBLE | win::WS_CHILD, 50, 0, 50, 50, top);
    win::HWND a1 = MakeWindow(win::WS_CHILD, 0, 0, 10, 10, a);
    EXPECT_EQ(Enumerated(top), (std::vector<win::HWND>{a, a1, b}));
    EXPECT_EQ(Enumerated(top, 1), (std::vector<win::HWND>{a}));
    EXPECT_EQ(Enumerated(), (std::vector<win::HWND>{top}));
    EXPECT_EQ(win::GetParent(a1), a);
    EXPECT_EQ(win::GetParent(top), nullptr);
    EXPECT_EQ(win::GetAncestor(a1, win::GA_ROOT), top);
    // A top-level window's GetParent is null, yet its GA_PARENT ancestor is the desktop window.
    EXPECT_EQ(win::GetAncestor(top, win::GA_PARENT), win::GetDesktopWindow());
    EXPECT_NE(win::GetDesktopWindow(), nullptr);
}

// A top-level window's parent is its owner only when it is a pop-up window.
TEST_F(WindowTest, TheParentOfAnOwnedWindowIsItsOwnerOnlyForAPopUp) {
    // Both windows have the same owner, but only the pop-up reports it through GetParent; the
    // captioned window reaches it only through GA_ROOTOWNER.
    win::HWND owner = MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 0, 0, 100, 100);
    win::HWND popup = MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 0, 0, 50, 50, owner);
    win::HWND overlapped = MakeWindow(win::WS_VISIBLE | win::WS_CAPTION, 0, 0, 50, 50, owner);
    EXPECT_EQ(win::GetParent(popup), owner);
    EXPECT_EQ(win::GetParent(overlapped), nullptr);
    EXPECT_EQ(win::GetAncestor(overlapped, win::GA_ROOTOWNER), owner);
    EXPECT_EQ(win::GetAncestor(overlapped, win::GA_PARENT), win::GetDesktopWindow());
}

TEST_F(WindowTest, FindWindowMatchesClassAndTitle) {
    win::HWND browser = MakeWindow(win::WS_POPUP, 0, 0, 10, 10, nullptr, 0, "Browser", "Game");
    MakeWindow(win::WS_POPUP, 0, 0, 10, 10, nullptr, 0, "Other", "Game");
    // Neither name is compared case-sensitively.
    EXPECT_EQ(win::FindWindowA("browser", nullptr), browser);
    EXPECT_EQ(win::FindWindowA("Browser", "Game"), browser);
    EXPECT_EQ(win::FindWindowA("BROWSER", "game"), browser);
    // A title is matched whole, so a prefix finds nothing.
    EXPECT_EQ(win::FindWindowA("Browser", "Gam"), nullptr);
    EXPECT_EQ(win::FindWindowA(nullptr, "Nothing"), nullptr);
    char text[4];
    // A 4-byte buffer holds three characters and the terminator; the return value is the truncated
    // length.
    EXPECT_EQ(win::GetClassNameA(browser, text, sizeof(text)), 3);
    EXPECT_STREQ(text, "Bro");
}

TEST_F(WindowTest, WindowFromPointSkipsHiddenWindowsAndFindsTheDeepestChild) {
    // In screen terms front covers 100 to 200, child 110 to 160, grandchild 110 to 130 and
    // hiddenChild 160 to 190.
    win::HWND back = MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 0, 0, 400, 400);
    win::HWND front = MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 100, 100, 100, 100);
    win::HWND child = MakeWindow(win::WS_VISIBLE | win::WS_CHILD, 10, 10, 50, 50, front);
    win::HWND grandchild = MakeWindow(win::WS_VISIBLE | win::WS_CHILD, 0, 0, 20, 20, child);
    win::HWND hiddenChild = MakeWindow(win::WS_CHILD, 60, 60, 30, 30, front);
    struct Case {
        win::POINT point;
        win::HWND expected;
    };
    // (140, 140) lies in child but outside grandchild, and (500, 500) lies outside every window.
    for (Case c : {Case{{50, 50}, back}, Case{{105, 105}, front}, Case{{115, 115}, grandchild},
                   Case{{140, 140}, child}, Case{{170, 170}, front}, Case{{500, 500}, nullptr}}) {
        EXPECT_EQ(win::WindowFromPoint(c.point), c.expected) << c.point.x << "," << c.point.y;
    }
    EXPECT_FALSE(win::IsWindowVisible(hiddenChild));  // so (170, 170) went to its parent
    win::ShowWindow(front, win::SW_HIDE);
    EXPECT_EQ(win::WindowFromPoint({115, 115}), back);
    win::ShowWindow(front, win::SW_SHOW);
    // The point falls to front, the parent of the disabled child, not to the window below.
    win::EnableWindow(child, win::FALSE);
    EXPECT_EQ(win::WindowFromPoint({115, 115}), front);
    // A minimized window is skipped like a hidden one.
    win::ShowWindow(front, win::SW_MINIMIZE);
    EXPECT_TRUE(win::IsIconic(front));
    EXPECT_EQ(win::WindowFromPoint({115, 115}), back);
}

TEST_F(WindowTest, WindowAndClientRectanglesDifferByTheFrame) {
    struct Case {
        win::DWORD style;
        int left, top, right, bottom;
    };
    // Per style, frame widths for left, top, right and bottom: none for a bare pop-up, the thin
    // border on every side with WS_BORDER, border plus caption on top for WS_OVERLAPPEDWINDOW, and
    // the dialog frame for WS_CAPTION and WS_DLGFRAME, with the caption again on top for
    // WS_CAPTION.
    const int b = win::kBorderWidth;
    const int t = win::kThinBorderWidth;
    const int d = win::kDialogFrameWidth;
    const int c = win::kCaptionHeight;
    for (Case f :
         {Case{win::WS_POPUP, 0, 0, 0, 0}, Case{win::WS_POPUP | win::WS_BORDER, t, t, t, t},
          Case{win::WS_OVERLAPPEDWINDOW, b, b + c, b, b}, Case{win::WS_CAPTION, d, d + c, d, d},
          Case{win::WS_POPUP | win::WS_DLGFRAME, d, d, d, d}}) {
        // The outer rectangle is always the one given, 100, 50, 300 x 200; the client size is that
        // minus the frame. For WS_CAPTION the client area is 300 - 2d by 200 - 2d - c.
        win::HWND window = MakeWindow(f.style | win::WS_VISIBLE, 100, 50, 300, 200);
        win::RECT outer;
        win::RECT client;
        ASSERT_TRUE(win::GetWindowRect(window, &outer));
        ASSERT_TRUE(win::GetClientRect(window, &client));
        EXPECT_EQ(outer.left, 100);
        EXPECT_EQ(outer.top, 50);
        EXPECT_EQ(outer.right, 400);
        EXPECT_EQ(outer.bottom, 250);
        EXPECT_EQ(client.right, 300 - f.left - f.right);
        EXPECT_EQ(client.bottom, 200 - f.top - f.bottom);
        // The client origin in screen space is the window corner moved by the left and top frame;
        // ScreenToClient takes it back to 0.
        win::POINT origin{};
        win::ClientToScreen(window, &origin);
        EXPECT_EQ(origin.x, 100 + f.left);
        EXPECT_EQ(origin.y, 50 + f.top);
        win::ScreenToClient(window, &origin);
        EXPECT_EQ(origin.x, 0);
        win::RECT adjusted = client;
        // AdjustWindowRectEx adds the same frame back, so the client size gives 300 x 200 again.
        win::AdjustWindowRectEx(&adjusted, f.style, win::FALSE, 0);
        EXPECT_EQ(adjusted.right - adjusted.left, 300);
        EXPECT_EQ(adjusted.bottom - adjusted.top, 200);
        win::DestroyWindow(window);
    }
}

TEST_F(WindowTest, ChildRectanglesAreOnScreenAndMoveWithTheirParent) {
    win::HWND top = MakeWindow(win::WS_VISIBLE | win::WS_OVERLAPPEDWINDOW, 100, 100, 400, 300);
    // Child positions are relative to the parent's client area, which lies a border and a caption
    // inside the window.
    win::HWND child =
        MakeWindow(win::WS_VISIBLE | win::WS_CHILD | win::WS_BORDER, 10, 20, 50, 40, top);
    win::RECT rect;
    win::GetWindowRect(child, &rect);
    EXPECT_EQ(rect.left, 100 + win::kBorderWidth + 10);
    EXPECT_EQ(rect.top, 100 + win::kBorderWidth + win::kCaptionHeight + 20);
    // Clearing first lets the search below see only messages sent by MoveWindow.
    delivered().clear();
    // Moving the parent to the origin moves the child with it, so the child's left edge drops to
    // the border plus 10.
    win::MoveWindow(top, 0, 0, 500, 300, win::TRUE);
    win::GetWindowRect(child, &rect);
    EXPECT_EQ(rect.left, win::kBorderWidth + 10);
    auto messages = MessagesTo(top);
    EXPECT_NE(std::find(messages.begin(), messages.end(), win::WM_SIZE), messages.end());
    EXPECT_NE(std::find(messages.begin(), messages.end(), win::WM_MOVE), messages.end());
    // Children draw on their own surface, clipped to the parent's client area on screen.
    win::SetWindowPos(child, nullptr, 390, 10, 200, 50, win::SWP_NOZORDER);
    FillClient(child, win::RGB(9, 9, 9));
    win::RECT parentClient;
    win::GetClientRect(top, &parentClient);
    win::POINT edge{parentClient.right - 1, 30};
    win::ClientToScreen(top, &edge);
    // The last pixel of the client area shows the child's colour; a pixel past the parent's border
    // shows something else.
    EXPECT_EQ(desktop::ScreenPixel(edge.x, edge.y), win::RGB(9, 9, 9));
    EXPECT_NE(desktop::ScreenPixel(edge.x + win::kBorderWidth + 1, edge.y), win::RGB(9, 9, 9));
}

TEST_F(WindowTest, CreationCanBeRefusedAndIdsFindControls) {
    // Static so the capture-less window procedure below can read it.
    static bool refuse;
    refuse = true;
    win::WNDCLASSA refusing;
    refusing.lpszClassName = "Refusing";
    refusing.lpfnWndProc = [](win::HWND h, win::UINT m, win::WPARAM w,
                              win::LPARAM l) -> win::LRESULT {
        // Returning -1 from WM_CREATE makes CreateWindowExA return null and leaves no live window
        // behind.
        if (m == win::WM_CREATE && refuse) return -1;
        return win::DefWindowProcA(h, m, w, l);
    };
    ASSERT_NE(win::RegisterClassA(&refusing), 0);
    EXPECT_EQ(win::CreateWindowExA(0, "Refusing", "", win::WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                   nullptr, nullptr),
              nullptr);
    EXPECT_EQ(desktop::Live().windows, 0);
    EXPECT_EQ(win::CreateWindowExA(0, "Unknown", "", win::WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                   nullptr, nullptr),
              nullptr);

    win::HWND dialog = MakeWindow(win::WS_POPUP, 0, 0, 100, 100);
    win::HWND button =
        win::CreateWindowExA(0, "PlatformTest", "OK", win::WS_CHILD, 0, 0, 10, 10, dialog,
                             reinterpret_cast<win::HMENU>(1001), nullptr, nullptr);
    EXPECT_EQ(win::GetDlgItem(dialog, 1001), button);
    EXPECT_EQ(win::GetDlgCtrlID(button), 1001);
    EXPECT_TRUE(win::IsWindowEnabled(button));
    // EnableWindow returns whether the window was disabled before: false from an enabled button,
    // true from a disabled one.
    EXPECT_FALSE(win::EnableWindow(button, win::FALSE));
    EXPECT_FALSE(win::IsWindowEnabled(button));
    EXPECT_TRUE(win::EnableWindow(button, win::TRUE));
    char title[8];
    win::SetWindowTextA(button, "Cancel");
    // The return value counts characters without the terminator, so "Cancel" gives 6 and fits the
    // 8-byte buffer.
    EXPECT_EQ(win::GetWindowTextA(button, title, sizeof(title)), 6);
    EXPECT_STREQ(title, "Cancel");
}

}  // namespace
