/*
 * Implements the game-work half of the main dialog. OnInitDialog runs the start-up sequence. The
 * timer, refresh-done and button handlers forward to MainDialogSteps, which calls back through the
 * StepView methods here to update the status text, the auto-play face, the panel's flags and its
 * marks. The message map also routes the window's own commands and menu ids.
 */
#include "app/main_dialog.h"

#include "app/main_dialog_setup.h"
#include "app/main_dialog_template.h"
#include "app/settings.h"
#include "app/sound.h"
#include "app/tray_icon.h"
#include "app/web_pages.h"
#include "screen/flag_string.h"
#include "screen/program_state.h"

namespace {

constexpr int kBrowseIcon = 134;
constexpr int kPlaySoundIcon = 133;
constexpr int kSmallIconSize = 16;

// Loads the icon from the program's own module at an explicit 16×16 size instead of the system
// default; a failure gives null.
win::HICON LoadSmallIcon(int id) {
    return reinterpret_cast<win::HICON>(win::LoadImageA(win::GetModuleHandleA(nullptr),
                                                        win::MAKEINTRESOURCEA(id), win::IMAGE_ICON,
                                                        kSmallIconSize, kSmallIconSize, 0));
}

}  // namespace

// m_steps gets this dialog as its StepView; it is attached to the window only later, in
// OnInitDialog.
CBaseTemplateDlg::CBaseTemplateDlg(ui::CWnd* parent)
    : CSkinDialog(kMainDialogTemplate, kSkinBitmap, parent),
      m_steps(*this),
      m_hIcon(ui::AfxGetApp()->LoadIcon(kProgramIcon)) {}

CBaseTemplateDlg::~CBaseTemplateDlg() = default;

void CBaseTemplateDlg::DoDataExchange(ui::CDataExchange* dx) {
    CSkinDialog::DoDataExchange(dx);
}

// The order of these steps is the program's start-up order; the refresh and the timers come last.
win::BOOL CBaseTemplateDlg::OnInitDialog() {
    // The base runs first, so the skin and the controls exist before anything below uses them.
    CSkinDialog::OnInitDialog();
    SetIcon(m_hIcon, true);
    SetIcon(m_hIcon, false);
    // The panel control is subclassed, so its drawing goes through m_display.
    m_display.SubclassDlgItem(kPanelControl, this);
    g_browseIcon = LoadSmallIcon(kBrowseIcon);
    g_playSoundIcon = LoadSmallIcon(kPlaySoundIcon);
    InitBlankFlagString();
    // Seeds rand with the current time.
    win::srand(static_cast<unsigned>(win::time(nullptr)));
    // Settings load before ApplyAlwaysOnTop and the start-up sound, since both read the settings
    // they set.
    LoadSettings();
    ApplyAlwaysOnTop(m_hWnd);
    if (g_playSoundOnStart) PlaySoundFile(g_soundFile.c_str());
    // Attached to the window before ResetSteps, which works through it.
    m_steps.Attach(m_hWnd);
    m_steps.ResetSteps();
    // g_mainWnd is set before the tray icon, the refresh and the timers, which follow it.
    g_mainWnd = m_hWnd;
    g_trayIcon = MakeTrayIcon(m_hWnd, m_hIcon);
    LayOutMainDialog(m_hWnd);
    // False marks this refresh as the automatic one at start-up.
    StartDataFileUpdate(false);
    // The timers are armed last, once everything they drive is ready.
    m_steps.ArmStartTimers();
    return win::TRUE;
}

void CBaseTemplateDlg::OnTimer(win::UINT_PTR id) {
    m_steps.OnTimer(id);
    // The steps see the tick before the base does.
    CSkinDialog::OnTimer(id);
}

win::LRESULT CBaseTemplateDlg::OnRefreshDone(win::WPARAM outcome, win::LPARAM) {
    // The outcome passed with the message goes to the steps; returning 0 reports the message as
    // handled.
    m_steps.OnRefreshDone(outcome);
    return 0;
}

