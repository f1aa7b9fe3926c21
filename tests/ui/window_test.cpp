// Message maps, subclassing and painting as the framework's windows see them.
#include "desktop/shell_script.h"
#include "ui/ui_fixture.h"

namespace {

using WindowTest = UiTest;

// A static that counts its paints and draws nothing but its background.
class CountingPanel : public ui::CStatic {
  public:
    // Small window classes are wired to messages through message maps, and tests drive them inside
    // the demo dialog, mostly by subclassing its status static. Each test creates the dialog,
    // calls Pump to dispatch queued messages, then checks handler counts, the window procedure and
    // the permanent handle map, screen pixels, or desktop::Live counts taken before and after a
    // scope. CountingPanel and BufferedPanel handle paint messages. BaseDialog, DerivedDialog and
    // ClickDialog form a chain of maps searched from the most derived class down. BufferedPaintDc
    // redirects a paint DC's handles to a memory bitmap and copies it back to the window in its
    // destructor.
    int paints = 0;
    int erases = 0;

  protected:
    void OnPaint() {
        ui::CPaintDC dc(this);
        ++paints;
    }
    win::BOOL OnEraseBkgnd(ui::CDC*) {
        ++erases;
        // A zero return reports the background as not erased; the handler only counts the call.
        return win::FALSE;
    }
    // The matching BEGIN_MESSAGE_MAP below routes WM_PAINT and WM_ERASEBKGND to these protected,
    // non-virtual handlers.
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CountingPanel, ui::CStatic)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

// A derived map that takes one message from its base and leaves the rest to it.
class BaseDialog : public ui::CDialog {
  public:
    BaseDialog() : ui::CDialog(demo::kDialogId) {}
    std::vector<const char*> heard;

