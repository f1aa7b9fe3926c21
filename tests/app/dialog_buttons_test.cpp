// The dialog's bitmap buttons under the person's mouse while the companion works: which of them
// auto-play gives back in the collapsed dialog, and the mouse capture that lights a button.
#include <gtest/gtest.h>

#include "app/bitmap_btn.h"
#include "app/tandry_display.h"
#include "companion_at_work.h"

namespace {

class DialogButtons : public CompanionAtWork {
  protected:
    static CBitmapBtn& BitmapButton(int id) {
        return *dynamic_cast<CBitmapBtn*>(Dialog().GetDlgItem(id));
    }
    // The top rows of the collapsed dialog are the skin's rows from 232 on, where the buttons'
    // frames begin.
    static bool ShowsTheSkinFromRow232() {
        win::POINT origin{};
        win::ClientToScreen(Dialog().m_hWnd, &origin);
        return ScreenShows({origin.x, origin.y, origin.x + 227, origin.y + 4}, kSkinBitmap,
                           {0, 232});
    }
    // The endless game, with auto-play switched on from the dialog.
    void AutoPlayTheGame() {
        MonitorGame(sim::Game::DefaultFlow());
        Press(kAutoPlayButton);
        ASSERT_TRUE(g_autoPlay);
    }
};

// Show Hint has no place in the collapsed dialog: auto-play switched off there leaves it
// disabled, and expanding gives it back.
TEST_F(DialogButtons, AutoPlayStoppedInTheCollapsedDialogLeavesShowHintDisabled) {
    Run([&] {
        Press(kCollapseButton);
        ASSERT_EQ(probe::Text(Control(kCollapseButton)), "Expand");
        EXPECT_TRUE(ShowsFace(kCollapseButton, kExpandFaces.normal));
        EXPECT_TRUE(ShowsTheSkinFromRow232());
        AutoPlayTheGame();
        RunFor(1000);
        Press(kAutoPlayButton);
        ASSERT_FALSE(g_autoPlay);
        EXPECT_FALSE(Enabled(kShowHintButton));
        EXPECT_TRUE(Enabled(kPlayHintButton));
        Press(kCollapseButton);
        EXPECT_TRUE(Enabled(kShowHintButton));
        EXPECT_TRUE(ShowsFace(kCollapseButton, kCollapseFaces.normal));
    });
}

// The person holds the mouse button down on Collapse until auto-play gives way to them: the
// AutoPlay button takes its new faces but leaves Collapse its capture, so letting go on Collapse
// still collapses the dialog.
TEST_F(DialogButtons, AButtonTakingNewFacesLeavesAnotherButtonsPressAlone) {
    Run([&] {
        AutoPlayTheGame();
        RunFor(1000);
        const win::POINT collapse = probe::Centre(Control(kCollapseButton));
        user::MoveTo(collapse.x, collapse.y);
        user::Button(true);
        ASSERT_TRUE(RunUntil([] { return !g_autoPlay; }, 5000));
        user::Button(false);
        RunFor(10);
        EXPECT_EQ(probe::Text(Control(kCollapseButton)), "Expand");
    });
}

// A press that began elsewhere and is dragged over a button does not light it; once the mouse
// button is up, the pointer over it does.
TEST_F(DialogButtons, AButtonDoesNotLightWhileAPressFromElsewhereIsDraggedOverIt) {
    Run([&] {
        const win::RECT button = probe::ScreenRect(Control(kAutoPlayButton));
        const win::POINT centre = probe::Centre(Control(kAutoPlayButton));
        // The skin between Show Hint and AutoPlay.
        user::MoveTo(button.left - 3, centre.y);
        user::Button(true);
        RunFor(10);
        user::MoveTo(centre.x, centre.y);
        RunFor(10);
        EXPECT_FALSE(BitmapButton(kAutoPlayButton).IsHovering());
        user::Button(false);
        user::MoveTo(centre.x + 1, centre.y);
        RunFor(10);
        EXPECT_TRUE(BitmapButton(kAutoPlayButton).IsHovering());
    });
}

// A press dragged off a button and back onto it still clicks it when let go there.
TEST_F(DialogButtons, APressDraggedOffAndBackStillClicks) {
    Run([&] {
        const win::POINT collapse = probe::Centre(Control(kCollapseButton));
        user::MoveTo(collapse.x, collapse.y);
        RunFor(10);
        user::Button(true);
        RunFor(10);
        const win::RECT autoPlay = probe::ScreenRect(Control(kAutoPlayButton));
        user::MoveTo(autoPlay.left - 3, collapse.y - 30);  // the skin above the buttons
        RunFor(10);
        user::MoveTo(collapse.x, collapse.y);
        RunFor(10);
        user::Button(false);
        RunFor(10);
        EXPECT_EQ(probe::Text(Control(kCollapseButton)), "Expand");
    });
}

// The Tab key does not move among the four command buttons: they are no tab stops.
TEST_F(DialogButtons, TheTabKeyDoesNotWalkThroughTheCommandButtons) {
    Run([&] {
        ClickTheSkin();
        const win::HWND focus = win::GetFocus();
        for (int i = 0; i < 4; ++i) {
            user::Press(win::VK_TAB);
            RunFor(10);
            EXPECT_EQ(win::GetFocus(), focus) << i;
        }
    });
}

// A lit button goes dark when the keyboard leaves the dialog for another window, though the
// pointer has not moved.
TEST_F(DialogButtons, ALitButtonGoesDarkWhenAnotherWindowTakesTheKeyboard) {
    Run([&] {
        Press(kCollapseButton);
        const win::POINT collapse = probe::Centre(Control(kCollapseButton));
        user::MoveTo(collapse.x + 1, collapse.y);
        RunFor(10);
        ASSERT_TRUE(BitmapButton(kCollapseButton).IsHovering());
        ASSERT_EQ(win::GetFocus(), Control(kCollapseButton));
        ShowGame(TitleForEver());
        RunFor(10);
        EXPECT_FALSE(BitmapButton(kCollapseButton).IsHovering());
    });
}

}  // namespace
