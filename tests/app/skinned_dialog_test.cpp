// A skinned dialog with the four bitmap buttons and the picture panel, on the real skin and
// faces, driven by the pointer; pictures of it are written as PNG files.
#include <gtest/gtest.h>

#include <optional>

#include "app/collapse_layout.h"
#include "app/dialog_layout.h"
#include "app/main_dialog_setup.h"
#include "app/main_dialog_steps.h"
#include "app/skin_dialog.h"
#include "app/tandry_display.h"
#include "desktop/desktop.h"
#include "resources/bitmap_registry.h"
#include "screen/program_state.h"
#include "support/screen_png.h"
#include "support/temp_dir.h"
#include "ui/ui_fixture.h"

namespace {

// An id for a template registered by this test alone, in each SetUp before the dialog is built
// from it.
constexpr int kTestTemplate = 9102;

// The buttons are placed at 0,0 and sized 66 by 18 here. LayOutMainDialog later moves them, so
// only their ids and kinds matter.
void RegisterTestTemplate() {
    ui::DialogTemplate dialog;
    dialog.id = kTestTemplate;
    dialog.caption = "Quorle Tandry 3.6 - Dozo version";
    dialog.style = win::WS_CAPTION | win::WS_SYSMENU | win::WS_MINIMIZEBOX | ui::DS_MODALFRAME;
    dialog.width = 152;   // 228 pixels
    dialog.height = 202;  // 328 pixels
    for (const ControlPlace& place : kButtonPlaces)
        dialog.controls.emplace_back(place.id, ui::ControlKind::PushButton, "", 0, 0, 66, 18);
    dialog.controls.emplace_back(kPanelPlace.id, ui::ControlKind::Text, "", 5, 7, 147, 111);
    ui::RegisterDialogTemplate(dialog);
}

class SkinnedDialog : public CSkinDialog {
  public:
    SkinnedDialog() : CSkinDialog(kTestTemplate, kSkinBitmap, nullptr) {}
    // The panel is subclassed as a TandryDisplay before LayOutMainDialog, and the four status
    // texts are set so the expanded picture and the text checks have content.
    win::BOOL OnInitDialog() override {
        CSkinDialog::OnInitDialog();
        panel.SubclassDlgItem(kPanelPlace.id, this);
        LayOutMainDialog(m_hWnd);
        SetText(kActivitySlot, "Monitoring game...", win::TRUE);
        SetText(kGamesSlot, "Games: 3", win::TRUE);
        SetText(kHiScoreSlot, "HiScore: 18250", win::TRUE);
        SetText(kTokensSlot, "Tokens: 412", win::TRUE);
        return win::TRUE;
    }

    // What the collapse command does to the dialog and its base.
    void Collapse(bool collapse) {
        // The same steps the collapse command takes. Offset, layout, expanded flag and collapse
        // face are all set, so the base class paints from the right skin row and shows the expand
        // face.
        SetCollapsedOffset(kCollapsedOffset);
        ApplyCollapsedLayout(m_hWnd, collapse, g_autoPlay);
        SetExpanded(!collapse);
        SetExpandFace(!collapse);
    }

    TandryDisplay panel;
};

// The face bitmap's pixel, as the button shows it at that point of itself.
win::COLORREF FacePixel(int id, int x, int y) {
    // The face bitmap is loaded afresh on each call and selected into a memory DC to read one
    // pixel. The previous object is selected back before the DC and the bitmap are deleted, so the
    // bitmap is no longer selected when it is freed.
    const win::HBITMAP face = win::LoadBitmapA(nullptr, win::MAKEINTRESOURCEA(id));
    const win::HDC memory = win::CreateCompatibleDC(nullptr);
    const win::HGDIOBJ previous = win::SelectObject(memory, face);
    const win::COLORREF pixel = win::GetPixel(memory, x, y);
    win::SelectObject(memory, previous);
    win::DeleteDC(memory);
    win::DeleteObject(face);
    return pixel;
}

// Where a face shows a pixel that differs from all its other faces: the button's centre row.
win::POINT FaceProbe(win::HWND button) {
    // The probe point is 6 pixels right of and 3 pixels below the button's top-left corner, in
    // screen coordinates.
    const win::RECT r = probe::ScreenRect(button);
    return {r.left + 6, r.top + 3};
}

bool Shows(win::HWND button, int faceId) {
    const win::POINT at = FaceProbe(button);
    const win::RECT r = probe::ScreenRect(button);
    // The screen pixel is compared with the face bitmap's pixel at the same offset inside the
    // button, which holds only if the face is drawn unscaled from the button's top-left corner.
    return desktop::ScreenPixel(at.x, at.y) == FacePixel(faceId, at.x - r.left, at.y - r.top);
}

class SkinnedDialogTest : public testing::Test {
  protected:
    void SetUp() override {
        desktop::Reset();
        resources::Install();
        // The template must exist before the dialog is constructed below.
        RegisterTestTemplate();
        // After the desktop's reset: the skin is loaded as the dialog is made.
        dialog_.emplace();
    }
    win::HWND Button(int id) const { return probe::Control(dialog_->m_hWnd, id); }

