/*
 * Tests a platform layer's GDI-style drawing and capture calls: how the screen shows overlapping
 * windows, how BitBlt, StretchBlt and SetDIBitsToDevice clip and convert, what GetDIBits reports
 * and writes for each DIB format, and how LoadBitmap, Polyline and raster operations behave.
 * Header and PackedInfo build the BITMAPINFO the DIB calls take, Canvas owns a memory DC with its
 * own bitmap, ScreenDc holds the screen DC, and Capture copies an area through a Canvas and reads
 * it back with GetPixel. Windows come from the PlatformTest fixture's MakeWindow and FillClient,
 * and desktop:: reads back what the screen shows. Screen pixel arrays are indexed as y * 1280 + x,
 * so a 1280-pixel screen width is assumed.
 */
#include <array>
#include <cstring>

#include "platform_fixture.h"
#include "support/colours.h"

namespace {

using CaptureTest = PlatformTest;

// The header followed directly by 256 colour entries, which is the largest palette (8 bits), so a
// pointer to it can be cast to BITMAPINFO, whose colour table also follows the header.
struct PackedInfo {
    win::BITMAPINFOHEADER header;
    win::RGBQUAD colors[256];
};

// An uncompressed (BI_RGB) header; biSizeImage and the other fields stay zero. A negative height,
// as the callers pass for top-down rows, is stored as given.
win::BITMAPINFOHEADER Header(int width, int height, int bits) {
    win::BITMAPINFOHEADER header{};
    header.biSize = sizeof(header);
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = static_cast<win::WORD>(bits);
    header.biCompression = win::BI_RGB;
    return header;
}

// A memory DC with a new bitmap selected into it; both go at scope end.
class Canvas {
  public:
    // A device bitmap compatible with `like`.
    Canvas(win::HDC like, int width, int height)
        : Canvas(like, win::CreateCompatibleBitmap(like, width, height)) {}
    // Of either true-colour format: 32 bits, a device bitmap; 24 bits, a DIB section whose rows
    // are stored bottom-up or top-down.
    Canvas(win::HDC like, int width, int height, int bits, bool topDown)
        : Canvas(like, bits == 32 ? win::CreateCompatibleBitmap(like, width, height)
                                  : DibSection(like, width, topDown ? -height : height)) {}
    // Copying is deleted so the DC and bitmap are released exactly once.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    // The DC's original bitmap is reselected first, because GDI will not delete a bitmap that is
    // still selected into a DC; the DC goes last.
    ~Canvas() {
        win::SelectObject(dc_, old_);
        win::DeleteObject(bitmap_);
        win::DeleteDC(dc_);
    }
    win::HDC dc() const { return dc_; }

  private:
    // Members initialise in declaration order (dc_, bitmap_, old_), so the DC exists before
    // SelectObject runs; reordering the fields would select into an unset DC.
    Canvas(win::HDC like, win::HBITMAP bitmap)
        : dc_(win::CreateCompatibleDC(like)),
          bitmap_(bitmap),
          old_(win::SelectObject(dc_, bitmap_)) {}
    // A 24-bit format uses no colour table, so the zeroed entries are ignored. The pixel pointer
    // is dropped because callers draw through the DC; a negative height gives top-down rows.
    static win::HBITMAP DibSection(win::HDC like, int width, int height) {
        PackedInfo info{Header(width, height, 24), {}};
        void* pixels = nullptr;
        return win::CreateDIBSection(like, reinterpret_cast<win::BITMAPINFO*>(&info),
                                     win::DIB_RGB_COLORS, &pixels, nullptr, 0);
    }

    win::HDC dc_;
    win::HBITMAP bitmap_;
    // The bitmap the new DC held before bitmap_ was selected, restored in the destructor.
    win::HGDIOBJ old_;
};

// The screen's DC for the length of a test.
class ScreenDc {
  public:
    // GetDC with no window gives the whole screen's DC; it is released with no window to match.
    ScreenDc() : dc_(win::GetDC(nullptr)) {}
    ScreenDc(const ScreenDc&) = delete;
    ScreenDc& operator=(const ScreenDc&) = delete;
    ~ScreenDc() { win::ReleaseDC(nullptr, dc_); }
    // The implicit conversion lets a temporary ScreenDc() be passed straight to Capture; the
    // temporary lives to the end of the full expression, so the DC outlives the copy.
    operator win::HDC() const { return dc_; }

