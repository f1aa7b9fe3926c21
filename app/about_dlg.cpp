/*
 * Runs the about box. OnPaint draws the site name and the support address over the two link
 * controls in the dialog's own font. It also gives the two notice statics their text, in a small
 * font that is made on the first paint. LinkUnderCursor hit-tests the screen cursor against the
 * two link controls. OnMouseMove and OnLButtonDown use it to show a hand cursor and to open the
 * page that belongs to the area under the cursor.
 */
#include "app/about_dlg.h"

#include "app/web_pages.h"

namespace {

enum Control {
    kRightsWarning = 1000,
    kTrademarkNotice = 999,
    kSiteLink = 1062,
    kContactLink = 1063,
};

constexpr win::COLORREF kLinkColour = 0x00FF0000;

constexpr char kRightsWarningText[] =
    "Warning: this program is protected by copyright law. Unauthorised reproduction or "
    "distribution of it, or of any part of it, will be prosecuted.";
constexpr char kTrademarkNoticeText[] =
    "Dozo, Quorle and the names of other services are registered trademarks of their owners, "
    "used here for identification only. Wenmark Software is not affiliated with them.";

}  // namespace

BEGIN_MESSAGE_MAP(CAboutDlg, ui::CDialog)
ON_WM_PAINT()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg() : ui::CDialog(kAboutDialog, nullptr) {}

void CAboutDlg::OnPaint() {
    ui::CPaintDC dc(this);
    // The dialog's font, as the link areas have it: the DC's default one is too large for them.
    dc.SelectObject(GetDlgItem(kSiteLink)->GetFont());
    dc.SetBkMode(win::TRANSPARENT);
    dc.SetTextColor(kLinkColour);
    for (const auto& [id, text] :
         {std::pair{kSiteLink, kMakerSiteName}, std::pair{kContactLink, kMakerSupportAddress}}) {
        win::RECT area;
        // GetWindowRect gives screen coordinates, and ScreenToClient turns them into the dialog's
        // client coordinates, so the text lands over the control it belongs to.
        GetDlgItem(id)->GetWindowRect(&area);
        ScreenToClient(&area);
        // A length of -1 draws up to the terminator, and DT_CENTER centres the text across the
        // control's width.
        dc.DrawText(text, -1, &area, win::DT_CENTER);
    }
    // The font is made once and kept in the member, so it stays alive for as long as the statics
    // draw with it.
    if (!m_noticeFont) {
        m_noticeFont = std::make_unique<ui::CFont>();
        // Height 11, average width 5 and weight 200, a light face; every other attribute is left
        // at its default.
        m_noticeFont->CreateFont(11, 5, 0, 0, 200, 0, 0, 0, win::DEFAULT_CHARSET, 0, 0, 0, 0,
                                 nullptr);
    }
    for (const auto& [id, text] : {std::pair{kRightsWarning, kRightsWarningText},
                                   std::pair{kTrademarkNotice, kTrademarkNoticeText}}) {
        ui::CWnd* notice = GetDlgItem(id);
        // True makes each static redraw at once in the new font.
        notice->SetFont(m_noticeFont.get(), true);
        notice->SetWindowText(text);
    }
}

const char* CAboutDlg::LinkUnderCursor() const {
    win::POINT cursor;
    // The cursor is in screen coordinates, like the window rectangles below, so no conversion is
    // needed.
    win::GetCursorPos(&cursor);
    for (const auto& [id, address] :
         {std::pair{kSiteLink, kMakerSite}, std::pair{kContactLink, kMakerSupportPage}}) {
        win::RECT area;
        GetDlgItem(id)->GetWindowRect(&area);
        // Right and bottom edges are exclusive, so a pixel on a shared border belongs to only one
        // area.
        if (cursor.x >= area.left && cursor.x < area.right && cursor.y >= area.top &&
            cursor.y < area.bottom)
            return address;
    }
    // Null when the cursor is over neither link area; both callers then do nothing of their own.
    return nullptr;
}

void CAboutDlg::OnMouseMove(win::UINT flags, ui::CPoint point) {
    // The hand is set only over a link; elsewhere the cursor is left as the window's class sets
    // it.
    if (LinkUnderCursor()) win::SetCursor(win::LoadCursorA(nullptr, win::IDC_HAND));
    ui::CDialog::OnMouseMove(flags, point);
}

void CAboutDlg::OnLButtonDown(win::UINT flags, ui::CPoint point) {
    // The contact area shows the e-mail address but opens the support page.
    if (const char* address = LinkUnderCursor()) OpenWebPage(address, "");
    ui::CDialog::OnLButtonDown(flags, point);
}
