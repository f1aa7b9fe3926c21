/*
 * Runs the options dialog and converts between the settings globals and ProgramOptionValues.
 * OptionsFromSettings or DefaultOptions supply values to Show, which fills the controls; Values
 * reads them back through UpdateData(true). The checkbox and list handlers keep two rules: a
 * play-time limit needs always-play-again, and unticking always-play-again resets the limit to
 * never-stop. OnOK writes every key. If a write fails, it warns and applies the values straight to
 * the globals; it always sets g_settingsChanged.
 */
#include "app/program_options.h"

#include "app/config.h"
#include "app/main_dialog_setup.h"
#include "app/settings.h"
#include "app/sound.h"
#include "screen/program_state.h"

namespace {

// The play-time list's entries are the indexes 0 to kPlayTimeNeverStop inclusive.
constexpr int kPlayTimeChoices = kPlayTimeNeverStop + 1;

enum Control {
    kSpeedGroup = 1001,
    kPlaySoundButton = 1036,
    kBrowseButton = 1037,
    kSoundFileEdit = 1040,
    kPlayTimeList = 1041,
    kAlwaysPlayAgainBox = 1042,
    kAlwaysOnTopBox = 1043,
    kAlwaysHintBox = 1044,
    kSpeedSlider = 1045,
    kPlaySoundOnStartBox = 1047,
    kDefaultButton = 1161,
    kMinimizeToTrayBox = 1263,
};

constexpr char kNotSavedText[] =
    "The options could not be saved in the settings file. They apply until the program ends.";
// OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, as the chooser has always been asked.
constexpr win::DWORD kSoundChooserFlags = win::OFN_HIDEREADONLY | win::OFN_OVERWRITEPROMPT;

// Both bounds are inclusive.
bool InRange(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

}  // namespace

ProgramOptionValues OptionsFromSettings() {
    // An out-of-range speed is repaired in the global itself, not only in the values returned.
    if (!InRange(g_playSpeed, kMinPlaySpeed, kMaxPlaySpeed)) g_playSpeed = kDefaultPlaySpeed;
    return {
        .alwaysOnTop = g_alwaysOnTop,
        .alwaysHint = g_alwaysHint,
        .minimizeToTray = g_minimizeToTray,
        .alwaysPlayAgain = g_alwaysPlayAgain,
        .playSoundOnStart = g_playSoundOnStart,
        .soundFile = g_soundFile,
        .playSpeed = g_playSpeed,
        .playTime = InRange(g_playTime, 0, kPlayTimeChoices - 1) ? g_playTime : -1,
    };
}

ProgramOptionValues DefaultOptions() {
    return {
        .alwaysOnTop = true,
        .alwaysHint = true,
        .minimizeToTray = false,
        .alwaysPlayAgain = true,
        .playSoundOnStart = false,
        .soundFile = kDefaultSoundFile,
        .playSpeed = kDefaultPlaySpeed,
        .playTime = kPlayTimeNeverStop,
    };
}

void SetAlwaysPlayAgain(ProgramOptionValues& values, bool ticked) {
    // Only a change from ticked to unticked resets the limit, because a limit cannot stand without
    // always-play-again.
    if (values.alwaysPlayAgain && !ticked) values.playTime = kPlayTimeNeverStop;
    values.alwaysPlayAgain = ticked;
}

void ChoosePlayTime(ProgramOptionValues& values, int index) {
    // Any choice ticks always-play-again, never-stop included.
    values.playTime = index;
    values.alwaysPlayAgain = true;
}

ui::CString PlaySpeedCaption(int speed) {
    ui::CString caption;
    caption.Format("Play Speed        %d  ", speed);
    return caption;
}

void ApplyOptions(const ProgramOptionValues& values) {
    // An out-of-range speed falls back to the default, as OptionsFromSettings does.
    g_playSpeed = InRange(values.playSpeed, kMinPlaySpeed, kMaxPlaySpeed) ? values.playSpeed
                                                                          : kDefaultPlaySpeed;
    g_alwaysHint = values.alwaysHint;
    g_minimizeToTray = values.minimizeToTray;
    g_alwaysOnTop = values.alwaysOnTop;
    g_playTime = values.playTime;
    // As reading the file back would: a play-time limit needs always-play-again.
    g_alwaysPlayAgain = values.alwaysPlayAgain || values.playTime < kPlayTimeNeverStop;
    g_playSoundOnStart = values.playSoundOnStart;
    g_soundFile = values.soundFile;
}

BEGIN_MESSAGE_MAP(CProgramOptions, ui::CDialog)
ON_BN_CLICKED(kDefaultButton, &CProgramOptions::OnDefault)
ON_WM_HSCROLL()
ON_BN_CLICKED(kPlaySoundOnStartBox, &CProgramOptions::OnPlaySoundOnStartClicked)
ON_BN_CLICKED(kPlaySoundButton, &CProgramOptions::OnPlaySound)
ON_BN_CLICKED(kBrowseButton, &CProgramOptions::OnBrowseSound)
ON_BN_CLICKED(kAlwaysPlayAgainBox, &CProgramOptions::OnAlwaysPlayAgainClicked)
ON_CBN_SELCHANGE(kPlayTimeList, &CProgramOptions::OnPlayTimeChanged)
END_MESSAGE_MAP()

CProgramOptions::CProgramOptions() : ui::CDialog(kOptionsDialog, nullptr) {}

void CProgramOptions::DoDataExchange(ui::CDataExchange* dx) {
    ui::CDialog::DoDataExchange(dx);
    ui::DDX_Control(dx, kBrowseButton, m_browseButton);
    ui::DDX_Control(dx, kPlaySoundButton, m_playButton);
    ui::DDX_Control(dx, kSpeedSlider, m_speedSlider);
    ui::DDX_Control(dx, kPlayTimeList, m_playTimeList);
    ui::DDX_Check(dx, kAlwaysOnTopBox, m_alwaysOnTop);
    ui::DDX_Check(dx, kAlwaysHintBox, m_alwaysHint);
    ui::DDX_Check(dx, kMinimizeToTrayBox, m_minimizeToTray);
    ui::DDX_Check(dx, kAlwaysPlayAgainBox, m_alwaysPlayAgain);
    ui::DDX_Check(dx, kPlaySoundOnStartBox, m_playSoundOnStart);
    ui::DDX_Text(dx, kSoundFileEdit, m_soundFile);
}

// The slider's range is set before LoadFromSettings, so the stored speed lands inside it.
win::BOOL CProgramOptions::OnInitDialog() {
    ui::CDialog::OnInitDialog();
    m_speedSlider.SetRange(kMinPlaySpeed, kMaxPlaySpeed, false);
    m_speedSlider.SetTicFreq(1);
    m_browseButton.SetIcon(g_browseIcon);
    m_playButton.SetIcon(g_playSoundIcon);
    LoadFromSettings();
    return win::TRUE;
}

void CProgramOptions::LoadFromSettings() {
    Show(OptionsFromSettings());
}

void CProgramOptions::Show(const ProgramOptionValues& values) {
    m_alwaysOnTop = values.alwaysOnTop;
    m_alwaysHint = values.alwaysHint;
    m_minimizeToTray = values.minimizeToTray;
    m_alwaysPlayAgain = values.alwaysPlayAgain;
    m_playSoundOnStart = values.playSoundOnStart;
    m_soundFile = values.soundFile;
    m_playTimeList.SetCurSel(values.playTime);
    m_speedSlider.SetPos(values.playSpeed);
    ShowSpeedCaption();
    // The controls must be filled before the two handlers below, because they read the controls
    // back through Values.
    UpdateData(false);
    OnPlaySoundOnStartClicked();
    OnAlwaysPlayAgainClicked();
}

ProgramOptionValues CProgramOptions::Values() {
    // This overwrites every bound member with the controls' state. A caller that needs a member's
    // earlier value must read it first.
    UpdateData(true);
    return {
        .alwaysOnTop = m_alwaysOnTop != win::FALSE,
        .alwaysHint = m_alwaysHint != win::FALSE,
        .minimizeToTray = m_minimizeToTray != win::FALSE,
        .alwaysPlayAgain = m_alwaysPlayAgain != win::FALSE,
        .playSoundOnStart = m_playSoundOnStart != win::FALSE,
        .soundFile = m_soundFile,
        .playSpeed = m_speedSlider.GetPos(),
        .playTime = m_playTimeList.GetCurSel(),
    };
}

void CProgramOptions::ShowSpeedCaption() {
    SetDlgItemText(kSpeedGroup, PlaySpeedCaption(m_speedSlider.GetPos()).c_str());
}

void CProgramOptions::OnPlaySoundOnStartClicked() {
    const bool enabled = SoundFileEnabled(Values());
    for (const int id : {kSoundFileEdit, kPlaySoundButton, kBrowseButton})
        GetDlgItem(id)->EnableWindow(enabled);
}

void CProgramOptions::OnAlwaysPlayAgainClicked() {
    // Read before Values refreshes the member, so a change from ticked to unticked can be seen.
    const bool wasTicked = m_alwaysPlayAgain != win::FALSE;
    ProgramOptionValues values = Values();
    const bool ticked = values.alwaysPlayAgain;
    values.alwaysPlayAgain = wasTicked;
    SetAlwaysPlayAgain(values, ticked);
    m_playTimeList.EnableWindow(PlayTimeEnabled(values));
    // Unticking with a limit of index 2 selects kPlayTimeNeverStop in the list.
    if (values.playTime != m_playTimeList.GetCurSel()) m_playTimeList.SetCurSel(values.playTime);
}

void CProgramOptions::OnPlayTimeChanged() {
    ProgramOptionValues values = Values();
    ChoosePlayTime(values, values.playTime);
    m_alwaysPlayAgain = values.alwaysPlayAgain;
    // Pushes the ticked always-play-again box back to the dialog.
    UpdateData(false);
}

void CProgramOptions::OnHScroll(win::UINT code, win::UINT position, ui::CScrollBar* scrollBar) {
    ShowSpeedCaption();
    ui::CDialog::OnHScroll(code, position, scrollBar);
}

void CProgramOptions::OnBrowseSound() {
    ui::CFileDialog chooser(win::TRUE, "wav", "*.wav", kSoundChooserFlags, nullptr, this);
    // Cancel keeps the previous file.
    if (chooser.DoModal() != win::IDOK) return;
    m_soundFile = chooser.GetPathName();
    SetDlgItemText(kSoundFileEdit, m_soundFile.c_str());
}

void CProgramOptions::OnPlaySound() {
    const ProgramOptionValues values = Values();
    // Plays the file in the edit box now, saved or not.
    if (!values.soundFile.IsEmpty()) PlaySoundFile(values.soundFile.c_str());
}

void CProgramOptions::OnDefault() {
    // Only the controls change; nothing is saved or applied until OK.
    Show(DefaultOptions());
}

// The booleans are written as 0 or 1, and saved is true only if every write succeeded.
bool CProgramOptions::SaveSettings() {
    const ProgramOptionValues values = Values();
    const CConfig config;
    const auto writeInt = [&config](const SettingKey& setting, int value) {
        return config.WriteInt(setting.section, setting.key, value);
    };
    // Every key is written even after a failure, so a file that takes some writes gets them all.
    bool saved = writeInt(kPlaySpeedSetting, values.playSpeed);
    saved &= writeInt(kAlwaysHintSetting, values.alwaysHint);
    saved &= writeInt(kMinimizeToTraySetting, values.minimizeToTray);
    saved &= writeInt(kAlwaysOnTopSetting, values.alwaysOnTop);
    saved &= writeInt(kAlwaysPlayAgainSetting, values.alwaysPlayAgain);
    saved &= writeInt(kPlayTimeSetting, values.playTime);
    saved &= writeInt(kPlaySoundOnStartSetting, values.playSoundOnStart);
    saved &= config.WriteString(kSoundFileSetting.section, kSoundFileSetting.key,
                                values.soundFile.c_str());
    return saved;
}

void CProgramOptions::OnOK() {
    m_saved = SaveSettings();
    if (!m_saved) {
        win::MessageBoxA(m_hWnd, kNotSavedText, "Program options",
                         win::MB_OK | win::MB_ICONWARNING);
        // Runs before the base OnOK, while the controls can still be read.
        ApplyOptions(Values());
    }
    // Set whether or not the file was written.
    g_settingsChanged = true;
    ui::CDialog::OnOK();
}