  private:
    win::HDC dc_;
};

// Copies a DC area into a new bitmap and reads it back pixel by pixel.
std::vector<win::COLORREF> Capture(win::HDC source, int x, int y, int width, int height) {
    // The bitmap is made compatible with the source DC so the copy keeps the source's format.
    Canvas memory(source, width, height);
    // EXPECT rather than ASSERT, since gtest's ASSERT only works in functions returning void.
    EXPECT_TRUE(win::BitBlt(memory.dc(), 0, 0, width, height, source, x, y, win::SRCCOPY));
    // Pixels are stored row by row, so (column, row) sits at row * width + column.
    std::vector<win::COLORREF> pixels;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            pixels.push_back(win::GetPixel(memory.dc(), column, row));
    return pixels;
}

TEST_F(CaptureTest, ACoveredWindowShowsTheCoveringPixelsWhenCaptured) {
    // Below covers screen (100, 100) to (300, 200); above covers (150, 120) to (200, 150), lying
    // on top because it is made later.
    win::HWND below = MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 100, 100, 200, 100);
    win::HWND above = MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 150, 120, 50, 30);
    FillClient(below, kRed);
    FillClient(above, kBlue);

    // Reads screen (140, 110) to (160, 130), which straddles the corner of the covering window.
    auto fromScreen = Capture(ScreenDc(), 140, 110, 20, 20);
    EXPECT_EQ(fromScreen[0], kRed);              // (140, 110)
    EXPECT_EQ(fromScreen[10 * 20 + 10], kBlue);  // (150, 120): the covering window

    win::HDC windowDc = win::GetWindowDC(below);
    // Window-relative (40, 10) is screen (140, 110), since the popup has no frame and sits at
    // (100, 100); a capture through the covered window's DC must still show the cover.
    auto fromWindow = Capture(windowDc, 40, 10, 20, 20);
    win::ReleaseDC(below, windowDc);
    EXPECT_EQ(fromWindow, fromScreen);

    // Drawing on the covered window lands on its own surface and stays hidden under the cover.
    win::HDC belowDc = win::GetDC(below);
    // Green is drawn over all of below, including the part hidden by above.
    Fill(belowDc, {0, 0, 200, 100}, win::RGB(0, 255, 0));
    win::ReleaseDC(below, belowDc);
    // (160, 130) lies inside above, so the cover still shows; (110, 110) lies only in below and
    // shows the new green.
    EXPECT_EQ(desktop::ScreenPixel(160, 130), kBlue);
    EXPECT_EQ(desktop::ScreenPixel(110, 110), win::RGB(0, 255, 0));
    win::ShowWindow(above, win::SW_HIDE);
    // Once the cover is hidden, the green drawn earlier under it appears, so the drawing was kept
    // on below's own surface.
    EXPECT_EQ(desktop::ScreenPixel(160, 130), win::RGB(0, 255, 0));
}

// Windows overlapping in every way: the screen shows, at each pixel, the frontmost shown window
// there, a child only inside its parent's client area.
TEST_F(CaptureTest, TheScreenShowsTheFrontmostShownWindowAtEveryPixel) {
    struct Shown {
        // Screen coordinates after clipping; for a child, its position is relative to its parent's
        // client area.
        win::RECT rect;  // on screen, clipped to the parent for a child
        win::COLORREF colour;
    };
    std::vector<Shown> backToFront;
    // A parent makes the window a WS_CHILD placed in the parent's client coordinates; passing
    // style 0 leaves out WS_VISIBLE, so the window is hidden.
    auto add = [&](int x, int y, int width, int height, win::COLORREF colour,
                   win::HWND parent = nullptr, win::DWORD style = win::WS_VISIBLE) {
        win::HWND window = MakeWindow(style | (parent ? win::WS_CHILD : win::WS_POPUP), x, y, width,
                                      height, parent);
        FillClient(window, colour);
        return window;
    };
    win::HWND back = add(10, 10, 120, 80, win::RGB(200, 0, 0));
    add(60, 40, 120, 80, win::RGB(0, 200, 0));
    win::HWND framed = add(30, 60, 60, 100, win::RGB(0, 0, 200));
    // On screen this child spans x 10 to 50 and y 110 to 140; clipped to the blue parent (x from
    // 30) it becomes {30, 110, 50, 140}, as in the table below.
    add(-20, 50, 40, 30, win::RGB(9, 8, 7), framed);    // reaches out of its parent on the left
    add(20, 20, 30, 30, win::RGB(1, 2, 3), framed, 0);  // hidden: shows nothing
    add(100, 0, 30, 200, win::RGB(50, 60, 70));
    add(70, 70, 20, 20, win::RGB(90, 90, 90), nullptr, 0);  // hidden
    // SWP_NOMOVE and SWP_NOSIZE make the zero position and size ignored; only the red window's
    // place in the z-order changes, to the front.
    win::SetWindowPos(back, win::HWND_TOP, 0, 0, 0, 0, win::SWP_NOMOVE | win::SWP_NOSIZE);
    // Back to front: green, blue with its visible child, the tall strip, then red on top.
    backToFront = {{{60, 40, 180, 120}, win::RGB(0, 200, 0)},
                   {{30, 60, 90, 160}, win::RGB(0, 0, 200)},
                   {{30, 110, 50, 140}, win::RGB(9, 8, 7)},
                   {{100, 0, 130, 200}, win::RGB(50, 60, 70)},
                   {{10, 10, 130, 90}, win::RGB(200, 0, 0)}};

    // (1000, 1000) lies outside every window here (all end by x 180, y 200), so it gives the
    // desktop's own colour.
    const win::COLORREF desktopColour = desktop::ScreenPixel(1000, 1000);
    const std::vector<win::COLORREF> screen = desktop::ScreenPixels();
    // The 200 by 220 area reaches past every window's right and bottom edge, so desktop pixels are
    // checked around them too.
    for (int y = 0; y < 220; ++y) {
        for (int x = 0; x < 200; ++x) {
            win::COLORREF expected = desktopColour;
            // Later entries overwrite earlier ones, so the frontmost rectangle containing the
            // pixel wins. At (100, 80) green, the strip and red all contain it, so red; at (100,
            // 100) red ends at y 90, so the strip's colour.
            for (const Shown& w : backToFront) {
                if (x >= w.rect.left && x < w.rect.right && y >= w.rect.top && y < w.rect.bottom)
                    expected = w.colour;
            }
            // ASSERT stops at the first wrong pixel, so one fault does not report thousands of
            // lines.
            ASSERT_EQ(screen[static_cast<std::size_t>(y) * 1280 + x], expected) << x << "," << y;
        }
    }
    // A capture through a BitBlt from the screen DC must match the screen pixels read directly,
    // pixel for pixel.
    auto captured = Capture(ScreenDc(), 0, 0, 200, 220);
    for (int y = 0; y < 220; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(captured[static_cast<std::size_t>(y) * 200 + x],
                      screen[static_cast<std::size_t>(y) * 1280 + x]);
}

// A surface cannot grow past what a bitmap may hold; the screen must not read beyond it.
TEST_F(CaptureTest, AWindowTooLargeForItsSurfaceShowsBlackBeyondIt) {
    win::HWND window = MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 0, 0, 100, 100);
    FillClient(window, kRed);
    const win::COLORREF under = desktop::ScreenPixel(1000, 1000);
    // The window is stretched far past its first size with no repaint requested.
    win::MoveWindow(window, 0, 0, 20000, 20000, win::FALSE);
    // The area filled before the move still shows red.
    EXPECT_EQ(desktop::ScreenPixel(50, 50), kRed);
    // At (1000, 1000), now inside the stretched window, the capture must give the colour sampled
    // there before the move.
    EXPECT_EQ(Capture(ScreenDc(), 1000, 1000, 2, 2), std::vector<win::COLORREF>(4, under));
}

