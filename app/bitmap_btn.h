// The owner-drawn command buttons: four pictures each (normal, hover, pressed, disabled) that
// carry the caption, a lit face while the pointer is over the button, and a hand cursor.
#pragma once

#include "ui/ui.h"

struct ButtonFaces {
    int normal;
    int hover;
    int pressed;
    int disabled;
};

inline constexpr ButtonFaces kAutoplayFaces{150, 151, 152, 164};
inline constexpr ButtonFaces kStopFaces{153, 154, 155, 159};
inline constexpr ButtonFaces kPlayHintFaces{144, 145, 146, 162};
inline constexpr ButtonFaces kShowHintFaces{147, 148, 149, 163};
inline constexpr ButtonFaces kCollapseFaces{138, 139, 140, 160};
inline constexpr ButtonFaces kExpandFaces{141, 142, 143, 161};

enum class ButtonFace { kNormal, kHover, kPressed, kDisabled };

// Pressed wins, then hover (a disabled button under the pointer still lights), then disabled.
ButtonFace ChooseFace(bool selected, bool hover, bool disabled);

class CBitmapBtn : public ui::CButton {
  public:
    CBitmapBtn() = default;
    ~CBitmapBtn() override;

    // Replaces the four faces and forgets the hover; a capture this button holds is released.
    void LoadBitmaps(const ButtonFaces& faces);
    void DrawItem(win::DRAWITEMSTRUCT* item) override;
    // The system's hand, once; false when there is none, and the cursor is then left alone.
    bool LoadHandCursor();

    bool IsHovering() const { return m_hover; }

  protected:
    void PreSubclassWindow() override;
    void OnKillFocus(ui::CWnd* newFocus);
    void OnMouseMove(win::UINT flags, ui::CPoint point);
    void OnCaptureChanged(ui::CWnd* window);
    win::BOOL OnEraseBkgnd(ui::CDC* dc);
    win::BOOL OnSetCursor(ui::CWnd* window, win::UINT hitTest, win::UINT message);

    DECLARE_MESSAGE_MAP()

  private:
    bool HoldsCapture() const;
    const ui::CBitmap& Face(ButtonFace face) const;

    bool m_hover = false;
    ui::CBitmap m_normalFace;
    ui::CBitmap m_hoverFace;
    ui::CBitmap m_pressedFace;
    ui::CBitmap m_disabledFace;
    win::HCURSOR m_handCursor = nullptr;
};