  protected:
    void OnFirst() { heard.push_back("base first"); }
    void OnSecond() { heard.push_back("base second"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseDialog, ui::CDialog)
ON_COMMAND(501, &BaseDialog::OnFirst)
ON_COMMAND(502, &BaseDialog::OnSecond)
END_MESSAGE_MAP()

class DerivedDialog : public BaseDialog {
  protected:
    // This does not override the base's OnFirst; it is reached only because DerivedDialog's map
    // lists command 501, and that map is searched before BaseDialog's.
    void OnFirst() { heard.push_back("derived first"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DerivedDialog, BaseDialog)
ON_COMMAND(501, &DerivedDialog::OnFirst)
END_MESSAGE_MAP()

TEST_F(WindowTest, ADerivedMapComesFirstAndChainsToItsBase) {
    DerivedDialog dialog;
    ASSERT_TRUE(dialog.Create(demo::kDialogId));
    // The derived map answers 501, so the base's handler never runs; 502 has no derived entry and
    // falls through to the base map.
    dialog.SendMessage(win::WM_COMMAND, 501);
    dialog.SendMessage(win::WM_COMMAND, 502);
    dialog.SendMessage(win::WM_COMMAND, 503);  // nobody's: nothing happens
    EXPECT_EQ(dialog.heard, (std::vector<const char*>{"derived first", "base second"}));
    dialog.DestroyWindow();
}

TEST_F(WindowTest, UpdateRegionsMergeUntilThePaintAndHiddenWindowsAreNotPainted) {
    DerivedDialog dialog;
    ASSERT_TRUE(dialog.Create(demo::kDialogId));
    CountingPanel panel;
    ASSERT_TRUE(panel.SubclassDlgItem(demo::kStatusText, &dialog));
    Pump();
    // The first Pump already painted the newly created dialog, so the counts are reset to measure
    // only the invalidations below.
    panel.paints = panel.erases = 0;
    win::RECT left{0, 0, 5, 5};
    win::RECT right{10, 0, 15, 5};
    panel.InvalidateRect(&left, false);
    // The two rectangles merge into one pending update region, so the next Pump gives one paint;
    // this second call asks for erasing, so that paint also brings one erase.
    panel.InvalidateRect(&right, true);
    Pump();
    EXPECT_EQ(panel.paints, 1);
    EXPECT_EQ(panel.erases, 1);
    // Without an erase request, the count of erases stays at 1.
    panel.Invalidate(false);
    panel.UpdateWindow();
    EXPECT_EQ(panel.paints, 2);  // at once, without a loop
    EXPECT_EQ(panel.erases, 1);
    panel.ShowWindow(win::SW_HIDE);
    // A hidden window gets no paint while hidden, even with UpdateWindow and a Pump; its invalid
    // region waits until it is shown.
    panel.Invalidate();
    panel.UpdateWindow();
    Pump();
    EXPECT_EQ(panel.paints, 2);
    panel.ShowWindow(win::SW_SHOW);
    Pump();
    EXPECT_EQ(panel.paints, 3);
    dialog.DestroyWindow();
    // Destroying the parent also destroys the subclassed child and clears the object's handle.
    EXPECT_EQ(panel.m_hWnd, nullptr);
}

TEST_F(WindowTest, ASubclassedControlIsGivenBackWhenItsObjectGoes) {
    DerivedDialog dialog;
    ASSERT_TRUE(dialog.Create(demo::kDialogId));
    win::HWND status = win::GetDlgItem(dialog.m_hWnd, demo::kStatusText);
    // The procedure before subclassing, kept to check that the panel's destruction puts it back.
    auto original = win::GetWindowLongPtrA(status, win::GWLP_WNDPROC);
    {
        CountingPanel panel;
        panel.SubclassWindow(status);
        EXPECT_EQ(ui::CWnd::FromHandlePermanent(status), &panel);
        EXPECT_NE(win::GetWindowLongPtrA(status, win::GWLP_WNDPROC), original);
    }
    EXPECT_EQ(win::GetWindowLongPtrA(status, win::GWLP_WNDPROC), original);
    EXPECT_EQ(ui::CWnd::FromHandlePermanent(status), nullptr);
    // A window nobody binds gets a temporary object that owns nothing.
    ui::CWnd* temporary = dialog.GetDlgItem(demo::kStatusText);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->m_hWnd, status);
    dialog.DestroyWindow();
}

TEST_F(WindowTest, PointsOnTheRightAndBottomEdgeAreOutsideARectangle) {
    win::RECT rect{10, 20, 30, 40};
    // The rectangle is half-open: {10, 20, 30, 40} holds x from 10 to 29 and y from 20 to 39.
    EXPECT_TRUE(win::PtInRect(&rect, {10, 20}));
    EXPECT_TRUE(win::PtInRect(&rect, {29, 39}));
    EXPECT_FALSE(win::PtInRect(&rect, {30, 39}));
    EXPECT_FALSE(win::PtInRect(&rect, {29, 40}));
    EXPECT_FALSE(win::PtInRect(nullptr, {15, 25}));
}

TEST_F(WindowTest, TheDialogFontAndGdiWrappersLeaveNothingBehind) {
    // Counts of live objects; every wrapper created in the scope below must be gone when it
    // closes.
    desktop::LiveCounts before = desktop::Live();
    {
        DerivedDialog dialog;
        ASSERT_TRUE(dialog.Create(demo::kDialogId));
        ui::CFont* font = dialog.GetDlgItem(win::IDOK)->GetFont();
        ASSERT_NE(font, nullptr);
        ui::CClientDC client(&dialog);
        ui::CDC memory;
        ASSERT_TRUE(memory.CreateCompatibleDC(&client));
        ui::CBitmap bitmap;
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&client, 8, 8));
        // The previous bitmap is put back before the wrappers are destroyed, so the bitmap is no
        // longer selected into the DC when both go.
        ui::CBitmap* old = memory.SelectObject(&bitmap);
        memory.FillSolidRect(ui::CRect(0, 0, 8, 8), win::RGB(1, 2, 3));
        EXPECT_EQ(memory.GetPixel(3, 3), win::RGB(1, 2, 3));
        memory.SelectObject(old);
        ui::CDC* window = dialog.GetDC();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetDeviceCaps(win::LOGPIXELSY), 96);
        EXPECT_EQ(dialog.ReleaseDC(window), 1);
        dialog.CheckDlgButton(demo::kHintCheck, win::BST_CHECKED);
        EXPECT_EQ(dialog.IsDlgButtonChecked(demo::kHintCheck),
                  static_cast<win::UINT>(win::BST_CHECKED));
        dialog.DestroyWindow();
    }
    EXPECT_EQ(desktop::Live(), before);
}

TEST_F(WindowTest, ATemplatesMenuBarSitsAboveItsClientArea) {
    constexpr int kMenuId = 9129;
    desktop::RegisterMenu(
        kMenuId, {desktop::MenuPopup("Options", {desktop::MenuCommand("Program options", 501)})});
    ui::DialogTemplate withMenu = *ui::FindDialogTemplate(demo::kDialogId);
    // The copy gets its own id and the menu registered above, so it is created as a separate
    // template.
    withMenu.id = 9003;
    withMenu.menu = kMenuId;
    ui::RegisterDialogTemplate(withMenu);
    ui::CDialog dialog(9003);
    ASSERT_TRUE(dialog.Create(9003));
    win::HMENU bar = win::GetMenu(dialog.m_hWnd);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(win::GetMenuItemCount(bar), 1);
    ui::CRect client;
    dialog.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 321);
    EXPECT_EQ(client.Height(), 195);
    dialog.DestroyWindow();
}

