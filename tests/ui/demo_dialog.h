// A small dialog of every control kind, built from a template, that records what it hears.
#pragma once

#include <functional>
#include <vector>

#include "ui/ui.h"

namespace demo {

constexpr int kDialogId = 9001;
constexpr int kBoxId = 9002;
constexpr int kHintCheck = 1002;
constexpr int kPlayTimeList = 1003;
constexpr int kSpeedSlider = 1004;
constexpr int kSoundEdit = 1005;
constexpr int kFaceButton = 1006;
constexpr int kStatusText = 1007;
constexpr int kSpeedGroup = 1008;
constexpr int kPlayButton = 1009;
constexpr int kPlayIcon = 133;
constexpr win::COLORREF kIconColor = win::RGB(250, 200, 0);
constexpr int kTimerId = 7;
constexpr win::UINT kTimerMs = 100;

constexpr win::COLORREF kNormalFace = win::RGB(0, 0, 160);
constexpr win::COLORREF kHoverFace = win::RGB(0, 160, 0);
constexpr win::COLORREF kPressedFace = win::RGB(160, 0, 0);
constexpr win::COLORREF kDisabledFace = win::RGB(128, 128, 128);

// The templates, and the play icon (a yellow square at any size).
void RegisterResources();

// An owner-drawn button with a hover face: it holds the mouse while the pointer is over it,
// as the skinned buttons do, and shows the hand cursor.
class FaceButton : public ui::CButton {
  public:
    bool hover = false;
    void DrawItem(win::DRAWITEMSTRUCT* item) override;

  protected:
    void PreSubclassWindow() override;
    void OnMouseMove(win::UINT flags, ui::CPoint point);
    void OnCaptureChanged(ui::CWnd* window);
    win::BOOL OnSetCursor(ui::CWnd* window, win::UINT hitTest, win::UINT message);
    DECLARE_MESSAGE_MAP()
};

class DemoDialog : public ui::CDialog {
  public:
    DemoDialog() : ui::CDialog(kDialogId) {}

    FaceButton face;
    ui::CComboBox playTime;
    ui::CSliderCtrl speed;
    win::BOOL alwaysHint = win::TRUE;
    ui::CString soundFile = "Wenmark";

    int hintClicks = 0;
    int faceClicks = 0;
    int listChanges = 0;
    int ticks = 0;
    std::vector<int> scrollCodes;
    // Runs on every tick of the dialog's timer, with the tick's number.
    std::function<void(DemoDialog&, int)> onTick;

  protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
    win::BOOL OnInitDialog() override;
    void OnHintClicked() { ++hintClicks; }
    void OnFaceClicked() { ++faceClicks; }
    void OnPlayTimeChanged() { ++listChanges; }
    void OnHScroll(win::UINT code, win::UINT position, ui::CScrollBar* scrollBar);
    void OnTimer(win::UINT_PTR id);
    DECLARE_MESSAGE_MAP()
};

// A message box of our own: one line of text and OK.
class Box : public ui::CDialog {
  public:
    explicit Box(ui::CWnd* parent) : ui::CDialog(kBoxId, parent) {}
};

}  // namespace demo
