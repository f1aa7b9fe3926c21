/*
 * Defines the demo's resources and behaviour. RegisterResources installs an icon provider and the
 * templates that DemoDialog and Box are built from. FaceButton is painted by DrawItem in one of
 * four colours, and it uses the mouse capture to learn when the pointer leaves it. DemoDialog
 * binds its controls to members through DoDataExchange and sets up the slider, list and timer in
 * OnInitDialog. It records each notification it receives in counters and in scrollCodes, so
 * callers can check what reached it.
 */
#include "ui/demo_dialog.h"

#include "desktop/desktop.h"

namespace demo {

using ui::ControlKind;

void RegisterResources() {
    // Answers only kPlayIcon, with a square of size by size pixels, all in kIconColor and all
    // opaque; a size of 16 gives 256 pixels. Any other id returns false.
    desktop::SetIconProvider([](int id, int size, desktop::IconPixels& out) {
        if (id != kPlayIcon) return false;
        out.size = size;
        out.pixels.assign(static_cast<std::size_t>(size) * size, kIconColor);
        out.opaque.assign(out.pixels.size(), 1);
        return true;
    });
    ui::DialogTemplate dialog;
    dialog.id = kDialogId;
    dialog.caption = "Demo options";
    dialog.style = win::WS_CAPTION | win::WS_SYSMENU | ui::DS_MODALFRAME;
    dialog.width = 214;
    dialog.height = 120;
    dialog.fontName = "MS Sans Serif";
    dialog.fontPoints = 8;
    // Positions and sizes are in dialog units, in the order x, y, width, height; -1 marks controls
    // never looked up by id. The speed group's caption matches what OnHScroll formats for the
    // slider's initial position 2.
    dialog.controls = {
        {-1, ControlKind::GroupBox, "General", 7, 7, 130, 43},
        {kHintCheck, ControlKind::AutoCheckBox, "Always hint", 13, 17, 70, 10},
        {-1, ControlKind::Text, "Play Time", 13, 33, 40, 10},
        ui::ControlTemplate(kPlayTimeList, ControlKind::DropDownList, "", 60, 31, 70, 60,
                            win::WS_VSCROLL)
            .WithItems({"1 hour", "2 hour", "4 hour", "Never Stop"}),
        {kSpeedGroup, ControlKind::GroupBox, "Play Speed        2  ", 7, 52, 130, 28},
        {kSpeedSlider, ControlKind::Trackbar, "", 20, 61, 104, 14,
         win::TBS_AUTOTICKS | win::TBS_BOTH},
        {kSoundEdit, ControlKind::Edit, "", 7, 85, 130, 12, win::WS_BORDER | win::ES_AUTOHSCROLL},
        {kFaceButton, ControlKind::PushButton, "Face", 145, 60, 60, 20},
        ui::ControlTemplate(kPlayButton, ControlKind::PushButton, "", 145, 85, 15, 13, win::BS_ICON)
            .WithIcon(kPlayIcon),
        {kStatusText, ControlKind::Text, "Legible text, centred and sunken", 7, 101, 130, 16,
         win::SS_CENTER | win::SS_SUNKEN},
        {win::IDOK, ControlKind::DefPushButton, "OK", 150, 7, 55, 14},
        {win::IDCANCEL, ControlKind::PushButton, "Cancel", 150, 25, 55, 14},
    };
    ui::RegisterDialogTemplate(dialog);

    // Box's template: a caption, one line of text and a default OK, with no system menu.
    ui::DialogTemplate box;
    box.id = kBoxId;
    box.caption = "Box";
    box.style = win::WS_CAPTION | ui::DS_MODALFRAME;
    box.width = 120;
    box.height = 50;
    box.fontName = "MS Sans Serif";
    box.controls = {
        {-1, ControlKind::Text, "A box inside a tick", 7, 7, 106, 10},
        {win::IDOK, ControlKind::DefPushButton, "OK", 35, 28, 50, 14},
    };
    ui::RegisterDialogTemplate(box);
}

BEGIN_MESSAGE_MAP(FaceButton, ui::CButton)
ON_WM_MOUSEMOVE()
ON_WM_CAPTURECHANGED()
ON_WM_SETCURSOR()
END_MESSAGE_MAP()

void FaceButton::PreSubclassWindow() {
    // Keeps the low word of the current style and adds BS_OWNERDRAW, so the face is painted by
    // DrawItem.
    SetButtonStyle((GetStyle() & 0xFFFF) | win::BS_OWNERDRAW);
}

void FaceButton::DrawItem(win::DRAWITEMSTRUCT* item) {
    // Pressed wins over hover, and hover over disabled: a hovered button that is being pressed
    // shows kPressedFace.
    win::COLORREF face = kNormalFace;
    if (item->itemState & win::ODS_SELECTED)
        face = kPressedFace;
    else if (hover)
        face = kHoverFace;
    else if (item->itemState & win::ODS_DISABLED)
        face = kDisabledFace;
    ui::CDC::FromHandle(item->hDC)->FillSolidRect(&item->rcItem, face);
}

void FaceButton::OnMouseMove(win::UINT flags, ui::CPoint point) {
    ui::CButton::OnMouseMove(flags, point);
    // A move with the left button down that did not start over this button is ignored, so dragging
    // onto the button does not light it.
    if ((flags & win::MK_LBUTTON) && !hover) return;
    // The first move over the button lights it and takes the capture, so later moves off it still
    // arrive here and can turn it off.
    if (GetCapture() != this) {
        hover = true;
        SetCapture();
        Invalidate();
        return;
    }
    ClientToScreen(&point);
    // With the capture held, the point is checked against the window actually under it; a null
    // result, or this button itself, keeps the hover.
    ui::CWnd* under = WindowFromPoint(point);
    if (!under || under == this) return;
    if (hover) {
        hover = false;
        Invalidate();
    }
    // While the left button is held, the capture stays with the button; otherwise the capture is
    // given back once the pointer is off it.
    if (!(flags & win::MK_LBUTTON)) ReleaseCapture();
}

void FaceButton::OnCaptureChanged(ui::CWnd* window) {
    // Repaints while hovered, so the face is redrawn when the capture moves away.
    if (hover) Invalidate();
    ui::CButton::OnCaptureChanged(window);
}

win::BOOL FaceButton::OnSetCursor(ui::CWnd*, win::UINT, win::UINT) {
    // Sets the hand cursor on every request; returning TRUE keeps the default handling from
    // setting another cursor.
    win::SetCursor(win::LoadCursorA(nullptr, win::IDC_HAND));
    return win::TRUE;
}

BEGIN_MESSAGE_MAP(DemoDialog, ui::CDialog)
ON_BN_CLICKED(kHintCheck, &DemoDialog::OnHintClicked)
ON_BN_CLICKED(kFaceButton, &DemoDialog::OnFaceClicked)
ON_CBN_SELCHANGE(kPlayTimeList, &DemoDialog::OnPlayTimeChanged)
ON_WM_HSCROLL()
ON_WM_TIMER()
END_MESSAGE_MAP()

void DemoDialog::DoDataExchange(ui::CDataExchange* dx) {
    ui::CDialog::DoDataExchange(dx);
    // Attaches the controls created from the template to these members, so OnInitDialog can use
    // them.
    ui::DDX_Control(dx, kFaceButton, face);
    ui::DDX_Control(dx, kPlayTimeList, playTime);
    ui::DDX_Control(dx, kSpeedSlider, speed);
    // The check and the edit text move between control and member in the direction the exchange
    // runs: into the controls at init, and back into alwaysHint and soundFile only when data is
    // saved, as on OK.
    ui::DDX_Check(dx, kHintCheck, alwaysHint);
    ui::DDX_Text(dx, kSoundEdit, soundFile);
}

win::BOOL DemoDialog::OnInitDialog() {
    // The base call runs the data exchange that binds speed and playTime, so it has to come before
    // the lines below that use them.
    ui::CDialog::OnInitDialog();
    speed.SetRange(1, 10);
    speed.SetTicFreq(1);
    // Position 2 matches the template's caption; setting the position in code sends no WM_HSCROLL,
    // so scrollCodes stays empty.
    speed.SetPos(2);
    // Index 3 is "Never Stop".
    playTime.SetCurSel(3);
    SetTimer(kTimerId, kTimerMs);
    // TRUE leaves the focus to the default, which the tests find on the check box.
    return win::TRUE;
}

void DemoDialog::OnHScroll(win::UINT code, win::UINT position, ui::CScrollBar* scrollBar) {
    // Every code is kept, including the TB_ENDTRACK that closes each move.
    scrollCodes.push_back(static_cast<int>(code));
    ui::CString caption;
    // The caption follows the slider: position 3 gives "Play Speed        3  ".
    caption.Format("Play Speed        %d  ", speed.GetPos());
    SetDlgItemText(kSpeedGroup, caption.c_str());
    ui::CDialog::OnHScroll(code, position, scrollBar);
}

void DemoDialog::OnTimer(win::UINT_PTR id) {
    if (id == kTimerId) {
        // ticks counts from 1, so the first tick calls onTick with 1; onTick may open a modal box
        // and run a nested loop before this returns.
        ++ticks;
        if (onTick) onTick(*this, ticks);
    }
    ui::CDialog::OnTimer(id);
}

}  // namespace demo