// A dialog that hears the left button, as the about box's links do.
class ClickDialog : public DerivedDialog {
  public:
    std::vector<ui::CPoint> presses;

  protected:
    void OnLButtonDown(win::UINT flags, ui::CPoint point) {
        presses.push_back(point);
        // Default handling goes straight to CDialog, past the two dialog classes in between.
        ui::CDialog::OnLButtonDown(flags, point);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ClickDialog, DerivedDialog)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

// The columns of the slider's screen rectangle that show a tick (its only black pixels).
std::vector<int> TickColumns(win::HWND slider) {
    win::RECT r = probe::ScreenRect(slider);
    std::vector<int> columns;
    // Each column is scanned from top to bottom and left at its first black pixel, so every column
    // appears once and the result is in ascending order.
    for (int x = r.left; x < r.right; ++x)
        for (int y = r.top; y < r.bottom; ++y)
            if (desktop::ScreenPixel(x, y) == 0) {
                columns.push_back(x);
                break;
            }
    return columns;
}

TEST_F(WindowTest, TrackbarTicksStayOneAValueAndFillTheChannelOverAHugeRange) {
    demo::DemoDialog dialog;
    ASSERT_TRUE(dialog.Create(demo::kDialogId));
    Pump();
    win::HWND slider = win::GetDlgItem(dialog.m_hWnd, demo::kSpeedSlider);
    std::vector<int> ten = TickColumns(slider);
    ASSERT_EQ(ten.size(), 10u);  // 1 to 10, one a value
    // Four thousand million values a tick each: every column of the channel, drawn at once.
    win::SendMessageA(slider, win::TBM_SETRANGEMIN, win::FALSE, -2000000000);
    win::SendMessageA(slider, win::TBM_SETRANGEMAX, win::TRUE, 2000000000);
    win::UpdateWindow(slider);
    std::vector<int> all = TickColumns(slider);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front(), ten.front());
    EXPECT_EQ(all.back(), ten.back());
    // The black columns form one unbroken run: if the first is 100 and the last is 199, all 100
    // columns must be present.
    EXPECT_EQ(all.size(), static_cast<std::size_t>(all.back() - all.front() + 1));
}

TEST_F(WindowTest, ClicksOnPlainStaticsAndGroupBoxesReachTheDialog) {
    ClickDialog dialog;
    ASSERT_TRUE(dialog.Create(demo::kDialogId));
    Pump();
    win::HWND status = win::GetDlgItem(dialog.m_hWnd, demo::kStatusText);
    win::POINT centre = probe::Centre(status);
    // Hit-testing passes over the static to the dialog beneath it, so the click's press lands in
    // the dialog's handler.
    EXPECT_EQ(win::WindowFromPoint(centre), dialog.m_hWnd);
    user::Click(centre);
    win::RECT group = probe::ScreenRect(win::GetDlgItem(dialog.m_hWnd, demo::kSpeedGroup));
    // A point just inside the group box's lower left corner, inside its rectangle.
    user::Click(group.left + 2, group.bottom - 3);
    Pump();
    ASSERT_EQ(dialog.presses.size(), 2u);
    win::POINT client = centre;
    win::ScreenToClient(dialog.m_hWnd, &client);
    // The handler receives the point in dialog client coordinates, so the screen centre is
    // converted before comparing.
    EXPECT_EQ(dialog.presses[0], ui::CPoint(client));
    dialog.DestroyWindow();
}

