// Every text the companion shows fits the room it is given at 96 dots per inch: the status
// line and the tallies in their slots, the captions of the button faces, the menus, and every
// label of the options dialog and the about box, whose labels fit at 120, 144 and 192 dots per
// inch too, where their font and their room grow. A text fits when none of its ink falls outside
// the room: drawn there without clipping, it shows all of itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/about_dlg.h"
#include "app/main_dialog_setup.h"
#include "app/program_options.h"
#include "app/skin_dialog.h"
#include "app/tallies.h"
#include "app/web_pages.h"
#include "desktop/controls/combo_state.h"
#include "desktop/menu_popup.h"
#include "desktop/window_frame.h"
#include "resources/button_faces.h"
#include "resources/menus.h"
#include "resources/text_render.h"
#include "support/program_folder.h"
#include "toolkit/gdi_handles.h"
#include "ui/ui_fixture.h"

namespace {

constexpr int kSkinWidth = 227;
constexpr int kSkinHeight = 328;

// Where ink of the text falls when it is drawn into the room without clipping; the room itself
// lies `kPad` pixels in from the canvas's corner.
constexpr int kPad = 40;

struct Ink {
    win::RECT box{0, 0, 0, 0};
    bool any = false;
};

Ink InkOf(win::HFONT font, const std::string& text, win::SIZE room, win::UINT format) {
    const int width = room.cx + 2 * kPad + 400;
    const int height = room.cy + 2 * kPad;
    const MemoryDC dc(nullptr);
    const BitmapHandle bitmap(win::CreateBitmap(width, height, 1, 24, nullptr));
    const ObjectSelection useBitmap(dc.get(), bitmap.get());
    const ObjectSelection useFont(dc.get(), font);
    win::BitBlt(dc.get(), 0, 0, width, height, nullptr, 0, 0, win::WHITENESS);
    win::SetBkMode(dc.get(), win::TRANSPARENT);
    win::SetTextColor(dc.get(), win::RGB(0, 0, 0));
    win::RECT at{kPad, kPad, kPad + room.cx, kPad + room.cy};
    win::DrawTextA(dc.get(), text.c_str(), -1, &at, format | win::DT_NOCLIP);
    Ink ink;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (win::GetPixel(dc.get(), x, y) == win::RGB(255, 255, 255)) continue;
            if (!ink.any) ink.box = {x, y, x + 1, y + 1};
            ink.any = true;
            ink.box.left = std::min<int>(ink.box.left, x);
            ink.box.top = std::min<int>(ink.box.top, y);
            ink.box.right = std::max<int>(ink.box.right, x + 1);
            ink.box.bottom = std::max<int>(ink.box.bottom, y + 1);
        }
    }
    return ink;
}

void ExpectFits(win::HFONT font, const std::string& text, win::SIZE room, win::UINT format) {
    const Ink ink = InkOf(font, text, room, format);
    EXPECT_TRUE(ink.any) << '"' << text << "\" drew nothing";
    EXPECT_GE(ink.box.left, kPad) << '"' << text << '"';
    EXPECT_GE(ink.box.top, kPad) << '"' << text << '"';
    EXPECT_LE(ink.box.right, kPad + room.cx)
        << '"' << text << "\" needs " << ink.box.right - kPad << " of " << room.cx;
    EXPECT_LE(ink.box.bottom, kPad + room.cy)
        << '"' << text << "\" needs " << ink.box.bottom - kPad << " of " << room.cy;
}

win::SIZE SizeOf(const win::RECT& r) {
    return {r.right - r.left, r.bottom - r.top};
}

class TextFit : public ProgramFolderTest {
  protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        resources::Install();
    }
};

TEST_F(TextFit, StatusLineAndTalliesFitTheirSlots) {
    const GdiObject<win::HFONT> font(win::CreateFontA(TextFontHeight(10), 0, 0, 0, win::FW_NORMAL,
                                                      0, 0, 0, win::DEFAULT_CHARSET, 0, 0,
                                                      win::PROOF_QUALITY, 0, "Arial"));
    const auto rects = StatusTextRects(kSkinWidth, kSkinHeight);
    // A tally's text in the program's own words, at 0 and as large as long runs make it: a day
    // of play is about 2,500 games and six million tokens.
    const auto tallyTexts = [](int& tally, ui::CString (*text)(), int largest) {
        std::vector<std::string> texts;
        for (const int value : {0, largest}) {
            tally = value;
            texts.emplace_back(text().c_str());
        }
        return texts;
    };
    const struct {
        int slot;
        std::vector<std::string> texts;
    } slots[] = {
        {0,
         {"Monitoring game...", "Playing...", "Thinking...", "Game Not Found",
          "Searching for game area", "searching for game area"}},
        {1, {"00:00:00", "23:59:59"}},
        {2, tallyTexts(g_gamesPlayed, &GamesText, 9999999)},
        {3, tallyTexts(g_hiScore, &HiScoreText, 9999999)},
        {4, tallyTexts(g_tokens, &TokensText, 999999999)},
    };
    for (const auto& slot : slots) {
        for (const std::string& text : slot.texts)
            ExpectFits(font.get(), text, SizeOf(rects[slot.slot]), win::DT_SINGLELINE);
    }
}