TEST_F(CaptureTest, ABlitPartlyOutsideItsSourceFillsBlack) {
    ScreenDc screen;
    Canvas source(screen, 4, 4);
    Fill(source.dc(), {0, 0, 4, 4}, kRed);
    Canvas dest(screen, 4, 4);
    Fill(dest.dc(), {0, 0, 4, 4}, kBlue);
    // Source (2, -1) onward: destination (x, y) reads source (x + 2, y - 1). For example (1, 1)
    // reads (3, 0), red; (2, 1) reads (4, 0), off the source, so black; every pixel of row 0 reads
    // source row -1, black.
    EXPECT_TRUE(win::BitBlt(dest.dc(), 0, 0, 4, 4, source.dc(), 2, -1, win::SRCCOPY));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(win::GetPixel(dest.dc(), x, y), (x < 2 && y >= 1) ? kRed : 0u)
                << x << "," << y;

    // The screen reads black beyond its edges too.
    auto edge = Capture(screen, 1278, 1022, 4, 4);
    // The last pixel reads screen (1281, 1025), past the right edge at 1280, so black; the first
    // reads (1278, 1022), still on screen and not black.
    EXPECT_EQ(edge[3 * 4 + 3], 0u);
    EXPECT_NE(edge[0], 0u);
}

// Top-down picture: row 0 = red, green, blue; row 1 = white, black, (1, 2, 3).
constexpr std::array<win::COLORREF, 6> kPicture = {win::RGB(255, 0, 0), win::RGB(0, 255, 0),
                                                   win::RGB(0, 0, 255), win::RGB(255, 255, 255),
                                                   win::RGB(0, 0, 0),   win::RGB(1, 2, 3)};

// Bottom row first, B,G,R per pixel, each row padded with zeros to 12 bytes.
constexpr std::array<win::BYTE, 24> kExpected24 = {255, 255, 255, 0, 0,   0, 3,   2, 1, 0, 0, 0,
                                                   0,   0,   255, 0, 255, 0, 255, 0, 0, 0, 0, 0};

// Both bitmaps hold the 3 by 2 picture; GetDIBits must turn each into the same 24-bit bottom-up
// bytes.
TEST_F(CaptureTest, GetDIBitsGivesExactBottomUpPaddedRows) {
    ScreenDc screen;
    for (bool fromDibSection : {false, true}) {
        SCOPED_TRACE(fromDibSection ? "32-bit DIB section" : "compatible bitmap");
        win::HBITMAP bitmap;
        if (fromDibSection) {
            // A top-down 32-bit section (height -2), so memory holds the rows in the picture's own
            // order, four bytes per pixel.
            PackedInfo info{Header(3, -2, 32), {}};
            void* bits = nullptr;
            bitmap = win::CreateDIBSection(screen, reinterpret_cast<win::BITMAPINFO*>(&info),
                                           win::DIB_RGB_COLORS, &bits, nullptr, 0);
            ASSERT_NE(bits, nullptr);
            // Fill garbage in the 4th byte: GetDIBits must drop it.
            auto* quads = static_cast<win::BYTE*>(bits);
            for (int i = 0; i < 6; ++i) {
                quads[i * 4 + 0] = win::GetBValue(kPicture[i]);
                quads[i * 4 + 1] = win::GetGValue(kPicture[i]);
                quads[i * 4 + 2] = win::GetRValue(kPicture[i]);
                // The unused fourth byte of each pixel is set to a non-zero value that must not
                // appear in the 24-bit output.
                quads[i * 4 + 3] = 0xAB;
            }
        } else {
            bitmap = win::CreateCompatibleBitmap(screen, 3, 2);
            win::HDC memory = win::CreateCompatibleDC(screen);
            win::HGDIOBJ old = win::SelectObject(memory, bitmap);
            for (int i = 0; i < 6; ++i)
                win::SetPixel(memory, i % 3, i / 3, kPicture[i]);
            // The bitmap is deselected before GetDIBits, which GDI requires not to be selected
            // into a DC.
            win::SelectObject(memory, old);
            win::DeleteDC(memory);
        }
        // Width 3 at 24 bits is 9 bytes, rounded up to a 4-byte boundary: 12 per row, 24 for both
        // rows.
        PackedInfo info{Header(3, 2, 24), {}};
        std::array<win::BYTE, 24> bytes;
        // Pre-filling with 0xEE proves the zero padding in the expected bytes was written by
        // GetDIBits.
        bytes.fill(0xEE);
        // GetDIBits returns the number of scan lines copied.
        EXPECT_EQ(win::GetDIBits(screen, bitmap, 0, 2, bytes.data(),
                                 reinterpret_cast<win::BITMAPINFO*>(&info), win::DIB_RGB_COLORS),
                  2);
        EXPECT_EQ(bytes, kExpected24);
        win::DeleteObject(bitmap);
    }
}

