// The desktop at 96, 120, 144 and 192 dots per inch, as a program that reads the resolution sees
// it: the caption and the menu bar, their fonts and the default GUI font grow with it; the edges
// of frames, fonts asked for in pixels and bitmaps do not.
#include "desktop/shell_script.h"
#include "platform_fixture.h"
#include "support/gdi_canvas.h"

namespace {

using ResolutionTest = PlatformTest;

constexpr int kBarMenu = 901;

// One row per resolution: the DPI the desktop is reset to, and the caption, menu bar and default
// GUI font cell heights expected at that DPI.
struct Resolution {
    int dpi;
    int caption;
    int menuBar;
    int guiFontHeight;  // the default GUI font's cell, 8 points
};
constexpr Resolution kResolutions[] = {
    {96, 23, 19, 13}, {120, 29, 24, 15}, {144, 35, 29, 19}, {192, 46, 38, 25}};

// Measures a font's cell height by selecting the font into a small canvas and reading tmHeight.
// The canvas's previous object is restored first, so the font is no longer selected when the
// canvas goes away or the caller deletes it.
int CellHeight(win::HFONT font) {
    GdiCanvas canvas(4, 4);
    const win::HGDIOBJ old = win::SelectObject(canvas.dc(), font);
    win::TEXTMETRICA metrics;
    win::GetTextMetricsA(canvas.dc(), &metrics);
    win::SelectObject(canvas.dc(), old);
    return metrics.tmHeight;
}

TEST_F(ResolutionTest, CaptionAndMenuBarGrowWithTheResolutionAndFrameEdgesDoNot) {
    for (const Resolution& r : kResolutions) {
        SCOPED_TRACE(r.dpi);
        // Each pass resets the desktop to the row's DPI. SCOPED_TRACE tags any failure with that
        // DPI.
        desktop::Reset({.dpi = r.dpi});
        const win::HDC screen = win::GetDC(nullptr);
        EXPECT_EQ(win::GetDeviceCaps(screen, win::LOGPIXELSX), r.dpi);
        EXPECT_EQ(win::GetDeviceCaps(screen, win::LOGPIXELSY), r.dpi);
        win::ReleaseDC(nullptr, screen);
        EXPECT_EQ(win::GetSystemMetrics(win::SM_CYCAPTION), r.caption);
        EXPECT_EQ(win::GetSystemMetrics(win::SM_CYMENU), r.menuBar);
        EXPECT_EQ(win::GetSystemMetrics(win::SM_CXDLGFRAME), 3);
        EXPECT_EQ(win::GetSystemMetrics(win::SM_CXBORDER), 1);
        EXPECT_EQ(win::GetSystemMetrics(win::SM_CXFRAME), 4);

        // A dialog's window with a menu bar: its client area is what the frame leaves.
        desktop::RegisterMenu(kBarMenu, {desktop::MenuPopup("Options", {})});
        // The menu registered under kBarMenu just above is loaded by that id with a null instance
        // and becomes the window's bar.
        const win::HMENU bar = win::LoadMenuA(nullptr, win::MAKEINTRESOURCEA(kBarMenu));
        constexpr win::DWORD kStyle = win::WS_POPUP | win::WS_CAPTION | win::WS_VISIBLE;
        const win::HWND window = MakeWindow(kStyle, 10, 10, 233, 387);
        win::SetMenu(window, bar);
        win::RECT client;
        win::GetClientRect(window, &client);
        // The captioned popup loses the 3-pixel dialog frame on each side, plus the caption and
        // menu bar from its height. At 96 DPI that gives 233 - 6 = 227 wide and 387 - 6 - 23 - 19
        // = 339 high.
        EXPECT_EQ(client.right, 233 - 2 * 3);
        EXPECT_EQ(client.bottom, 387 - 2 * 3 - r.caption - r.menuBar);
        win::RECT outer = client;
        // AdjustWindowRectEx, with the menu flag set, must reverse exactly that subtraction and
        // return 233 by 387 from the client rectangle.
        win::AdjustWindowRectEx(&outer, kStyle, win::TRUE, 0);
        EXPECT_EQ(outer.right - outer.left, 233);
        EXPECT_EQ(outer.bottom - outer.top, 387);
        win::DestroyWindow(window);
    }
}

TEST_F(ResolutionTest, FontsInPointsGrowAndFontsInPixelsAndBitmapsKeepTheirSize) {
    for (const Resolution& r : kResolutions) {
        SCOPED_TRACE(r.dpi);
        desktop::Reset({.dpi = r.dpi});
        EXPECT_EQ(CellHeight(static_cast<win::HFONT>(win::GetStockObject(win::DEFAULT_GUI_FONT))),
                  r.guiFontHeight);
        // A negative height asks for the character height in pixels, so this Arial keeps a
        // 15-pixel cell at every DPI, unlike the stock font.
        const win::HFONT pixels = win::CreateFontA(-13, 0, 0, 0, win::FW_NORMAL, 0, 0, 0,
                                                   win::DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
        EXPECT_EQ(CellHeight(pixels), 15);
        win::DeleteObject(pixels);
        const win::HBITMAP bitmap = win::CreateBitmap(227, 328, 1, 24, nullptr);
        win::BITMAP info{};
        win::GetObjectA(bitmap, sizeof info, &info);
        EXPECT_EQ(info.bmWidth, 227);
        EXPECT_EQ(info.bmHeight, 328);
        win::DeleteObject(bitmap);
    }
}

TEST_F(ResolutionTest, ADpiChangeResizesTheStockFontsAndOutOfRangeValuesAreHeld) {
    // SetDpi changes the running desktop, and the stock font already has the 144-DPI cell.
    // Out-of-range values are clamped: 0 becomes 48, where the caption is 12 high, and 100000
    // becomes 480 through Reset.
    desktop::SetDpi(144);
    EXPECT_EQ(CellHeight(static_cast<win::HFONT>(win::GetStockObject(win::DEFAULT_GUI_FONT))), 19);
    desktop::SetDpi(0);
    EXPECT_EQ(desktop::Current().dpi, 48);
    EXPECT_EQ(win::GetSystemMetrics(win::SM_CYCAPTION), 12);
    desktop::Reset({.dpi = 100000});
    EXPECT_EQ(desktop::Current().dpi, 480);
}

}  // namespace
