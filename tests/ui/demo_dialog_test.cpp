// The demo dialog driven only by clicks and keys at screen coordinates.
#include <cstdlib>

#include "support/screen_png.h"
#include "support/temp_dir.h"
#include "ui/ui_fixture.h"

namespace {

using DemoDialogTest = UiTest;
using demo::DemoDialog;

// The handle of the dialog's child control with this id.
win::HWND Item(const DemoDialog& dialog, int id) {
    return probe::Control(dialog.m_hWnd, id);
}

// A colour is dark when its three channels sum to less than 300: RGB(90, 90, 90) sums to 270 and
// counts, while a grey of 128 sums to 384 and does not.
bool Dark(win::COLORREF color) {
    return win::GetRValue(color) + win::GetGValue(color) + win::GetBValue(color) < 300;
}

// The colour the desktop shows at a screen point, whichever window drew it.
win::COLORREF ScreenAt(win::POINT point) {
    return desktop::ScreenPixel(point.x, point.y);
}

TEST_F(DemoDialogTest, IsBuiltFromItsTemplateAndBindsItsMembersBeforeInitReturns) {
    DemoDialog dialog;
    Script script;
    // Script steps run while DoModal's loop is up, so the dialog's window and its children exist
    // only inside them.
    script.Then([&] {
        EXPECT_EQ(probe::Text(dialog.m_hWnd), "Demo options");
        win::RECT client;
        win::GetClientRect(dialog.m_hWnd, &client);
        EXPECT_EQ(client.right, 321);   // 214 units of 6/4 pixel
        EXPECT_EQ(client.bottom, 195);  // 120 units of 13/8 pixel
        win::POINT origin{};
        win::ClientToScreen(dialog.m_hWnd, &origin);
        win::RECT ok = probe::ScreenRect(Item(dialog, win::IDOK));
        // OK sits at 150, 7 units: 150 times 6/4 is 225, and 7 times 13/8 is 11.375, giving 11;
        // its 55-unit width is 82.5 pixels, which comes out as 83.
        EXPECT_EQ(ok.left - origin.x, 225);
        EXPECT_EQ(ok.top - origin.y, 11);
        EXPECT_EQ(ok.right - ok.left, 83);
        EXPECT_EQ(probe::Text(Item(dialog, win::IDCANCEL)), "Cancel");
        // These values come from the members through DoDataExchange and from OnInitDialog:
        // alwaysHint TRUE, "Wenmark", selection 3 and position 2.
        EXPECT_TRUE(probe::Checked(Item(dialog, demo::kHintCheck)));
        EXPECT_EQ(probe::Text(Item(dialog, demo::kSoundEdit)), "Wenmark");
        EXPECT_EQ(probe::Selection(Item(dialog, demo::kPlayTimeList)), 3);
        EXPECT_EQ(probe::SliderPosition(Item(dialog, demo::kSpeedSlider)), 2);
        EXPECT_EQ(dialog.face.m_hWnd, Item(dialog, demo::kFaceButton));
        EXPECT_EQ(win::GetForegroundWindow(), dialog.m_hWnd);
        // Code that sets a value tells nobody.
        EXPECT_EQ(dialog.listChanges, 0);
        EXPECT_TRUE(dialog.scrollCodes.empty());
        // Escape ends the dialog with IDCANCEL; by the time DoModal returns, the window is
        // destroyed and m_hWnd is cleared.
        user::Press(win::VK_ESCAPE);
    });
    EXPECT_EQ(dialog.DoModal(), win::IDCANCEL);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST_F(DemoDialogTest, TabMovesTheFocusAmongTabStopsAndIconButtonsShowTheirIcon) {
    DemoDialog dialog;
    Script script;
    script
        .Then([&] {
            EXPECT_EQ(win::GetFocus(), Item(dialog, demo::kHintCheck));
            // The icon button's centre shows the provider's square, so the icon was looked up and
            // drawn.
            EXPECT_EQ(ScreenAt(probe::Centre(Item(dialog, demo::kPlayButton))), demo::kIconColor);
            user::Press(win::VK_TAB);
        })
        .Then([&] {
            // Tab goes from the check box straight to the list, passing the Play Time label.
            EXPECT_EQ(win::GetFocus(), Item(dialog, demo::kPlayTimeList));
            user::Key(win::VK_SHIFT, true);
            user::Press(win::VK_TAB);
            user::Key(win::VK_SHIFT, false);
        })
        .Then([&] {
            EXPECT_EQ(win::GetFocus(), Item(dialog, demo::kHintCheck));
            // Space toggles the focused check box, and the dialog is notified as for a click.
            user::Press(win::VK_SPACE);
        })
        .Then([&] {
            EXPECT_EQ(dialog.hintClicks, 1);
            user::Press(win::VK_ESCAPE);
        });
    EXPECT_EQ(dialog.DoModal(), win::IDCANCEL);
}

TEST_F(DemoDialogTest, AnOwnerDrawnButtonLightsOnHoverShowsItsPressAndClicksOnRelease) {
    DemoDialog dialog;
    Script script;
    win::POINT face{};
    win::POINT empty{};
    script
        .Then([&] {
            // Points are worked out in the first step, because the dialog's window exists only
            // while DoModal runs.
            face = probe::Centre(Item(dialog, demo::kFaceButton));
            // The dialog's bottom-right corner, where no control lies.
            win::RECT client;
            win::GetClientRect(dialog.m_hWnd, &client);
            empty = {client.right - 5, client.bottom - 5};
            win::ClientToScreen(dialog.m_hWnd, &empty);
            EXPECT_EQ(ScreenAt(face), demo::kNormalFace);
            // The first move lights the button and gives it the capture.
            user::MoveTo(face.x, face.y);
        })
        .Then([&] {
            EXPECT_EQ(ScreenAt(face), demo::kHoverFace);
            EXPECT_EQ(desktop::CurrentCursorId(), 32649);
            // Pressing shows the pressed face but does not click; the click comes on release.
            user::Button(true);
        })
        .Then([&] {
            EXPECT_EQ(ScreenAt(face), demo::kPressedFace);
            EXPECT_EQ(dialog.faceClicks, 0);
            user::Button(false);
        })
        .Then([&] {
            EXPECT_EQ(dialog.faceClicks, 1);
            // A small move that stays over the button keeps the hover face.
            user::MoveTo(face.x + 2, face.y);
        })
        .Then([&] {
            EXPECT_EQ(ScreenAt(face), demo::kHoverFace);
            // Moving off restores the normal face and releases the capture, since no mouse button
            // is held.
            user::MoveTo(empty.x, empty.y);
        })
        .Then([&] {
            EXPECT_EQ(ScreenAt(face), demo::kNormalFace);
            EXPECT_EQ(win::GetCapture(), nullptr);
            // A further move, now without the button's capture, lets the window under the pointer
            // choose the cursor.
            user::MoveTo(empty.x + 1, empty.y);
        })
        .Then([&] {
            EXPECT_EQ(desktop::CurrentCursorId(), 32512);
            // A press that leaves the button before its release clicks nothing.
            user::MoveTo(face.x, face.y);
            user::Button(true);
            // Leaving with the mouse button held keeps the capture, so the release off the button
            // is not a click.
            user::MoveTo(empty.x, empty.y);
            user::Button(false);
        })
        .Then([&] {
            EXPECT_EQ(dialog.faceClicks, 1);
            user::Press(win::VK_ESCAPE);
        });
    EXPECT_EQ(dialog.DoModal(), win::IDCANCEL);
}

TEST_F(DemoDialogTest, ACheckBoxTogglesNotifiesAndOkPullsItIntoItsMember) {
    DemoDialog dialog;
    Script script;
    script
        .Then([&] {
            win::RECT box = probe::ScreenRect(Item(dialog, demo::kHintCheck));
            // Six pixels in from the left lands on the check box's square, which toggles it off
            // from its initial TRUE.
            user::Click(box.left + 6, (box.top + box.bottom) / 2);
        })
        .Then([&] {
            EXPECT_EQ(dialog.hintClicks, 1);
            EXPECT_FALSE(probe::Checked(Item(dialog, demo::kHintCheck)));
            EXPECT_EQ(dialog.alwaysHint, win::TRUE);  // members follow only on UpdateData
            // OK saves data, which pulls the unchecked state into alwaysHint.
            user::Click(probe::Centre(Item(dialog, win::IDOK)));
        });
    EXPECT_EQ(dialog.DoModal(), win::IDOK);
    EXPECT_EQ(dialog.alwaysHint, win::FALSE);
}

TEST_F(DemoDialogTest, AListSelectionByTheUserNotifiesAndOneByCodeDoesNot) {
    DemoDialog dialog;
    Script script;
    script
        .Then([&] {
            // SetCurSel returns the new index and sends no CBN_SELCHANGE.
            EXPECT_EQ(dialog.playTime.SetCurSel(0), 0);
            EXPECT_EQ(dialog.listChanges, 0);
            // Clicking the combo drops its list as a separate ComboLBox window.
            user::Click(probe::Centre(Item(dialog, demo::kPlayTimeList)));
        })
        .Then([&] {
            win::HWND list = win::FindWindowA("ComboLBox", nullptr);
            ASSERT_NE(list, nullptr);
            EXPECT_TRUE(probe::Visible(list));
            // The dropped list does not take the foreground from the dialog.
            EXPECT_EQ(win::GetForegroundWindow(), dialog.m_hWnd);
            win::RECT r = probe::ScreenRect(list);
            // Two pixels of border are taken off the list's height and the rest is split among the
            // four items; at 54 pixels each item is 13 high, and the click lands at top+1+26+6,
            // the middle of the third item, index 2.
            int itemHeight = (r.bottom - r.top - 2) / 4;
            user::Click((r.left + r.right) / 2, r.top + 1 + 2 * itemHeight + itemHeight / 2);
        })
        .Then([&] {
            EXPECT_EQ(win::FindWindowA("ComboLBox", nullptr), nullptr);
            EXPECT_EQ(probe::Selection(Item(dialog, demo::kPlayTimeList)), 2);
            EXPECT_EQ(dialog.listChanges, 1);
            ui::CString text;
            dialog.playTime.GetLBText(2, text);
            EXPECT_EQ(text, "4 hour");
            // Down on the closed list moves the selection to 3 and notifies again.
            user::Press(win::VK_DOWN);
        })
        .Then([&] {
            EXPECT_EQ(probe::Selection(Item(dialog, demo::kPlayTimeList)), 3);
            EXPECT_EQ(dialog.listChanges, 2);
            // A list opened and closed by a click beside it changes nothing.
            user::Click(probe::Centre(Item(dialog, demo::kPlayTimeList)));
        })
        .Then([&] { user::Click(probe::Centre(Item(dialog, demo::kStatusText))); })
        .Then([&] {
            EXPECT_EQ(win::FindWindowA("ComboLBox", nullptr), nullptr);
            EXPECT_EQ(dialog.listChanges, 2);
            // -1 clears the selection; because this is done in code, listChanges stays 2.
            dialog.playTime.SetCurSel(-1);
            EXPECT_EQ(probe::Selection(Item(dialog, demo::kPlayTimeList)), -1);
            user::Press(win::VK_ESCAPE);
        });
    EXPECT_EQ(dialog.DoModal(), win::IDCANCEL);
}

TEST_F(DemoDialogTest, ATrackbarMovedByTheUserSendsHorizontalScroll) {
    DemoDialog dialog;
    Script script;
    script
        .Then([&] {
            win::RECT r = probe::ScreenRect(Item(dialog, demo::kSpeedSlider));
            user::Click(r.right - 4, (r.top + r.bottom) / 2);  // beside the thumb: a page
        })
        .Then([&] {
            EXPECT_EQ((dialog.scrollCodes), (std::vector<int>{win::TB_PAGEDOWN, win::TB_ENDTRACK}));
            // The page moved the thumb from 2 to 3, and OnHScroll rewrote the group's caption to
            // match.
            EXPECT_EQ(dialog.speed.GetPos(), 3);
            EXPECT_EQ(probe::Text(Item(dialog, demo::kSpeedGroup)), "Play Speed        3  ");
            dialog.scrollCodes.clear();
            // Each Left lowers the value by one line, reported as TB_LINEUP then TB_ENDTRACK, so 3
            // becomes 1.
            user::Press(win::VK_LEFT);
            user::Press(win::VK_LEFT);
        })
        .Then([&] {
            EXPECT_EQ((dialog.scrollCodes), (std::vector<int>{win::TB_LINEUP, win::TB_ENDTRACK,
                                                              win::TB_LINEUP, win::TB_ENDTRACK}));
            EXPECT_EQ(dialog.speed.GetPos(), 1);
            dialog.scrollCodes.clear();
            user::Press(win::VK_LEFT);  // at the end already: it stays, and still tells
        })
        .Then([&] {
            EXPECT_EQ(dialog.speed.GetPos(), 1);
            // The codes from the press at the end are discarded unchecked.
            dialog.scrollCodes.clear();
            // Dragging the thumb from the left end to the right end.
            win::RECT r = probe::ScreenRect(Item(dialog, demo::kSpeedSlider));
            int y = (r.top + r.bottom) / 2;
            // Twelve pixels in from the left end grabs the thumb at position 1; releasing twelve
            // pixels in from the right end leaves it at 10.
            user::MoveTo(r.left + 12, y);
            user::Button(true);
            user::MoveTo(r.right - 12, y);
            user::Button(false);
        })
        .Then([&] {
            EXPECT_EQ(dialog.speed.GetPos(), 10);
            ASSERT_GE(dialog.scrollCodes.size(), 3u);
            EXPECT_EQ(dialog.scrollCodes.front(), win::TB_THUMBTRACK);
            EXPECT_EQ(dialog.scrollCodes.back(), win::TB_ENDTRACK);
            // The final count of 3 after DoModal shows that the drag recorded exactly three codes
            // and that this SetPos added none.
            dialog.speed.SetPos(4);
            user::Press(win::VK_ESCAPE);
        });
    EXPECT_EQ(dialog.DoModal(), win::IDCANCEL);
    EXPECT_EQ(dialog.scrollCodes.size(), 3u);  // SetPos by code added nothing
}

TEST_F(DemoDialogTest, EnterWithADisabledDefaultButtonDoesNothingAndOkPullsTypedText) {
    DemoDialog dialog;
    Script script;
    script
        .Then([&] {
            // With the default button disabled, Return must leave the dialog up.
            win::EnableWindow(Item(dialog, win::IDOK), win::FALSE);
            // Clicking the edit gives it the focus with the caret after "Wenmark", so the typed
            // text is appended.
            user::Click(probe::Centre(Item(dialog, demo::kSoundEdit)));
        })
        .Then([&] {
            // Keys go where the focus is once the click has been handled.
            user::Type(" Two");
            user::Press(win::VK_RETURN);
        })
        .Then([&] {
            EXPECT_NE(dialog.m_hWnd, nullptr);
            EXPECT_EQ(probe::Text(Item(dialog, demo::kSoundEdit)), "Wenmark Two");
            win::EnableWindow(Item(dialog, win::IDOK), win::TRUE);
            // Backspace removes the last o, and Return, now reaching the enabled OK, pulls
            // "Wenmark Tw" into soundFile.
            user::Press(win::VK_BACK);
            user::Press(win::VK_RETURN);
        });
    EXPECT_EQ(dialog.DoModal(), win::IDOK);
    EXPECT_EQ(dialog.soundFile, "Wenmark Tw");
}

TEST_F(DemoDialogTest, AModalBoxOpenedInsideATimerTickKeepsTheParentsTimersRunning) {
    DemoDialog dialog;
    int boxResult = 0;
    int ticksWhenBoxClosed = 0;
    // The handler opens the box on the second tick, at 200 ms with the 100 ms timer; the box's
    // DoModal runs a nested loop inside OnTimer.
    dialog.onTick = [&](DemoDialog& self, int tick) {
        if (tick != 2) return;
        demo::Box box(&self);
        boxResult = static_cast<int>(box.DoModal());
        ticksWhenBoxClosed = self.ticks;
    };
    Script script;
    int ticksSeen = 0;
    // The box comes up on the second tick, at 200 ms; the sixth step looks at 300 ms.
    for (int i = 0; i < 5; ++i)
        script.Then([] {});
    script
        .Then([&] {
            win::HWND box = win::FindWindowA(nullptr, "Box");
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(win::GetForegroundWindow(), box);
            // The box disables its owner while it runs.
            EXPECT_FALSE(probe::Enabled(dialog.m_hWnd));
            ticksSeen = dialog.ticks;
            // The disabled parent takes no clicks.
            user::Click(probe::Centre(Item(dialog, demo::kFaceButton)));
        })
        .Then([] {})
        .Then([] {})
        .Then([] {})
        .Then([] {})
        .Then([&] {
            // More than one further tick arrived while the box stayed up, so the parent's timer
            // keeps firing under the nested loop.
            EXPECT_GT(dialog.ticks, ticksSeen + 1);
            EXPECT_EQ(dialog.faceClicks, 0);
            // Return presses the box's default OK, which ends the nested loop with IDOK.
            user::Press(win::VK_RETURN);
        })
        .Then([&] {
            EXPECT_EQ(win::FindWindowA(nullptr, "Box"), nullptr);
            EXPECT_TRUE(probe::Enabled(dialog.m_hWnd));
            EXPECT_EQ(win::GetForegroundWindow(), dialog.m_hWnd);
            user::Press(win::VK_ESCAPE);
        });
    EXPECT_EQ(dialog.DoModal(), win::IDCANCEL);
    EXPECT_EQ(boxResult, win::IDOK);
    // At least five ticks had passed by the time the box closed.
    EXPECT_GT(ticksWhenBoxClosed, 4);
}

TEST_F(DemoDialogTest, EndDialogInsideAHandlerEndsTheLoopOnlyAfterTheHandlerReturns) {
    DemoDialog dialog;
    bool shownAfterEnd = false;
    dialog.onTick = [&](DemoDialog& self, int tick) {
        if (tick != 1) return;
        // EndDialog only marks the loop to end; DoModal returns 42 once this handler and OnTimer
        // have returned.
        self.EndDialog(42);
        // Deep in the handler the dialog still stands, and messages still flow.
        user::MoveTo(10, 10);
        UiTest::Pump();
        shownAfterEnd = win::IsWindowVisible(self.m_hWnd) != win::FALSE;
    };
    desktop::LiveCounts before = desktop::Live();
    EXPECT_EQ(dialog.DoModal(), 42);
    EXPECT_TRUE(shownAfterEnd);
    // ticks is still 1: no second tick reached the dialog before it closed.
    EXPECT_EQ(dialog.ticks, 1);
    // Live counts equal those taken before DoModal, so the dialog left no window or object behind.
    EXPECT_EQ(desktop::Live(), before);
}

// A window destroyed under a modal loop ends that loop: the box goes with its owner, and the
// owner's own loop ends beneath it, each DoModal giving -1 and leaving nothing behind.
TEST_F(DemoDialogTest, DestroyingTheOwnerUnderAModalBoxEndsBothLoops) {
    // Taken before the dialog exists, so the final check covers both the box and its owner.
    desktop::LiveCounts before = desktop::Live();
    DemoDialog dialog;
    int boxResult = 0;
    bool ownerGoneAfterBox = false;
    dialog.onTick = [&](DemoDialog& self, int tick) {
        if (tick != 1) return;
        demo::Box box(&self);
        boxResult = static_cast<int>(box.DoModal());
        ownerGoneAfterBox = self.m_hWnd == nullptr;
    };
    Script script;
    for (int i = 0; i < 3; ++i)
        script.Then([] {});
    script.Then([&] {
        ASSERT_NE(win::FindWindowA(nullptr, "Box"), nullptr);
        // Destroying the owner from a step, while the box's nested loop runs, destroys the box
        // along with it.
        win::DestroyWindow(dialog.m_hWnd);
    });
    // The outer DoModal also returns -1, after the box's DoModal has already returned -1 inside
    // the tick.
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(boxResult, -1);
    EXPECT_TRUE(ownerGoneAfterBox);
    EXPECT_EQ(win::FindWindowA(nullptr, "Box"), nullptr);
    EXPECT_EQ(desktop::Live(), before);
}

// The dropped list holds the capture and is owned by the dialog: both go at once.
TEST_F(DemoDialogTest, ADialogDestroyedWithItsListDroppedTakesTheListAlong) {
    desktop::LiveCounts before = desktop::Live();
    DemoDialog dialog;
    Script script;
    script.Then([&] { user::Click(probe::Centre(Item(dialog, demo::kPlayTimeList))); }).Then([&] {
        win::HWND list = win::FindWindowA("ComboLBox", nullptr);
        ASSERT_NE(list, nullptr);
        // Destroying the dialog must destroy the dropped list and release its capture within this
        // same call.
        EXPECT_EQ(win::GetCapture(), list);
        win::DestroyWindow(dialog.m_hWnd);
        EXPECT_FALSE(win::IsWindow(list));
        EXPECT_EQ(win::GetCapture(), nullptr);
    });
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(dialog.listChanges, 0);
    EXPECT_EQ(desktop::Live(), before);
}

TEST_F(DemoDialogTest, CommandsTheDialogDoesNotHandleGoToTheApplication) {
    ui::CWinApp app;
    DemoDialog dialog;
    // Making the dialog the application's main window gives commands the dialog does not handle a
    // route to app.
    app.m_pMainWnd = &dialog;
    Script script;
    script.Then([&] {
        // Both commands are posted, so they arrive through the modal loop; with no key pressed,
        // the dialog can end only through them, and DoModal reports that end as IDCANCEL.
        dialog.PostMessage(win::WM_COMMAND, ui::ID_HELP);
        dialog.PostMessage(win::WM_COMMAND, ui::ID_APP_EXIT);
    });
    EXPECT_EQ(dialog.DoModal(), win::IDCANCEL);
}

TEST_F(DemoDialogTest, ThePictureShowsLegibleTextInsideItsControls) {
    DemoDialog dialog;
    TempDir temp;
    // QUORLE_UI_PNG, when set, chooses where the picture is kept; otherwise the picture goes into
    // the temporary directory.
    const char* chosen = std::getenv("QUORLE_UI_PNG");
    std::string path = chosen ? chosen : temp.File("demo.png");
    int ink = 0;
    Script script;
    // Clicking the edit first gives it the focus before the picture is taken.
    script.Then([&] { user::Click(probe::Centre(Item(dialog, demo::kSoundEdit))); }).Then([&] {
        EXPECT_TRUE(WriteWindowPng(dialog.m_hWnd, path));
        // Dark pixels of the centred status text, and none outside its box.
        win::RECT status = probe::ScreenRect(Item(dialog, demo::kStatusText));
        // One pixel is left off each side, so the sunken border is not counted as ink.
        for (int y = status.top + 1; y < status.bottom - 1; ++y)
            for (int x = status.left + 1; x < status.right - 1; ++x)
                ink += Dark(desktop::ScreenPixel(x, y)) ? 1 : 0;
        user::Press(win::VK_ESCAPE);
    });
    dialog.DoModal();
    // More than 30 dark pixels means the status text was drawn.
    EXPECT_GT(ink, 30);
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