TEST_F(CaptureTest, GetDIBitsDescribesTheBitmapAndRefusesBadRequests) {
    ScreenDc screen;
    win::HBITMAP bitmap = win::CreateCompatibleBitmap(screen, 5, 3);
    // Only biSize is set; with a bit count of zero and no bits buffer, GetDIBits fills in the
    // header from the bitmap.
    PackedInfo info{};
    info.header.biSize = sizeof(info.header);
    auto* asInfo = reinterpret_cast<win::BITMAPINFO*>(&info);
    EXPECT_NE(win::GetDIBits(screen, bitmap, 0, 3, nullptr, asInfo, win::DIB_RGB_COLORS), 0);
    EXPECT_EQ(info.header.biWidth, 5);
    EXPECT_EQ(info.header.biHeight, 3);
    EXPECT_EQ(info.header.biBitCount, 32);
    // 5 pixels of 4 bytes times 3 rows is 60.
    EXPECT_EQ(info.header.biSizeImage, 60u);

    info.header = Header(5, 3, 24);
    EXPECT_NE(win::GetDIBits(screen, bitmap, 0, 3, nullptr, asInfo, win::DIB_RGB_COLORS), 0);
    // At 24 bits 5 pixels take 15 bytes, padded to 16, so 3 rows give 48.
    EXPECT_EQ(info.header.biSizeImage, 48u);  // 16 bytes per row

    std::vector<win::BYTE> bytes(48);
    // The header's width no longer matches the 5-pixel bitmap, so the call copies nothing and
    // returns 0.
    info.header = Header(4, 3, 24);  // wrong width
    EXPECT_EQ(win::GetDIBits(screen, bitmap, 0, 3, bytes.data(), asInfo, win::DIB_RGB_COLORS), 0);
    info.header = Header(5, 3, 24);
    // A null bitmap handle is refused.
    EXPECT_EQ(win::GetDIBits(screen, nullptr, 0, 3, bytes.data(), asInfo, win::DIB_RGB_COLORS), 0);
    win::DeleteObject(bitmap);
    // A deleted bitmap is refused, not read.
    EXPECT_EQ(win::GetDIBits(screen, bitmap, 0, 3, bytes.data(), asInfo, win::DIB_RGB_COLORS), 0);
}

TEST_F(CaptureTest, PaletteDibSectionsRoundTripThroughTwentyFourBits) {
    // 13 pixels at 1 bit fit in one 4-byte row. RGBQUAD lists blue, green, red, so entry 0 is B10
    // G20 R30 and entry 1 is B200 G100 R50.
    PackedInfo info{Header(13, 1, 1), {}};
    info.colors[0] = {10, 20, 30, 0};
    info.colors[1] = {200, 100, 50, 0};
    void* bits = nullptr;
    ScreenDc screen;
    win::HBITMAP bitmap = win::CreateDIBSection(screen, reinterpret_cast<win::BITMAPINFO*>(&info),
                                                win::DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bitmap, nullptr);
    // Pixels are packed from the high bit, so 0x80 sets only the leftmost pixel; the other twelve
    // stay 0 and take entry 0.
    static_cast<win::BYTE*>(bits)[0] = 0x80;  // the leftmost pixel takes entry 1
    win::BITMAP described;
    ASSERT_EQ(win::GetObjectA(bitmap, sizeof(described), &described),
              static_cast<int>(sizeof(described)));
    EXPECT_EQ(described.bmBitsPixel, 1);
    // The described bits are the section's own memory, as handed back by CreateDIBSection.
    EXPECT_EQ(described.bmBits, bits);

    PackedInfo out{Header(13, 1, 24), {}};
    // 13 pixels of 3 bytes is 39, padded to 40.
    std::vector<win::BYTE> bytes(40);
    ASSERT_EQ(win::GetDIBits(screen, bitmap, 0, 1, bytes.data(),
                             reinterpret_cast<win::BITMAPINFO*>(&out), win::DIB_RGB_COLORS),
              1);
    // Pixel 0 is entry 1 written B, G, R as 200, 100, 50; pixel 1 is entry 0: 10, 20, 30.
    EXPECT_EQ(
        (std::array<win::BYTE, 6>{bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5]}),
        (std::array<win::BYTE, 6>{200, 100, 50, 10, 20, 30}));
    win::DeleteObject(bitmap);
}

