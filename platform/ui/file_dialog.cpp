/*
 * Runs the platform's open or save file chooser. The constructor points m_ofn at the object's own
 * path buffer and NUL-separated filter, so the object must outlive any use of m_ofn. DoModal picks
 * the owner when it runs and maps the chooser's result to IDOK or IDCANCEL.
 */
#include "ui/file_dialog.h"

#include <algorithm>
#include <cstring>

#include "ui/app.h"

namespace ui {

CFileDialog::CFileDialog(win::BOOL openFileDialog, win::LPCSTR defaultExtension,
                         win::LPCSTR fileName, win::DWORD flags, win::LPCSTR filter,
                         CWnd* parentWnd)
    : CDialog(0, parentWnd), open_(openFileDialog != win::FALSE) {
    // A longer name is cut to fit, and the last byte of the zero-filled buffer stays NUL.
    if (fileName)
        std::memcpy(fileName_.data(), fileName,
                    std::min(std::strlen(fileName), fileName_.size() - 1));
    if (filter) {
        filter_ = filter;
        // "Text|*.txt||" becomes "Text\0*.txt\0\0", and the NUL appended below adds one more.
        std::replace(filter_.begin(), filter_.end(), '|', '\0');
        // A filter without its closing "||" still ends, as the platform needs, with two NULs.
        filter_ += '\0';
    }
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.lpstrFile = fileName_.data();
    m_ofn.nMaxFile = static_cast<win::DWORD>(fileName_.size());
    m_ofn.lpstrFilter = filter ? filter_.c_str() : nullptr;
    m_ofn.Flags = flags;
    m_ofn.lpstrDefExt = defaultExtension;
}

win::INT_PTR CFileDialog::DoModal() {
    CWnd* main = AfxGetMainWnd();
    // The parent is used first, then the main window, and otherwise the chooser has no owner.
    m_ofn.hwndOwner = m_pParentWnd ? m_pParentWnd->m_hWnd : main ? main->m_hWnd : nullptr;
    const win::BOOL chosen = open_ ? win::GetOpenFileNameA(&m_ofn) : win::GetSaveFileNameA(&m_ofn);
    return chosen ? win::IDOK : win::IDCANCEL;
}

CString CFileDialog::GetPathName() const {
    if (!m_ofn.lpstrFile) return {};
    // strnlen keeps the read inside the buffer even if the chooser left no terminating NUL.
    return CString(m_ofn.lpstrFile, strnlen(m_ofn.lpstrFile, m_ofn.nMaxFile));
}

}  // namespace ui