TEST_F(TextFit, ButtonFaceCaptionsFitBesideTheirGlyphs) {
    constexpr int kFrame = 3;  // the rounded border and a pixel of air
    for (const resources::FaceInfo& face : resources::FaceTable()) {
        const resources::Coverage caption =
            resources::RenderText(face.caption, resources::kCaptionPixels, true);
        EXPECT_LE(resources::kGlyphWidth + resources::kGlyphGap + caption.width,
                  resources::kFaceWidth - 2 * kFrame)
            << face.caption;
        EXPECT_LE(caption.height, resources::kFaceHeight - 2 * kFrame) << face.caption;
    }
}

// The popup's rows hold the item's text after the room of a check mark.
TEST_F(TextFit, MenuTitlesFitTheBarAndItemsTheirPopups) {
    const win::LOGFONTA logical = desktop::detail::MenuFont();
    const GdiObject<win::HFONT> font(win::CreateFontIndirectA(&logical));
    win::WNDCLASSA windowClass;
    windowClass.lpfnWndProc = &win::DefWindowProcA;
    windowClass.lpszClassName = "TextFitMenuBar";
    win::RegisterClassA(&windowClass);
    // The main dialog's window: its client area as wide as the skin.
    win::RECT outer{0, 0, kSkinWidth, kSkinHeight};
    constexpr win::DWORD kStyle = win::WS_CAPTION | win::WS_SYSMENU | win::WS_VISIBLE;
    win::AdjustWindowRectEx(&outer, kStyle, win::TRUE, 0);
    const win::HMENU bar = win::LoadMenuA(nullptr, win::MAKEINTRESOURCEA(resources::kMainMenu));
    const win::HWND window =
        win::CreateWindowExA(0, "TextFitMenuBar", "", kStyle, 10, 10, outer.right - outer.left,
                             outer.bottom - outer.top, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    win::SetMenu(window, bar);
    win::POINT clientRight{kSkinWidth, 0};
    win::ClientToScreen(window, &clientRight);
    // All titles in one row of the bar, which would otherwise wrap them.
    win::RECT first;
    win::RECT last;
    ASSERT_TRUE(win::GetMenuItemRect(window, bar, 0, &first));
    ASSERT_TRUE(win::GetMenuItemRect(window, bar, win::GetMenuItemCount(bar) - 1, &last));
    EXPECT_EQ(last.top, first.top);
    EXPECT_LE(last.right, clientRight.x);

    std::vector<win::HMENU> popups;
    for (int i = 0; i < win::GetMenuItemCount(bar); ++i)
        popups.push_back(win::GetSubMenu(bar, i));
    const win::HMENU tray =
        win::LoadMenuA(nullptr, win::MAKEINTRESOURCEA(resources::kTrayPopupMenu));
    popups.push_back(win::GetSubMenu(tray, 0));
    for (const win::HMENU popup : popups) {
        win::TrackPopupMenu(popup, 0, 100, 100, 0, window, nullptr);
        const win::RECT placed = desktop::PopupMenus().back().placed;
        using namespace desktop::detail::menu_look;
        const int room = placed.right - placed.left - 2 * kBorder - kTextMargins;
        for (int i = 0; i < win::GetMenuItemCount(popup); ++i) {
            char text[64] = {};
            win::GetMenuStringA(popup, i, text, sizeof(text), win::MF_BYPOSITION);
            if (text[0])
                ExpectFits(font.get(), text, {room, kItemHeight},
                           win::DT_SINGLELINE | win::DT_VCENTER);
        }
    }
    win::DestroyWindow(window);
    win::DestroyMenu(tray);
}

// The room each kind of control gives its text inside its client area, and how it places it.
struct Room {
    win::RECT inset;  // left, top, right, bottom
    win::UINT format;
};

Room RoomOf(win::HWND control) {
    char className[32] = {};
    win::GetClassNameA(control, className, sizeof(className));
    const auto style = static_cast<win::DWORD>(win::GetWindowLongA(control, win::GWL_STYLE));
    const std::string kind = className;
    constexpr win::UINT kLine = win::DT_SINGLELINE | win::DT_VCENTER;
    if (kind == "Static") {
        const int edge = (style & win::SS_SUNKEN) ? 1 : 0;
        const win::UINT align = (style & win::SS_TYPEMASK) == win::SS_CENTER ? win::DT_CENTER : 0;
        return {{edge, edge, edge, edge}, win::DT_WORDBREAK | align};
    }
    if (kind == "Edit") return {{2, 0, 3, 0}, kLine};
    if (kind == "ComboBox") return {{4, 2, 2 + desktop::detail::kComboButtonWidth, 2}, kLine};
    switch (style & win::BS_TYPEMASK) {
        case win::BS_AUTOCHECKBOX:
            return {{17, 0, 0, 0}, kLine};
        case win::BS_GROUPBOX:
            return {{10, 0, 10, 0}, win::DT_SINGLELINE};
        case win::BS_DEFPUSHBUTTON:
            return {{3, 3, 3, 3}, kLine | win::DT_CENTER};
        default:
            return {{2, 2, 2, 2}, kLine | win::DT_CENTER};
    }
}

// Every text child of the dialog, the items of its lists and its icons.
void ExpectEveryLabelFits(win::HWND dialog) {
    int checked = 0;
    for (win::HWND child = win::GetWindow(dialog, win::GW_CHILD); child;
         child = win::GetWindow(child, win::GW_HWNDNEXT)) {
        if (!win::IsWindowVisible(child)) continue;
        const auto font =
            reinterpret_cast<win::HFONT>(win::SendMessageA(child, win::WM_GETFONT, 0, 0));
        win::RECT client;
        win::GetClientRect(child, &client);
        const Room room = RoomOf(child);
        const win::SIZE size{client.right - room.inset.left - room.inset.right,
                             client.bottom - room.inset.top - room.inset.bottom};
        std::vector<std::string> texts{probe::Text(child)};
        const int items = static_cast<int>(win::SendMessageA(child, win::CB_GETCOUNT, 0, 0));
        for (int i = 0; i < items; ++i) {
            char item[64] = {};
            win::SendMessageA(child, win::CB_GETLBTEXT, static_cast<win::WPARAM>(i),
                              reinterpret_cast<win::LPARAM>(item));
            texts.push_back(item);
        }
        const auto icon = reinterpret_cast<win::HICON>(
            win::SendMessageA(child, win::BM_GETIMAGE, win::IMAGE_ICON, 0));
        if (icon) {
            EXPECT_LE(16, size.cx);
            EXPECT_LE(16, size.cy);
            ++checked;
        }
        for (const std::string& text : texts) {
            if (text.empty()) continue;
            ExpectFits(font, text, size, room.format);
            ++checked;
        }
    }
    EXPECT_GE(checked, 7);
}

// Opens the dialog anew at each resolution, checks it and closes it.
template <typename Dialog, typename Check>
void CheckAtEveryResolution(Check check) {
    for (const int dpi : {96, 120, 144, 192}) {
        SCOPED_TRACE(dpi);
        desktop::SetDpi(dpi);
        Dialog dialog;
        Script script;
        script.Then([&] {
            check(dialog);
            user::Press(win::VK_ESCAPE);
        });
        dialog.DoModal();
    }
}

TEST_F(TextFit, EveryLabelOfTheOptionsDialogFitsAtEveryResolution) {
    g_browseIcon = reinterpret_cast<win::HICON>(win::LoadImageA(
        win::GetModuleHandleA(nullptr), win::MAKEINTRESOURCEA(134), win::IMAGE_ICON, 16, 16, 0));
    g_playSoundIcon = reinterpret_cast<win::HICON>(win::LoadImageA(
        win::GetModuleHandleA(nullptr), win::MAKEINTRESOURCEA(133), win::IMAGE_ICON, 16, 16, 0));
    g_playSpeed = 10;  // the widest caption of the speed's group box
    CheckAtEveryResolution<CProgramOptions>(
        [](CProgramOptions& options) { ExpectEveryLabelFits(options.m_hWnd); });
    g_playSpeed = 2;
    win::DestroyIcon(g_browseIcon);
    win::DestroyIcon(g_playSoundIcon);
    g_browseIcon = g_playSoundIcon = nullptr;
}

TEST_F(TextFit, EveryLabelAndLinkOfTheAboutBoxFitsAtEveryResolution) {
    CheckAtEveryResolution<CAboutDlg>([](CAboutDlg& about) {
        ExpectEveryLabelFits(about.m_hWnd);
        // The links the box draws itself, centred in their areas, in the dialog's font.
        const auto font = reinterpret_cast<win::HFONT>(
            win::SendMessageA(probe::Control(about.m_hWnd, 1062), win::WM_GETFONT, 0, 0));
        for (const auto& [id, text] :
             {std::pair{1062, kMakerSiteName}, std::pair{1063, kMakerSupportAddress}}) {
            win::RECT area;
            win::GetClientRect(probe::Control(about.m_hWnd, id), &area);
            ExpectFits(font, text, SizeOf(area), win::DT_CENTER);
        }
    });
}

}  // namespace