// The platform's conversions between colour and monochrome bitmaps, which masks rely on.
TEST_F(CaptureTest, MonochromeBlitsFollowTheTextAndBackgroundColours) {
    Canvas colourCanvas(ScreenDc(), 2, 1);
    win::HDC colour = colourCanvas.dc();
    win::SetPixel(colour, 0, 0, kRed);
    win::SetPixel(colour, 1, 0, kBlue);

    // A fresh memory DC holds GDI's 1 by 1 monochrome default bitmap, so a bitmap made compatible
    // with it is monochrome.
    win::HDC fresh = win::CreateCompatibleDC(nullptr);
    Canvas monoCanvas(fresh, 2, 1);  // compatible with a fresh DC: monochrome
    // The fresh DC only served as a template; the Canvas made its own DC from it.
    win::DeleteDC(fresh);
    win::HDC mono = monoCanvas.dc();
    win::BITMAP described;
    win::GetObjectA(win::GetCurrentObject(mono, win::OBJ_BITMAP), sizeof(described), &described);
    EXPECT_EQ(described.bmBitsPixel, 1);

    // Colour to mono: the source's background colour becomes white, everything else black.
    win::SetBkColor(colour, kBlue);
    ASSERT_TRUE(win::BitBlt(mono, 0, 0, 2, 1, colour, 0, 0, win::SRCCOPY));
    // With blue as the background colour, blue pixel 1 turns white and red pixel 0 black.
    EXPECT_EQ(win::GetPixel(mono, 0, 0), 0u);
    EXPECT_EQ(win::GetPixel(mono, 1, 0), win::RGB(255, 255, 255));

    // Mono to colour: black takes the destination's text colour, white its background colour.
    win::SetTextColor(colour, win::RGB(1, 2, 3));
    win::SetBkColor(colour, win::RGB(4, 5, 6));
    ASSERT_TRUE(win::BitBlt(colour, 0, 0, 2, 1, mono, 0, 0, win::SRCCOPY));
    EXPECT_EQ(win::GetPixel(colour, 0, 0), win::RGB(1, 2, 3));
    EXPECT_EQ(win::GetPixel(colour, 1, 0), win::RGB(4, 5, 6));

    struct Case {
        win::DWORD rop;
        win::COLORREF expected;
    };
    // Traced per channel: AND gives 0F&55=05, F0&55=50, 33&FF=33; OR gives 5F, F5, FF; XOR gives
    // 5A, A5, CC; NOT source gives F0, 0F, CC.
    const win::COLORREF source = win::RGB(0x0F, 0xF0, 0x33);
    const win::COLORREF dest = win::RGB(0x55, 0x55, 0xFF);
    for (Case c : {Case{win::SRCAND, win::RGB(0x05, 0x50, 0x33)},
                   Case{win::SRCPAINT, win::RGB(0x5F, 0xF5, 0xFF)},
                   Case{win::SRCINVERT, win::RGB(0x5A, 0xA5, 0xCC)},
                   Case{win::NOTSRCCOPY, win::RGB(0xF0, 0x0F, 0xCC)}, Case{win::BLACKNESS, 0},
                   Case{win::WHITENESS, win::RGB(255, 255, 255)}}) {
        // Both pixels are rewritten each pass so an earlier operation's result does not feed the
        // next.
        win::SetPixel(colour, 0, 0, source);
        win::SetPixel(colour, 1, 0, dest);
        // The source is pixel (0, 0) and the target pixel (1, 0) of the same DC.
        ASSERT_TRUE(win::BitBlt(colour, 1, 0, 1, 1, colour, 0, 0, c.rop));
        EXPECT_EQ(win::GetPixel(colour, 1, 0), c.expected) << std::hex << c.rop;
    }
}

TEST_F(CaptureTest, StretchBltSamplesTheNearestSourcePixel) {
    ScreenDc screen;
    Canvas source(screen, 2, 1);
    win::SetPixel(source.dc(), 0, 0, kRed);
    win::SetPixel(source.dc(), 1, 0, kBlue);
    Canvas dest(screen, 4, 2);
    // A doubling in both directions: target columns 0 and 1 read source column 0, columns 2 and 3
    // read column 1, and both target rows read the one source row.
    ASSERT_TRUE(win::StretchBlt(dest.dc(), 0, 0, 4, 2, source.dc(), 0, 0, 2, 1, win::SRCCOPY));
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(win::GetPixel(dest.dc(), x, 0), x < 2 ? kRed : kBlue);
        EXPECT_EQ(win::GetPixel(dest.dc(), x, 1), x < 2 ? kRed : kBlue);
    }
}

TEST_F(CaptureTest, PolylineLeavesOutTheFinalPointAndOutlinesAClosedRectangle) {
    Canvas canvas(ScreenDc(), 8, 8);
    win::HDC memory = canvas.dc();
    win::HPEN pen = win::CreatePen(win::PS_SOLID, 1, kRed);
    win::HGDIOBJ oldPen = win::SelectObject(memory, pen);
    win::POINT open[] = {{0, 0}, {5, 0}};
    win::Polyline(memory, open, 2);
    EXPECT_EQ(win::GetPixel(memory, 4, 0), kRed);
    // A new compatible bitmap starts black, so (5, 0), the final point, staying 0 shows it was not
    // drawn.
    EXPECT_EQ(win::GetPixel(memory, 5, 0), 0u);

    // The closing point repeats the first, so every corner is drawn as the start of a segment
    // though each segment leaves out its end.
    win::POINT box[] = {{1, 2}, {6, 2}, {6, 6}, {1, 6}, {1, 2}};
    win::Polyline(memory, box, 5);
    int border = 0;
    for (int y = 2; y <= 6; ++y)
        for (int x = 1; x <= 6; ++x) {
            bool edge = x == 1 || x == 6 || y == 2 || y == 6;
            EXPECT_EQ(win::GetPixel(memory, x, y), edge ? kRed : 0u) << x << "," << y;
            border += edge;
        }
    // A 6 by 5 outline: two rows of 6 plus two columns of 3 between them, 18 pixels.
    EXPECT_EQ(border, 18);
    win::SelectObject(memory, oldPen);
    win::DeleteObject(pen);
}

