// The framework's file chooser: the platform's open or save chooser over a path buffer of the
// classic size, run on the platform's one nested loop with its owner disabled. The filter is the
// framework's "Text|*.txt|All|*.*||" form. Not supported: several files, hooks, templates.
#pragma once

#include <array>

#include "ui/dialog.h"
#include "win/shell.h"

namespace ui {

class CFileDialog : public CDialog {
  public:
    explicit CFileDialog(win::BOOL openFileDialog, win::LPCSTR defaultExtension = nullptr,
                         win::LPCSTR fileName = nullptr,
                         win::DWORD flags = win::OFN_HIDEREADONLY | win::OFN_OVERWRITEPROMPT,
                         win::LPCSTR filter = nullptr, CWnd* parentWnd = nullptr);

    // IDOK with the chosen path in the buffer; IDCANCEL when the person cancelled or the path
    // does not fit the buffer, which then holds what it held before.
    win::INT_PTR DoModal() override;
    CString GetPathName() const;

    win::OPENFILENAMEA m_ofn;

  private:
    bool open_;
    std::array<char, win::MAX_PATH> fileName_{};
    std::string filter_;  // NUL-separated, as the platform reads it
};

}  // namespace ui
