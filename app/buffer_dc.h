// A paint DC that draws into an off-screen bitmap of the window's client size and copies it to
// the window in one piece when it goes, so a panel drawn in layers never flickers.
#pragma once

#include <optional>

#include "toolkit/gdi_handles.h"
#include "ui/ui.h"

class CBufferDC : public ui::CPaintDC {
  public:
    explicit CBufferDC(ui::CWnd* window);
    ~CBufferDC() override;
    CBufferDC(const CBufferDC&) = delete;
    CBufferDC& operator=(const CBufferDC&) = delete;

    // Copies the buffer to the window.
    void Flush();

    DECLARE_DYNAMIC(CBufferDC)

  private:
    win::HDC m_paintDC = nullptr;
    win::HDC m_paintAttribDC = nullptr;
    std::optional<MemoryDC> m_memoryDC;
    BitmapHandle m_buffer;
    win::HGDIOBJ m_oldBitmap = nullptr;
    win::RECT m_clientRect{};
};