TEST_F(CaptureTest, LoadBitmapServesAFreshTwentyFourBitCopyPerCall) {
    desktop::SetBitmapProvider([](int id, desktop::BitmapPixels& out) {
        // Any other id is refused, so LoadBitmap for id 8 below returns null.
        if (id != 7) return false;
        // Width 2, height 1, red then blue.
        out = {2, 1, {kRed, kBlue}};
        return true;
    });
    win::HINSTANCE instance = win::GetModuleHandleA(nullptr);
    win::HBITMAP first = win::LoadBitmapA(instance, win::MAKEINTRESOURCEA(7));
    win::HBITMAP second = win::LoadBitmapA(instance, win::MAKEINTRESOURCEA(7));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(win::LoadBitmapA(instance, win::MAKEINTRESOURCEA(8)), nullptr);
    win::BITMAP described;
    win::GetObjectA(first, sizeof(described), &described);
    EXPECT_EQ(described.bmBitsPixel, 24);
    EXPECT_EQ(described.bmWidth, 2);
    // No bits pointer: the loaded bitmap is not a DIB section.
    EXPECT_EQ(described.bmBits, nullptr);
    win::HDC memory = win::CreateCompatibleDC(nullptr);
    win::HGDIOBJ old = win::SelectObject(memory, first);
    EXPECT_EQ(win::GetPixel(memory, 1, 0), kBlue);
    win::SelectObject(memory, old);
    win::DeleteDC(memory);
    win::DeleteObject(first);
    win::DeleteObject(second);
    // The provider is cleared so later tests do not see it.
    desktop::SetBitmapProvider(nullptr);
}

// Every supported DIB format reads back the colours it was written with, through GetDIBits,
// CreateDIBitmap and SetDIBitsToDevice alike.
TEST_F(CaptureTest, EveryDibFormatKeepsItsColours) {
    constexpr int kWidth = 5;
    constexpr int kHeight = 3;
    win::HDC screen = win::GetDC(nullptr);
    for (int bits : {1, 4, 8, 24, 32}) {
        SCOPED_TRACE(bits);
        PackedInfo info{Header(kWidth, kHeight, bits), {}};
        // Palette sizes are 2, 16 and 256 entries; true colour has none.
        const int entries = bits <= 8 ? 1 << bits : 0;
        // Entry i is blue i*3, green 255-i, red i*7+1, the red cast to a byte so it wraps for
        // large i.
        for (int i = 0; i < entries; ++i)
            info.colors[i] = {static_cast<win::BYTE>(i * 3), static_cast<win::BYTE>(255 - i),
                              static_cast<win::BYTE>(i * 7 + 1), 0};
        // Row bytes rounded up to 4: 5 pixels give 4 bytes at 1 and 4 bits, 8 at 8, 16 at 24, 20
        // at 32.
        const int stride = (kWidth * bits + 31) / 32 * 4;
        std::vector<win::BYTE> packed(static_cast<std::size_t>(stride) * kHeight, 0);
        std::vector<win::COLORREF> expected;  // top-down
        for (int y = 0; y < kHeight; ++y) {
            win::BYTE* row = packed.data() + (kHeight - 1 - y) * stride;  // bottom-up storage
            for (int x = 0; x < kWidth; ++x) {
                // The pixel's palette index, or the red level for true colour. For 1 bit at x 1, y
                // 0: 7 % 2 = 1. For true colour the largest is 4*7 + 2*3 = 34.
                int value = (x * 7 + y * 3) % (entries ? entries : 256);
                // The leftmost pixel takes the high bit: x 1 shifts by 6.
                if (bits == 1) row[x / 8] |= static_cast<win::BYTE>(value << (7 - x % 8));
                // Even columns take the high nibble.
                if (bits == 4) row[x / 2] |= static_cast<win::BYTE>(value << (x % 2 ? 0 : 4));
                if (bits == 8) row[x] = static_cast<win::BYTE>(value);
                win::COLORREF color = win::RGB(static_cast<win::BYTE>(value), 200,
                                               static_cast<win::BYTE>(255 - value));
                // At 32 bits the fourth byte of each pixel stays zero from the buffer's fill.
                if (bits >= 24) {
                    win::BYTE* p = row + x * (bits / 8);
                    p[0] = win::GetBValue(color);
                    p[1] = win::GetGValue(color);
                    p[2] = win::GetRValue(color);
                } else {
                    // For palette formats the expected colour is the palette entry, not the
                    // computed colour.
                    const win::RGBQUAD& q = info.colors[value];
                    color = win::RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
                }
                expected.push_back(color);
            }
        }
        auto* asInfo = reinterpret_cast<win::BITMAPINFO*>(&info);
        void* sectionBits = nullptr;
        win::HBITMAP section =
            win::CreateDIBSection(screen, asInfo, win::DIB_RGB_COLORS, &sectionBits, nullptr, 0);
        ASSERT_NE(section, nullptr);
        // The section uses the same header, so its memory has the packed layout: bottom-up rows at
        // the same stride.
        std::copy(packed.begin(), packed.end(), static_cast<win::BYTE*>(sectionBits));
        // CBM_INIT makes CreateDIBitmap initialise the new bitmap from the packed bits.
        win::HBITMAP device = win::CreateDIBitmap(screen, &info.header, win::CBM_INIT,
                                                  packed.data(), asInfo, win::DIB_RGB_COLORS);
        ASSERT_NE(device, nullptr);
        win::HBITMAP target = win::CreateCompatibleBitmap(screen, kWidth, kHeight);
        win::HDC memory = win::CreateCompatibleDC(screen);
        win::HGDIOBJ old = win::SelectObject(memory, target);
        // All kHeight lines drawn onto the compatible bitmap.
        EXPECT_EQ(win::SetDIBitsToDevice(memory, 0, 0, kWidth, kHeight, 0, 0, 0, kHeight,
                                         packed.data(), asInfo, win::DIB_RGB_COLORS),
                  kHeight);
        // Each bitmap is selected in turn into the one memory DC and read back top-down.
        for (win::HBITMAP bitmap : {section, device, target}) {
            win::SelectObject(memory, bitmap);
            std::vector<win::COLORREF> seen;
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x)
                    seen.push_back(win::GetPixel(memory, x, y));
            EXPECT_EQ(seen, expected);
        }
        // Restoring the original bitmap leaves none of the three selected, as GetDIBits and
        // DeleteObject need.
        win::SelectObject(memory, old);
        PackedInfo out{Header(kWidth, kHeight, 24), {}};
        std::vector<win::BYTE> rows(static_cast<std::size_t>(16) * kHeight);
        ASSERT_EQ(win::GetDIBits(screen, section, 0, kHeight, rows.data(),
                                 reinterpret_cast<win::BITMAPINFO*>(&out), win::DIB_RGB_COLORS),
                  kHeight);
        // Rows are 16 bytes, and bottom-up order puts the top row third.
        const win::BYTE* top = rows.data() + 2 * 16;  // bottom-up: the top row comes last
        EXPECT_EQ(win::RGB(top[2], top[1], top[0]), expected[0]);
        win::DeleteDC(memory);
        for (win::HBITMAP bitmap : {section, device, target})
            win::DeleteObject(bitmap);
    }
    win::ReleaseDC(nullptr, screen);
    // With every handle made here released, the live counts must equal a default LiveCounts.
    EXPECT_EQ(desktop::Live(), desktop::LiveCounts{});
}