    // Kept in an optional so construction waits until SetUp has reset the desktop and installed
    // the resources.
    std::optional<SkinnedDialog> dialog_;
    TempDir temp_;
};

TEST_F(SkinnedDialogTest, ButtonsShowTheirFacesByStateAndTheHandCursor) {
    // The steps run one after another while DoModal runs. The last one presses Escape to end the
    // dialog, and Finished confirms every step ran.
    Script script;
    script.Then([&] {
        // No button starts lit, the default one included.
        EXPECT_TRUE(Shows(Button(kAutoPlayButton), kAutoplayFaces.normal));
        EXPECT_TRUE(Shows(Button(kShowHintButton), kShowHintFaces.normal));
        EXPECT_TRUE(Shows(Button(kPlayHintButton), kPlayHintFaces.normal));
        EXPECT_TRUE(Shows(Button(kCollapseButton), kCollapseFaces.normal));
        EXPECT_EQ(dialog_->Text(kActivitySlot), "Monitoring game...");
        EXPECT_TRUE(WriteWindowPng(dialog_->m_hWnd, temp_.File("face-dialog-expanded.png")));
        user::MoveTo(FaceProbe(Button(kAutoPlayButton)).x, FaceProbe(Button(kAutoPlayButton)).y);
    });
    script.Then([&] {
        EXPECT_TRUE(Shows(Button(kAutoPlayButton), kAutoplayFaces.hover));
        EXPECT_EQ(desktop::CurrentCursorId(), 32649);  // the hand
        user::Button(true);
    });
    script.Then([&] {
        EXPECT_TRUE(Shows(Button(kAutoPlayButton), kAutoplayFaces.pressed));
        user::Button(false);
        // Switching to the auto-play state swaps the button to the Stop faces and disables both
        // hint buttons, as the next steps check.
        dialog_->SetAutoPlayFace(win::TRUE);
    });
    script.Then([&] {
        // New faces start unlit; the next move over the button lights the Stop face.
        EXPECT_TRUE(Shows(Button(kAutoPlayButton), kStopFaces.normal));
        // One pixel over from the last position, so the pointer really moves and the new faces can
        // be lit.
        user::MoveTo(FaceProbe(Button(kAutoPlayButton)).x + 1,
                     FaceProbe(Button(kAutoPlayButton)).y);
    });
    script.Then([&] {
        EXPECT_TRUE(Shows(Button(kAutoPlayButton), kStopFaces.hover));
        EXPECT_FALSE(probe::Enabled(Button(kShowHintButton)));
        EXPECT_FALSE(probe::Enabled(Button(kPlayHintButton)));
        EXPECT_TRUE(Shows(Button(kShowHintButton), kShowHintFaces.disabled));
        EXPECT_TRUE(Shows(Button(kPlayHintButton), kPlayHintFaces.disabled));
        // Moving off lets the Stop face rest.
        const win::RECT panel = probe::ScreenRect(Button(kPanelPlace.id));
        // A point inside the picture panel, off every button, so the Stop button loses its hover.
        user::MoveTo(panel.left + 5, panel.top + 5);
    });
    script.Then([&] {
        EXPECT_TRUE(Shows(Button(kAutoPlayButton), kStopFaces.normal));
        dialog_->SetAutoPlayFace(win::FALSE);
        EXPECT_TRUE(probe::Enabled(Button(kShowHintButton)));
        user::Press(win::VK_ESCAPE);
    });
    dialog_->DoModal();
    EXPECT_TRUE(script.Finished());
}

TEST_F(SkinnedDialogTest, StatusTextsRepaintOnlyTheirSlotAndRefuseAMissingOne) {
    Script script;
    script.Then([&] {
        // Slots run from 0 to 4, so slot 5 is refused. A null text is accepted and clears the slot
        // to an empty string.
        EXPECT_FALSE(dialog_->SetText(5, "x", win::TRUE));
        EXPECT_TRUE(dialog_->SetText(kActivitySlot, nullptr, win::TRUE));
        EXPECT_EQ(dialog_->Text(kActivitySlot), "");
        win::RECT update{};
        // Passing FALSE only reads the pending update region without erasing it. The region must
        // equal the activity slot's rectangle, showing that only that slot was invalidated.
        win::GetUpdateRect(dialog_->m_hWnd, &update, win::FALSE);
        win::RECT client;
        win::GetClientRect(dialog_->m_hWnd, &client);
        const win::RECT slot = StatusTextRects(client.right, client.bottom)[kActivitySlot];
        EXPECT_EQ(update.left, slot.left);
        EXPECT_EQ(update.top, slot.top);
        EXPECT_EQ(update.right, slot.right);
        EXPECT_EQ(update.bottom, slot.bottom);
        user::Press(win::VK_ESCAPE);
    });
    dialog_->DoModal();
}

TEST_F(SkinnedDialogTest, CollapsedTheDialogShowsTheSkinFromRow232AndTheExpandFace) {
    win::RECT expandedWindow{};
    Script script;
    script.Then([&] {
        expandedWindow = probe::ScreenRect(dialog_->m_hWnd);
        dialog_->Collapse(true);
    });
    script.Then([&] {
        const win::RECT window = probe::ScreenRect(dialog_->m_hWnd);
        // Only the bottom edge moves: the window loses the 232 rows above the collapsed strip.
        EXPECT_EQ(window.bottom, expandedWindow.bottom - 232);
        EXPECT_FALSE(probe::Visible(Button(kPanelPlace.id)));
        EXPECT_FALSE(probe::Enabled(Button(kShowHintButton)));
        EXPECT_TRUE(Shows(Button(kCollapseButton), kExpandFaces.normal));
        // The top of the client area is the skin's row 232.
        win::POINT origin{};
        win::ClientToScreen(dialog_->m_hWnd, &origin);
        const win::HBITMAP skin = win::LoadBitmapA(nullptr, win::MAKEINTRESOURCEA(kSkinBitmap));
        const win::HDC memory = win::CreateCompatibleDC(nullptr);
        const win::HGDIOBJ previous = win::SelectObject(memory, skin);
        // Three columns spread across the width are enough to show the top client row is painted
        // from skin row 232.
        for (const int x : {2, 100, 220})
            EXPECT_EQ(desktop::ScreenPixel(origin.x + x, origin.y), win::GetPixel(memory, x, 232));
        win::SelectObject(memory, previous);
        win::DeleteDC(memory);
        win::DeleteObject(skin);
        EXPECT_TRUE(WriteWindowPng(dialog_->m_hWnd, temp_.File("face-dialog-collapsed.png")));
        // Expanding again must restore the window's bottom, the panel, the Show Hint button and
        // the collapse face checked in the next step.
        dialog_->Collapse(false);
    });
    script.Then([&] {
        EXPECT_EQ(probe::ScreenRect(dialog_->m_hWnd).bottom, expandedWindow.bottom);
        EXPECT_TRUE(probe::Visible(Button(kPanelPlace.id)));
        EXPECT_TRUE(probe::Enabled(Button(kShowHintButton)));
        EXPECT_TRUE(Shows(Button(kCollapseButton), kCollapseFaces.normal));
        user::Press(win::VK_ESCAPE);
    });
    dialog_->DoModal();
}

}  // namespace
