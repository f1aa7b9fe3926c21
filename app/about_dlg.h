// The about box: the product line, two link areas that open the maker's site and its support
// page, and two notices in a small font.
#pragma once

#include <memory>

#include "ui/ui.h"

inline constexpr int kAboutDialog = 100;

class CAboutDlg : public ui::CDialog {
  public:
    CAboutDlg();

  protected:
    void OnPaint();
    void OnMouseMove(win::UINT flags, ui::CPoint point);
    void OnLButtonDown(win::UINT flags, ui::CPoint point);

    DECLARE_MESSAGE_MAP()

  private:
    // The link under the cursor: the maker's site, its support page, or none.
    const char* LinkUnderCursor() const;

    std::unique_ptr<ui::CFont> m_noticeFont;
};
