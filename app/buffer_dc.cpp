/*
 * Double-buffers painting. The constructor begins the paint, makes a memory DC and a bitmap of the
 * client size, and points this DC's output and attribute handles at the memory DC. From then on,
 * all drawing through this object lands in the bitmap, and Flush and the destructor blit it to the
 * real paint DC. m_paintDC is set only when every step succeeded, and Flush and the destructor
 * check it before touching the buffer.
 */
#include "app/buffer_dc.h"

IMPLEMENT_DYNAMIC(CBufferDC, ui::CPaintDC)

CBufferDC::CBufferDC(ui::CWnd* window) : ui::CPaintDC(window) {
    if (!m_hDC) return;
    window->GetClientRect(&m_clientRect);
    m_memoryDC.emplace(m_hDC);
    m_buffer.reset(win::CreateCompatibleBitmap(m_hDC, m_clientRect.right - m_clientRect.left,
                                               m_clientRect.bottom - m_clientRect.top));
    // On any failure the handles still point at the window's DC, so drawing goes straight to the
    // window, unbuffered.
    if (!*m_memoryDC || !m_buffer) return;
    m_oldBitmap = win::SelectObject(m_memoryDC->get(), m_buffer.get());
    if (!m_oldBitmap) return;
    m_paintDC = m_hDC;
    m_paintAttribDC = m_hAttribDC;
    m_hDC = m_hAttribDC = m_memoryDC->get();
}

CBufferDC::~CBufferDC() {
    if (!m_paintDC) return;
    Flush();
    // The old bitmap is selected back before the buffer is freed. The handles are restored so that
    // the base destructor ends the paint on the window's own DC.
    win::SelectObject(m_memoryDC->get(), m_oldBitmap);
    m_hDC = m_paintDC;
    m_hAttribDC = m_paintAttribDC;
}

void CBufferDC::Flush() {
    if (!m_paintDC) return;
    // The buffer's origin maps to the client rectangle's top-left corner.
    win::BitBlt(m_paintDC, m_clientRect.left, m_clientRect.top,
                m_clientRect.right - m_clientRect.left, m_clientRect.bottom - m_clientRect.top,
                m_memoryDC->get(), 0, 0, win::SRCCOPY);
}
