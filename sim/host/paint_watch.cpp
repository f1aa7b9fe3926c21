#include "sim/host/paint_watch.h"

#include <map>

namespace {

// Window procedures take no context; the watches are found by their window. Windows are the
// desktop thread's, and so are their watches.
std::map<win::HWND, PaintWatch*>& Watches() {
    static std::map<win::HWND, PaintWatch*> watches;
    return watches;
}

}  // namespace

PaintWatch::PaintWatch(win::HWND window, std::function<void()> painted)
    : m_window(window), m_painted(std::move(painted)) {
    if (!win::IsWindow(window) || Watches().count(window)) return;
    Watches()[window] = this;
    m_original = reinterpret_cast<win::WNDPROC>(win::SetWindowLongPtrA(
        window, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(&Procedure)));
}

PaintWatch::~PaintWatch() {
    if (!m_original) return;
    Watches().erase(m_window);
    if (win::GetWindowLongPtrA(m_window, win::GWLP_WNDPROC) ==
        reinterpret_cast<win::LONG_PTR>(&Procedure)) {
        win::SetWindowLongPtrA(m_window, win::GWLP_WNDPROC,
                               reinterpret_cast<win::LONG_PTR>(m_original));
    }
}

win::LRESULT PaintWatch::Procedure(win::HWND window, win::UINT message, win::WPARAM wParam,
                                   win::LPARAM lParam) {
    const auto found = Watches().find(window);
    if (found == Watches().end()) return win::DefWindowProcA(window, message, wParam, lParam);
    const win::LRESULT result =
        win::CallWindowProcA(found->second->m_original, window, message, wParam, lParam);
    // The paint may have run anything, the watch's end included.
    if (message == win::WM_PAINT) {
        const auto still = Watches().find(window);
        if (still != Watches().end()) still->second->m_painted();
    }
    return result;
}