// A paint DC whose output goes to a buffer that reaches the window when the DC goes.
class BufferedPaintDc : public ui::CPaintDC {
  public:
    // The base constructor begins painting. The real handles are then saved, a bitmap the size of
    // the client area is selected into a memory DC, and both handles are pointed at that DC, so
    // every drawing call made through this object lands in the bitmap.
    explicit BufferedPaintDc(ui::CWnd* window) : ui::CPaintDC(window) {
        paintDc_ = m_hDC;
        paintAttributes_ = m_hAttribDC;
        window->GetClientRect(&client_);
        memory_.CreateCompatibleDC(this);
        buffer_.CreateCompatibleBitmap(this, client_.Width(), client_.Height());
        old_ = memory_.SelectObject(&buffer_);
        m_hDC = m_hAttribDC = memory_.m_hDC;
    }
    DECLARE_DYNAMIC(BufferedPaintDc)
    ~BufferedPaintDc() override {
        // This runs before the base destructor ends painting: the bitmap is copied to the saved
        // paint DC, then the old bitmap and the real handles are restored so the base releases the
        // DC it began with.
        win::BitBlt(paintDc_, 0, 0, client_.Width(), client_.Height(), memory_.m_hDC, 0, 0,
                    win::SRCCOPY);
        memory_.SelectObject(old_);
        m_hDC = paintDc_;
        m_hAttribDC = paintAttributes_;
    }

  private:
    win::HDC paintDc_;
    win::HDC paintAttributes_;
    ui::CRect client_;
    ui::CDC memory_;
    ui::CBitmap buffer_;
    ui::CBitmap* old_;
};

// The runtime class links to CPaintDC, which makes the IsKindOf checks in OnPaint follow the chain
// from this name.
IMPLEMENT_DYNAMIC(BufferedPaintDc, ui::CPaintDC)

class BufferedPanel : public ui::CStatic {
  protected:
    void OnPaint() {
        BufferedPaintDc dc(this);
        EXPECT_STREQ(dc.GetRuntimeClass()->m_lpszClassName, "BufferedPaintDc");
        EXPECT_TRUE(dc.IsKindOf(RUNTIME_CLASS(ui::CPaintDC)));
        EXPECT_FALSE(dc.IsKindOf(RUNTIME_CLASS(ui::CClientDC)));
        ui::CRect client;
        GetClientRect(&client);
        // A solid colour lets the test read back one pixel to check that the buffer reached the
        // screen.
        dc.FillSolidRect(&client, win::RGB(200, 10, 10));
        dc.SetBkMode(win::TRANSPARENT);
        dc.DrawText("panel", &client, win::DT_CENTER | win::DT_SINGLELINE);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BufferedPanel, ui::CStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

TEST_F(WindowTest, APaintDcCanSendItsOutputThroughABuffer) {
    desktop::LiveCounts before = desktop::Live();
    {
        DerivedDialog dialog;
        ASSERT_TRUE(dialog.Create(demo::kDialogId));
        BufferedPanel panel;
        panel.SubclassDlgItem(demo::kStatusText, &dialog);
        panel.Invalidate();
        Pump();
        win::RECT r = probe::ScreenRect(panel.m_hWnd);
        // The pixel one in from the corner lies in the filled area, so it is red only if the
        // destructor's copy happened.
        EXPECT_EQ(desktop::ScreenPixel(r.left + 1, r.top + 1), win::RGB(200, 10, 10));
        dialog.DestroyWindow();
    }
    EXPECT_EQ(desktop::Live(), before);
}

}  // namespace
