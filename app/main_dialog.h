// The main dialog: the skinned window of the companion. It shows what the companion sees in its
// picture panel and status line, and drives all work on the game from its window timers through
// MainDialogSteps. The window's own commands (system menu, tray, menus, collapse, options, about)
// are defined with the window's look (main_dialog_window.cpp).
#pragma once

#include "app/main_dialog_steps.h"
#include "app/skin_dialog.h"
#include "app/tandry_display.h"
#include "ui/ui.h"

inline constexpr int kProgramIcon = 128;

class CBaseTemplateDlg : public CSkinDialog, private StepView {
  public:
    explicit CBaseTemplateDlg(ui::CWnd* parent = nullptr);
    ~CBaseTemplateDlg() override;

  protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
    win::BOOL OnInitDialog() override;

    // The game work.
    void OnTimer(win::UINT_PTR id);
    win::LRESULT OnRefreshDone(win::WPARAM outcome, win::LPARAM);
    void OnDestroy();
    void OnAutoPlay();
    void OnShowHint();
    void OnPlayHint();
    void StartDataFileUpdate(bool manual);

    // The window's own commands.
    void OnSysCommand(win::UINT id, win::LPARAM lParam);
    void OnPaint();
    win::HCURSOR OnQueryDragIcon();
    void OnClose();
    win::LRESULT OnTrayNotify(win::WPARAM wParam, win::LPARAM lParam);
    void OnCollapse();
    void OnNoCommand();
    void OnOptions();
    void OnRequestAFeature();
    void OnReferATandry();
    void OnWebsite();
    void OnInstructions();
    void OnAbout();
    void OnSubmitBugReport();
    void OnTopics();
    void OnRoomTeens();
    void OnRoom20s();
    void OnRoom30s();
    void OnRoom40s();
    void OnRoom50s();
    void OnTrayRestore();

    DECLARE_MESSAGE_MAP()

    MainDialogSteps m_steps;
    TandryDisplay m_display;
    win::HICON m_hIcon;

  private:
    void SetStatusText(StatusSlot slot, const char* text) override;
    void ShowAutoPlay(bool on) override;
    void ShowFlags(const FlagString& flags) override;
    void ShowMarks(const ActionList& actions) override;
};