// The workers end while the window still exists, so nothing of theirs outlives the dialog.
void CBaseTemplateDlg::OnDestroy() {
    m_steps.Stop();
    CSkinDialog::OnDestroy();
}

void CBaseTemplateDlg::OnAutoPlay() {
    m_steps.OnAutoPlay();
}
void CBaseTemplateDlg::OnShowHint() {
    m_steps.OnShowHint();
}
void CBaseTemplateDlg::OnPlayHint() {
    m_steps.OnPlayHint();
}
void CBaseTemplateDlg::StartDataFileUpdate(bool manual) {
    m_steps.StartDataFileUpdate(manual);
}

void CBaseTemplateDlg::SetStatusText(StatusSlot slot, const char* text) {
    SetText(slot, text, win::TRUE);
}
void CBaseTemplateDlg::ShowAutoPlay(bool on) {
    SetAutoPlayFace(on);
}
void CBaseTemplateDlg::ShowFlags(const FlagString& flags) {
    m_display.SetText(flags);
}
void CBaseTemplateDlg::ShowMarks(const ActionList& actions) {
    m_display.SetMarks(actions);
}

// Several ids share a handler: 32771 and 32791 both go to OnOptions, and kHiddenTestButton, 32786
// and 32787 go to OnNoCommand.
BEGIN_MESSAGE_MAP(CBaseTemplateDlg, CSkinDialog)
ON_WM_TIMER()
ON_WM_DESTROY()
ON_MESSAGE(kRefreshDoneMessage, &CBaseTemplateDlg::OnRefreshDone)
ON_BN_CLICKED(kAutoPlayButton, &CBaseTemplateDlg::OnAutoPlay)
ON_BN_CLICKED(kShowHintButton, &CBaseTemplateDlg::OnShowHint)
ON_BN_CLICKED(kPlayHintButton, &CBaseTemplateDlg::OnPlayHint)
ON_WM_SYSCOMMAND()
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_WM_CLOSE()
ON_MESSAGE(kTrayNotifyMessage, &CBaseTemplateDlg::OnTrayNotify)
ON_BN_CLICKED(kCollapseButton, &CBaseTemplateDlg::OnCollapse)
ON_COMMAND(kHiddenTestButton, &CBaseTemplateDlg::OnNoCommand)
ON_COMMAND(32786, &CBaseTemplateDlg::OnNoCommand)
ON_COMMAND(32787, &CBaseTemplateDlg::OnNoCommand)
ON_COMMAND(32771, &CBaseTemplateDlg::OnOptions)
ON_COMMAND(32791, &CBaseTemplateDlg::OnOptions)
ON_COMMAND(32772, &CBaseTemplateDlg::OnRequestAFeature)
ON_COMMAND(32773, &CBaseTemplateDlg::OnReferATandry)
ON_COMMAND(32775, &CBaseTemplateDlg::OnWebsite)
ON_COMMAND(32781, &CBaseTemplateDlg::OnInstructions)
ON_COMMAND(32774, &CBaseTemplateDlg::OnAbout)
ON_COMMAND(32777, &CBaseTemplateDlg::OnSubmitBugReport)
ON_COMMAND(kTopicsCommand, &CBaseTemplateDlg::OnTopics)
ON_COMMAND(kRoomTeensCommand, &CBaseTemplateDlg::OnRoomTeens)
ON_COMMAND(kRoom20sCommand, &CBaseTemplateDlg::OnRoom20s)
ON_COMMAND(kRoom30sCommand, &CBaseTemplateDlg::OnRoom30s)
ON_COMMAND(kRoom40sCommand, &CBaseTemplateDlg::OnRoom40s)
ON_COMMAND(kRoom50sCommand, &CBaseTemplateDlg::OnRoom50s)
ON_COMMAND(32789, &CBaseTemplateDlg::OnTrayRestore)
END_MESSAGE_MAP()