// Only the part of the picture that lies in both the DIB and the target is drawn, wherever the
// copy is placed; the rest of the target keeps its pixels.
TEST_F(CaptureTest, SetDIBitsToDeviceDrawsOnlyWhatLiesInsideBoth) {
    struct Placement {
        int x, y, srcX;
    };
    ScreenDc screen;
    PackedInfo info{Header(3, 2, 24), {}};
    for (const Placement& at : {Placement{-1, 1, 0}, Placement{2, 3, 1}, Placement{1, -1, -1},
                                Placement{5, 0, 0}, Placement{0, 0, 4}}) {
        SCOPED_TRACE(testing::Message() << at.x << "," << at.y << " from column " << at.srcX);
        Canvas target(screen, 4, 4);
        Fill(target.dc(), {0, 0, 4, 4}, kBlue);
        // Each call must report both scan lines, even when nothing lands on the target.
        EXPECT_EQ(win::SetDIBitsToDevice(
                      target.dc(), at.x, at.y, 3, 2, at.srcX, 0, 0, 2, kExpected24.data(),
                      reinterpret_cast<win::BITMAPINFO*>(&info), win::DIB_RGB_COLORS),
                  2);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                // Target (x, y) would show DIB column srcX + x - at.x and row y - at.y. For {-1,
                // 1, 0}, (0, 1) shows column 1, row 0: green. For {0, 0, 4} every column is 4 or
                // more, so nothing is drawn.
                const int column = at.srcX + x - at.x;
                const int row = y - at.y;
                const bool drawn =
                    x - at.x < 3 && x >= at.x && column >= 0 && column < 3 && row >= 0 && row < 2;
                EXPECT_EQ(win::GetPixel(target.dc(), x, y),
                          drawn ? kPicture[static_cast<std::size_t>(row * 3 + column)] : kBlue)
                    << x << "," << y;
            }
        }
    }
}

}  // namespace

namespace {

// Copies from the screen into bitmaps of every format land where the copy puts them, clipped to
// the bitmap, and read back as the screen shows them; the rest of the bitmap keeps its pixels.
TEST_F(CaptureTest, ScreenCopiesIntoEveryFormatMatchTheScreen) {
    win::HWND back = MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 0, 0, 40, 30);
    // The front window covers screen (10, 5) to (20, 15) over the red one.
    win::HWND front = MakeWindow(win::WS_VISIBLE | win::WS_POPUP, 10, 5, 10, 10);
    FillClient(back, kRed);
    FillClient(front, win::RGB(1, 2, 3));
    ScreenDc screen;
    for (int bits : {1, 24, 32}) {
        SCOPED_TRACE(bits);
        // A bottom-up 12 by 8 section. Entry 1 is white and entry 0 stays black, giving the 1-bit
        // format a black-and-white palette; the true-colour formats have no table.
        PackedInfo info{Header(12, 8, bits), {}};
        info.colors[1] = {255, 255, 255, 0};
        void* pixels = nullptr;
        win::HBITMAP section =
            win::CreateDIBSection(screen, reinterpret_cast<win::BITMAPINFO*>(&info),
                                  win::DIB_RGB_COLORS, &pixels, nullptr, 0);
        ASSERT_NE(section, nullptr);
        win::HDC memory = win::CreateCompatibleDC(screen);
        win::HGDIOBJ old = win::SelectObject(memory, section);
        Fill(memory, {0, 0, 12, 8}, kBlue);
        // The blue fill is read back rather than assumed, since a 1-bit bitmap cannot hold blue.
        const win::COLORREF kept = win::GetPixel(memory, 0, 0);
        // From (5, 2) of the screen to (3, -1) of the bitmap, running past its right edge.
        EXPECT_TRUE(win::BitBlt(memory, 3, -1, 20, 6, screen, 5, 2, win::SRCCOPY));
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 12; ++x) {
                // Bitmap (x, y) reads screen (x + 2, y + 3): rows -1 to 4 land, so y < 5, and
                // columns 3 to 22 are clipped at 11. For example (8, 2) reads screen (10, 5), the
                // front window's corner.
                const bool copied = x >= 3 && y < 5;
                win::COLORREF expected = copied ? desktop::ScreenPixel(x + 2, y + 3) : kept;
                // In the 1-bit bitmap only white screen pixels stay white; every other colour
                // becomes black.
                if (bits == 1 && copied)
                    expected = expected == win::RGB(255, 255, 255) ? expected : 0;
                EXPECT_EQ(win::GetPixel(memory, x, y), expected) << x << "," << y;
            }
        }
        win::SelectObject(memory, old);
        win::DeleteDC(memory);
        win::DeleteObject(section);
    }
    win::DestroyWindow(front);
    win::DestroyWindow(back);
}

}  // namespace

