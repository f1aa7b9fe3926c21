/*
 * Builds dialogs from templates and runs them. CreateFromTemplate makes a hidden popup window of
 * the dialog class and creates each template control from the kinds table. It then sends
 * WM_INITDIALOG, whose default handler pushes the members into the controls. DoModal wraps this
 * with owner disabling and a modal loop that runs until EndDialog sets ended_ or the window is
 * gone. Keys, closing and default-button queries arrive through DefWindowProc: Escape and close
 * act as IDCANCEL, Return as the default button, and Tab moves among the tab stops.
 */
#include "ui/dialog.h"

#include <algorithm>
#include <vector>

#include "desktop/modal_loop.h"
#include "ui/app.h"

namespace ui {

namespace {

constexpr const char* kDialogClass = "#32770";

struct KindLook {
    ControlKind kind;
    const char* className;
    win::DWORD style;
};

// Each kind's window class and base style; MakeControl ORs the template's own style bits on top.
constexpr KindLook kKinds[] = {
    {ControlKind::PushButton, "Button", win::BS_PUSHBUTTON | win::WS_TABSTOP},
    {ControlKind::DefPushButton, "Button", win::BS_DEFPUSHBUTTON | win::WS_TABSTOP},
    {ControlKind::AutoCheckBox, "Button", win::BS_AUTOCHECKBOX | win::WS_TABSTOP},
    {ControlKind::GroupBox, "Button", win::BS_GROUPBOX},
    {ControlKind::Text, "Static", win::SS_LEFT},
    {ControlKind::Icon, "Static", win::SS_ICON},
    {ControlKind::Edit, "Edit", win::ES_LEFT | win::WS_TABSTOP},
    {ControlKind::DropDownList, "ComboBox", win::CBS_DROPDOWNLIST | win::WS_TABSTOP},
    {ControlKind::Trackbar, "msctls_trackbar32", win::WS_TABSTOP},
};

const KindLook& LookOf(ControlKind kind) {
    for (const KindLook& look : kKinds)
        if (look.kind == kind) return look;
    // An unknown kind falls back to the first entry, a push button.
    return kKinds[0];
}

void RegisterDialogClass() {
    win::WNDCLASSA windowClass;
    windowClass.lpfnWndProc = &CWnd::RoutedWindowProc;
    windowClass.hCursor = win::LoadCursorA(nullptr, win::IDC_ARROW);
    windowClass.lpszClassName = kDialogClass;
    win::RegisterClassA(&windowClass);  // once per desktop; later calls fail harmlessly
}

// An icon static shows the icon at its full size, a button at the small size.
win::HICON ProgramIcon(int id, int size) {
    // LR_SHARED gives the shared copy of the icon, which callers must not destroy.
    return reinterpret_cast<win::HICON>(win::LoadImageA(
        win::GetModuleHandleA(nullptr), win::MAKEINTRESOURCEA(static_cast<win::WORD>(id)),
        win::IMAGE_ICON, size, size, win::LR_SHARED));
}

win::HWND MakeControl(win::HWND dialog, const ControlTemplate& control, const DialogUnits& units,
                      win::HFONT font) {
    const KindLook& look = LookOf(control.kind);
    win::DWORD style = look.style | control.style | win::WS_CHILD;
    if (!control.hidden) style |= win::WS_VISIBLE;
    int width = units.ToPixelsX(control.width);
    int height = units.ToPixelsY(control.height);
    // An icon static with no size in the template takes the system icon width for both sides.
    if (control.kind == ControlKind::Icon && (width == 0 || height == 0))
        width = height = win::GetSystemMetrics(win::SM_CXICON);
    win::HWND window = win::CreateWindowExA(
        0, look.className, control.text.c_str(), style, units.ToPixelsX(control.x),
        units.ToPixelsY(control.y), width, height, dialog,
        reinterpret_cast<win::HMENU>(static_cast<win::LONG_PTR>(control.id)), nullptr, nullptr);
    if (!window) return nullptr;
    win::SendMessageA(window, win::WM_SETFONT, reinterpret_cast<win::WPARAM>(font), win::FALSE);
    for (const std::string& item : control.items)
        win::SendMessageA(window, win::CB_ADDSTRING, 0,
                          reinterpret_cast<win::LPARAM>(item.c_str()));
    // On an Icon static the icon goes by STM_SETICON at full icon size; on any other kind it is
    // sent as a button image at the small icon size.
    if (control.icon && control.kind == ControlKind::Icon)
        win::SendMessageA(window, win::STM_SETICON,
                          reinterpret_cast<win::WPARAM>(
                              ProgramIcon(control.icon, win::GetSystemMetrics(win::SM_CXICON))),
                          0);
    else if (control.icon)
        win::SendMessageA(window, win::BM_SETIMAGE, win::IMAGE_ICON,
                          reinterpret_cast<win::LPARAM>(
                              ProgramIcon(control.icon, win::GetSystemMetrics(win::SM_CXSMICON))));
    return window;
}

// The dialog's children in creation order that take the focus by Tab.
std::vector<win::HWND> TabStops(win::HWND dialog) {
    std::vector<win::HWND> stops;
    for (win::HWND child = win::GetWindow(dialog, win::GW_CHILD); child;
         child = win::GetWindow(child, win::GW_HWNDNEXT)) {
        auto style = static_cast<win::DWORD>(win::GetWindowLongA(child, win::GWL_STYLE));
        // The control's own style: before the dialog shows, no child counts as visible.
        if ((style & win::WS_TABSTOP) && (style & win::WS_VISIBLE) && !(style & win::WS_DISABLED))
            stops.push_back(child);
    }
    return stops;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_MESSAGE(win::WM_INITDIALOG, &CDialog::HandleInitDialog)
ON_COMMAND(win::IDOK, &CDialog::OnOK)
ON_COMMAND(win::IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(win::UINT templateId, CWnd* parent)
    : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() {
    if (m_hWnd) DestroyWindow();
}

bool CDialog::CreateFromTemplate(win::HWND owner) {
    const DialogTemplate* source = FindDialogTemplate(static_cast<int>(m_nIDTemplate));
    // A missing template, or a window that already exists, fails before anything is created.
    if (!source || m_hWnd) return false;
    RegisterDialogClass();
    // WS_VISIBLE is removed so the dialog stays hidden while its controls are built; DoModal and
    // Create show it afterwards.
    win::DWORD style = (source->style | win::WS_POPUP) & ~win::WS_VISIBLE;
    const DialogUnits units = DialogUnitsOf(*source);
    // The template gives the client size; AdjustWindowRectEx grows it to the outer size for this
    // style and menu.
    win::RECT outer{0, 0, units.ToPixelsX(source->width), units.ToPixelsY(source->height)};
    // A menu bar comes on top of the template's client area.
    win::HMENU menu =
        source->menu ? win::LoadMenuA(win::GetModuleHandleA(nullptr),
                                      win::MAKEINTRESOURCEA(static_cast<win::WORD>(source->menu)))
                     : nullptr;
    win::AdjustWindowRectEx(&outer, style, menu ? win::TRUE : win::FALSE, 0);
    int width = outer.right - outer.left;
    int height = outer.bottom - outer.top;
    // Centred over the owner, or over the screen.
    win::RECT over{0, 0, win::GetSystemMetrics(win::SM_CXSCREEN),
                   win::GetSystemMetrics(win::SM_CYSCREEN)};
    if (owner) win::GetWindowRect(owner, &over);
    // For example, a window 300 pixels wide centred on a 1920-pixel screen gets x = (0 + 1920 -
    // 300) / 2 = 810.
    int x = (over.left + over.right - width) / 2;
    int y = (over.top + over.bottom - height) / 2;
    if (!CreateBound(0, kDialogClass, source->caption.c_str(), style, x, y, width, height, owner)) {
        // No window owns the loaded menu yet, so it is destroyed here when creation fails.
        if (menu) win::DestroyMenu(menu);
        return false;
    }
    // The bar goes with the window.
    if (menu) win::SetMenu(m_hWnd, menu);
    if (!source->fontName.empty())
        font_.CreateFont(TemplateFontHeight(*source), 0, 0, 0, win::FW_NORMAL, 0, 0, 0,
                         win::DEFAULT_CHARSET, 0, 0, win::DEFAULT_QUALITY, 0,
                         source->fontName.c_str());
    // When font_ holds no font object, the stock GUI font is used.
    auto font = font_.m_hObject
                    ? static_cast<win::HFONT>(font_.m_hObject)
                    : static_cast<win::HFONT>(win::GetStockObject(win::DEFAULT_GUI_FONT));
    // Only the first DefPushButton becomes the default id; 0 means there is none.
    defaultId_ = 0;
    std::vector<win::HWND> groupBoxes;
    for (const ControlTemplate& control : source->controls) {
        win::HWND made = MakeControl(m_hWnd, control, units, font);
        if (made && control.kind == ControlKind::GroupBox) groupBoxes.push_back(made);
        if (control.kind == ControlKind::DefPushButton && !defaultId_) defaultId_ = control.id;
    }
    // A group box lies under the controls it frames.
    for (win::HWND box : groupBoxes)
        win::SetWindowPos(box, win::HWND_BOTTOM, 0, 0, 0, 0,
                          win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
    std::vector<win::HWND> stops = TabStops(m_hWnd);
    win::HWND first = stops.empty() ? nullptr : stops.front();
    // WM_INITDIALOG receives the first tab stop in wParam. A nonzero answer puts the focus there,
    // or on the dialog when there is no stop. The handler may have destroyed the window, hence the
    // m_hWnd check.
    if (SendMessage(win::WM_INITDIALOG, reinterpret_cast<win::WPARAM>(first), 0) && m_hWnd)
        win::SetFocus(first ? first : m_hWnd);
    return m_hWnd != nullptr;
}

win::INT_PTR CDialog::DoModal() {
    win::HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    CWnd* main = AfxGetMainWnd();
    // Without a parent the main window owns the dialog, unless the dialog is the main window
    // itself.
    if (!owner && main && main != this) owner = main->m_hWnd;
    if (owner) owner = win::GetAncestor(owner, win::GA_ROOT);
    ended_ = false;
    // -1 is returned when creation fails, or when the window is gone before EndDialog ran.
    m_nModalResult = -1;
    if (!CreateFromTemplate(owner)) return -1;
    // True only when this call disables the owner, so an owner that was already disabled stays
    // disabled afterwards.
    bool ownerDisabled = owner && win::IsWindowEnabled(owner);
    if (ownerDisabled) win::EnableWindow(owner, win::FALSE);
    // OnInitDialog may already have ended or destroyed the dialog, and then it is never shown.
    if (!ended_ && m_hWnd) {
        ShowWindow(win::SW_SHOW);
        desktop::RunModalLoop([this] { return ended_ || !m_hWnd; });
    }
    if (ownerDisabled && win::IsWindow(owner)) {
        // The owner is enabled again before the dialog is destroyed, and it takes the foreground
        // back if the dialog held it.
        win::EnableWindow(owner, win::TRUE);
        if (win::GetForegroundWindow() == m_hWnd) win::SetForegroundWindow(owner);
    }
    if (m_hWnd) DestroyWindow();
    // The template font lasts only as long as this modal run.
    font_.DeleteObject();
    return m_nModalResult;
}

bool CDialog::Create(win::UINT templateId, CWnd* parent) {
    m_nIDTemplate = templateId;
    m_pParentWnd = parent;
    ended_ = false;
    // The same build for a modeless dialog, owned by the parent's top-level window and shown at
    // once; with no modal loop, the call returns right away.
    if (!CreateFromTemplate(parent ? win::GetAncestor(parent->m_hWnd, win::GA_ROOT) : nullptr))
        return false;
    ShowWindow(win::SW_SHOW);
    return true;
}

void CDialog::EndDialog(int result) {
    // Only records the result. DoModal's loop notices ended_ and then tears the window down; for a
    // dialog made by Create, nothing here destroys it.
    m_nModalResult = result;
    ended_ = true;
}

win::LRESULT CDialog::HandleInitDialog(win::WPARAM, win::LPARAM) {
    return OnInitDialog();
}

win::BOOL CDialog::OnInitDialog() {
    UpdateData(false);
    return win::TRUE;
}

void CDialog::OnOK() {
    // A failed exchange keeps the dialog open.
    if (!UpdateData(true)) return;
    EndDialog(win::IDOK);
}

void CDialog::OnCancel() {
    EndDialog(win::IDCANCEL);
}

bool CDialog::OnCmdMsg(win::UINT id, int code) {
    // A command that the dialog's own maps don't handle goes on to the application object, whose
    // map handles exit and help.
    if (CWnd::OnCmdMsg(id, code)) return true;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(id, code);
}

void CDialog::HandleKey(win::WPARAM key) {
    switch (key) {
        case win::VK_ESCAPE:
            // Escape takes the same WM_COMMAND path as a click on Cancel, so an OnCancel override
            // sees it.
            SendMessage(win::WM_COMMAND, win::MAKEWPARAM(win::IDCANCEL, win::BN_CLICKED),
                        reinterpret_cast<win::LPARAM>(win::GetDlgItem(m_hWnd, win::IDCANCEL)));
            break;
        case win::VK_RETURN: {
            // Return clicks the default button, or IDOK when no default is set. It does nothing
            // when that button exists and is disabled; when the button is missing, the command is
            // still sent.
            int id = defaultId_ ? defaultId_ : win::IDOK;
            win::HWND button = win::GetDlgItem(m_hWnd, id);
            if (button && !win::IsWindowEnabled(button)) break;
            SendMessage(win::WM_COMMAND, win::MAKEWPARAM(id, win::BN_CLICKED),
                        reinterpret_cast<win::LPARAM>(button));
            break;
        }
        case win::VK_TAB:
            // GetKeyState sets the high bit, which makes the value negative, while Shift is down.
            MoveFocus(win::GetKeyState(win::VK_SHIFT) < 0);
            break;
        default:
            break;
    }
}

void CDialog::MoveFocus(bool backwards) {
    std::vector<win::HWND> stops = TabStops(m_hWnd);
    if (stops.empty()) return;
    auto at = std::find(stops.begin(), stops.end(), win::GetFocus());
    // When the focus is outside the tab stops, the first stop gets it. For example, with 3 stops,
    // going backwards from index 0 gives (0 + 3 - 1) % 3 = 2, wrapping round to the last stop.
    std::size_t index = at == stops.end() ? 0 : static_cast<std::size_t>(at - stops.begin());
    std::size_t next =
        at == stops.end() ? 0 : (backwards ? index + stops.size() - 1 : index + 1) % stops.size();
    win::SetFocus(stops[next]);
}

win::LRESULT CDialog::DefWindowProc(win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
    switch (message) {
        case win::WM_CLOSE:
            // Closing the window acts as Cancel.
            SendMessage(win::WM_COMMAND, win::MAKEWPARAM(win::IDCANCEL, win::BN_CLICKED),
                        reinterpret_cast<win::LPARAM>(win::GetDlgItem(m_hWnd, win::IDCANCEL)));
            return 0;
        case win::WM_KEYDOWN:
            HandleKey(wParam);
            return 0;
        case win::WM_ERASEBKGND: {
            win::RECT client;
            GetClientRect(&client);
            // Fills the client area in the button-face colour through the reused wrapper for the
            // erase DC; TRUE reports the background erased.
            CDC::FromHandle(reinterpret_cast<win::HDC>(wParam))
                ->FillSolidRect(&client, win::GetSysColor(win::COLOR_BTNFACE));
            return win::TRUE;
        }
        case DM_GETDEFID:
            // The default id goes in the low word and DC_HASDEFID in the high word; the answer is
            // 0 when no default is set.
            return defaultId_ ? static_cast<win::LRESULT>(win::MAKELPARAM(defaultId_, DC_HASDEFID))
                              : 0;
        case DM_SETDEFID:
            // Any id is accepted, whether or not a control has it.
            defaultId_ = static_cast<int>(wParam);
            return win::TRUE;
        default:
            return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

}  // namespace ui
