/*
 * Exercises the desktop's handle table through Live(), which counts live objects by kind, and
 * LiveByCreator(), which groups them by kind and by the call that made them. The tests pair each
 * create or get with its release and compare the counts before and after. They check that deleted,
 * reset and mistyped handles are refused. They also check that an object selected into a DC is
 * held there: it cannot be selected elsewhere or freed until it is deselected, and a pen deleted
 * while selected is freed only with its DC.
 */
#include "platform_fixture.h"

namespace {

using HandleTest = PlatformTest;

// The capture-and-outline sequence of the program's primitives, with every release done.
void CaptureAndOutline(win::HWND window) {
    win::HDC windowDc = win::GetWindowDC(window);
    win::HDC memory = win::CreateCompatibleDC(windowDc);
    win::HBITMAP bitmap = win::CreateCompatibleBitmap(windowDc, 20, 20);
    win::HGDIOBJ oldBitmap = win::SelectObject(memory, bitmap);
    win::BitBlt(memory, 0, 0, 20, 20, windowDc, 0, 0, win::SRCCOPY);
    win::HPEN pen = win::CreatePen(win::PS_SOLID, 1, win::RGB(0, 255, 0));
    // The pen goes into the window DC, so the outline is drawn on the window itself and not into
    // the memory copy.
    win::HGDIOBJ oldPen = win::SelectObject(windowDc, pen);
    win::POINT box[] = {{0, 0}, {5, 0}, {5, 5}, {0, 5}, {0, 0}};
    win::Polyline(windowDc, box, 5);
    // Each selected object is put back before it is deleted; a pen deleted while still selected
    // stays counted until its DC goes, as the last test shows.
    win::SelectObject(windowDc, oldPen);
    win::DeleteObject(pen);
    win::SelectObject(memory, oldBitmap);
    win::DeleteDC(memory);
    win::ReleaseDC(window, windowDc);
    // The bitmap was deselected from memory earlier, so deleting it after both DCs are gone still
    // frees it.
    win::DeleteObject(bitmap);
}

TEST_F(HandleTest, ASequenceOfCreateSelectDeleteLeaksNothing) {
    win::HWND window = MakeWindow(win::WS_VISIBLE | win::WS_OVERLAPPEDWINDOW, 0, 0, 100, 100);
    desktop::LiveCounts before = desktop::Live();
    // Before the sequence only the window from MakeWindow is live; the other six counts are zero.
    EXPECT_EQ(before, (desktop::LiveCounts{1, 0, 0, 0, 0, 0, 0}));
    CaptureAndOutline(window);
    EXPECT_EQ(desktop::Live(), before);
    // The outline landed on the window's frame.
    EXPECT_EQ(desktop::ScreenPixel(5, 0), win::RGB(0, 255, 0));
}

TEST_F(HandleTest, LeaksAreCountedPerKind) {
    win::HDC screen = win::GetDC(nullptr);
    win::HBITMAP bitmap = win::CreateCompatibleBitmap(screen, 2, 2);
    win::HPEN pen = win::CreatePen(win::PS_SOLID, 1, 0);
    win::HBRUSH brush = win::CreateSolidBrush(0);
    // The screen DC, the bitmap, the pen and the brush each add one to their own kind; no window
    // was made here.
    EXPECT_EQ(desktop::Live(), (desktop::LiveCounts{0, 1, 1, 1, 1, 0, 0}));
    win::ReleaseDC(nullptr, screen);
    win::DeleteObject(bitmap);
    win::DeleteObject(pen);
    win::DeleteObject(brush);
    EXPECT_EQ(desktop::Live(), desktop::LiveCounts{});
    // Stock objects are never leaks, and deleting one changes nothing.
    EXPECT_TRUE(win::DeleteObject(win::GetStockObject(win::BLACK_PEN)));
    EXPECT_NE(win::GetStockObject(win::BLACK_PEN), nullptr);
}

TEST_F(HandleTest, LiveObjectsAreListedByKindAndTheCallThatMadeThem) {
    win::HWND window = MakeWindow(win::WS_VISIBLE, 0, 0, 50, 50);
    win::HDC screen = win::GetDC(nullptr);
    win::HDC memory = win::CreateCompatibleDC(screen);
    win::HBITMAP kept[] = {win::CreateCompatibleBitmap(screen, 2, 2),
                           win::CreateCompatibleBitmap(screen, 3, 3),
                           win::CreateBitmap(1, 1, 1, 1, nullptr)};
    win::HPEN pen = win::CreatePen(win::PS_SOLID, 1, 0);
    const std::vector<desktop::LiveGroup> expected{
        {"bitmap", "CreateBitmap", 1},   {"bitmap", "CreateCompatibleBitmap", 2},
        {"dc", "CreateCompatibleDC", 1}, {"dc", "GetDC", 1},
        {"pen", "CreatePen", 1},         {"window", "CreateWindowExA", 1},
    };
    // The expected list is ordered by kind and then by creator, and LiveByCreator must match that
    // order; the two compatible bitmaps share one group with a count of 2.
    EXPECT_EQ(desktop::LiveByCreator(), expected);

    // What is let go leaves the list; stock objects and the desktop window are never in it.
    win::DeleteObject(pen);
    win::DeleteDC(memory);
    win::ReleaseDC(nullptr, screen);
    for (win::HBITMAP bitmap : kept)
        win::DeleteObject(bitmap);
    // Fetching a stock object adds nothing to the list.
    win::GetStockObject(win::BLACK_PEN);
    EXPECT_EQ(desktop::LiveByCreator(),
              (std::vector<desktop::LiveGroup>{{"window", "CreateWindowExA", 1}}));
    win::DestroyWindow(window);
    EXPECT_TRUE(desktop::LiveByCreator().empty());
}

TEST_F(HandleTest, StaleAndWrongKindHandlesAreRefused) {
    win::HBITMAP bitmap = win::CreateBitmap(4, 4, 1, 32, nullptr);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_TRUE(win::DeleteObject(bitmap));
    // The second delete of the same handle fails, because a freed handle stays refused.
    EXPECT_FALSE(win::DeleteObject(bitmap));
    win::BITMAP described;
    EXPECT_EQ(win::GetObjectA(bitmap, sizeof(described), &described), 0);
    win::HDC memory = win::CreateCompatibleDC(nullptr);
    // Selecting a deleted bitmap fails and returns nullptr.
    EXPECT_EQ(win::SelectObject(memory, bitmap), nullptr);
    // A DC handle passed as a bitmap, and the other way round.
    EXPECT_EQ(
        win::GetObjectA(reinterpret_cast<win::HGDIOBJ>(memory), sizeof(described), &described), 0);
    win::HBITMAP other = win::CreateBitmap(4, 4, 1, 32, nullptr);
    EXPECT_EQ(
        win::BitBlt(reinterpret_cast<win::HDC>(other), 0, 0, 1, 1, memory, 0, 0, win::SRCCOPY),
        win::FALSE);
    EXPECT_FALSE(win::IsWindow(reinterpret_cast<win::HWND>(other)));
    // A number that was never handed out as a handle is not a window either.
    EXPECT_FALSE(win::IsWindow(reinterpret_cast<win::HWND>(0x12345)));
    win::DeleteObject(other);
    win::DeleteDC(memory);
    // Handles from before a reset stay dead.
    win::HBITMAP survivor = win::CreateBitmap(1, 1, 1, 1, nullptr);
    desktop::Reset();
    // After Reset, a handle made before it is dead, so deleting it fails.
    EXPECT_FALSE(win::DeleteObject(survivor));
}

TEST_F(HandleTest, ASelectedBitmapCannotBeDeletedOrSelectedTwice) {
    win::HDC first = win::CreateCompatibleDC(nullptr);
    win::HDC second = win::CreateCompatibleDC(nullptr);
    win::HBITMAP bitmap = win::CreateBitmap(2, 2, 1, 1, nullptr);
    win::HGDIOBJ stock = win::SelectObject(first, bitmap);
    EXPECT_NE(stock, nullptr);
    // A bitmap already selected into first cannot go into a second DC at the same time.
    EXPECT_EQ(win::SelectObject(second, bitmap), nullptr);
    EXPECT_FALSE(win::DeleteObject(bitmap));
    // Putting the stock object back returns the bitmap as the object it replaced, and after that
    // the bitmap can be deleted.
    EXPECT_EQ(win::SelectObject(first, stock), bitmap);
    EXPECT_TRUE(win::DeleteObject(bitmap));
    // A pen deleted while selected goes when its DC does.
    win::HPEN pen = win::CreatePen(win::PS_SOLID, 1, 0);
    win::SelectObject(second, pen);
    EXPECT_TRUE(win::DeleteObject(pen));
    // The delete reports success, yet the pen stays counted while second still holds it.
    EXPECT_EQ(desktop::Live().pens, 1);
    win::DeleteDC(second);
    win::DeleteDC(first);
    // Deleting second frees the pen it held. Deleting first, which holds its stock bitmap again,
    // leaves nothing live.
    EXPECT_EQ(desktop::Live(), desktop::LiveCounts{});
}

}  // namespace