namespace {

win::COLORREF SourceColour(int x, int y) {
    // Every pixel of the 7 by 5 source gets its own colour, none of them black: (0, 0) is RGB(10,
    // 100, 1) and (6, 4) is RGB(130, 220, 47), all within a byte.
    return win::RGB(10 + 20 * x, 100 + 30 * y, 1 + 7 * x + y);
}

// Copies between true-colour bitmaps of every pair of formats, reaching past each edge of the
// source and of the target, carry the source's pixels, black where the source has none, and leave
// the rest of the target as it was.
TEST_F(CaptureTest, CopiesBetweenTrueColourBitmapsKeepEveryPixel) {
    ScreenDc screen;
    struct Format {
        int bits;
        bool topDown;
    };
    // The 32-bit format is a device bitmap, for which the topDown flag has no effect; the 24-bit
    // ones are DIB sections in both row orders.
    const Format formats[] = {{32, true}, {24, false}, {24, true}};
    for (const Format from : formats) {
        for (const Format to : formats) {
            SCOPED_TRACE(testing::Message()
                         << from.bits << (from.topDown ? " top-down" : "") << " into " << to.bits
                         << (to.topDown ? " top-down" : ""));
            Canvas source(screen, 7, 5, from.bits, from.topDown);
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 7; ++x)
                    win::SetPixel(source.dc(), x, y, SourceColour(x, y));
            Canvas target(screen, 12, 8, to.bits, to.topDown);
            Fill(target.dc(), {0, 0, 12, 8}, kBlue);
            // Target (3, -1) onwards from source (-2, 1): source column x - 5, row y + 2.
            EXPECT_TRUE(win::BitBlt(target.dc(), 3, -1, 20, 6, source.dc(), -2, 1, win::SRCCOPY));
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 12; ++x) {
                    // Target (x, y) reads source (x - 5, y + 2). Target (5, 0) reads (0, 2);
                    // target (3, 0) reads (-2, 2), left of the source, so black; target (11, 3)
                    // reads (6, 5), below it, also black.
                    const int sx = x - 5;
                    const int sy = y + 2;
                    const bool inSource = sx >= 0 && sx < 7 && sy >= 0 && sy < 5;
                    // Columns left of 3 and rows from 5 down lie outside the copy and keep the
                    // blue fill.
                    const win::COLORREF expected = x < 3 || y >= 5 ? kBlue
                                                   : inSource      ? SourceColour(sx, sy)
                                                                   : 0;
                    EXPECT_EQ(win::GetPixel(target.dc(), x, y), expected) << x << "," << y;
                }
            }
            // Wholly beside the source, left and right: black.
            for (const int sourceX : {-30, 9}) {
                EXPECT_TRUE(
                    win::BitBlt(target.dc(), 0, 0, 12, 8, source.dc(), sourceX, 0, win::SRCCOPY));
                EXPECT_EQ(win::GetPixel(target.dc(), 0, 0), 0u);
                EXPECT_EQ(win::GetPixel(target.dc(), 11, 7), 0u);
            }
        }
    }
}

// A copy into a window's client area lands inside the client area only, at the client origin.
TEST_F(CaptureTest, CopiesFromABitmapIntoAWindowStayInItsClientArea) {
    // WS_OVERLAPPEDWINDOW adds a frame and caption, so the client origin differs from the window
    // origin and is found with ClientToScreen.
    win::HWND window = MakeWindow(win::WS_VISIBLE | win::WS_OVERLAPPEDWINDOW, 100, 100, 60, 50);
    FillClient(window, kBlue);
    win::RECT client{};
    win::GetClientRect(window, &client);
    win::POINT origin{0, 0};
    win::ClientToScreen(window, &origin);
    ScreenDc screen;
    Canvas source(screen, 7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            win::SetPixel(source.dc(), x, y, SourceColour(x, y));
    const win::HDC dc = win::GetDC(window);
    // Client (x, y) shows source (x + 3, y + 2); only client columns 0 to 3 and rows 0 to 2
    // receive source pixels.
    EXPECT_TRUE(win::BitBlt(dc, -3, -2, 7, 5, source.dc(), 0, 0, win::SRCCOPY));
    win::ReleaseDC(window, dc);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            const win::COLORREF expected = x < 4 && y < 3 ? SourceColour(x + 3, y + 2) : kBlue;
            EXPECT_EQ(desktop::ScreenPixel(origin.x + x, origin.y + y), expected) << x << "," << y;
        }
    }
    // Screen point (origin - 1, origin - 1) would take source (2, 1) if the copy were not clipped
    // to the client area.
    EXPECT_NE(desktop::ScreenPixel(origin.x - 1, origin.y - 1), SourceColour(2, 1))
        << "nothing lands outside the client area";
}

}  // namespace
