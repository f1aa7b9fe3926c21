// The desktop host: builds a simulated desktop, opens a window with something drawn in it and
// writes a PNG screenshot of the screen into the folder given as the first argument.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "desktop/desktop.h"
#include "sim/png_writer.h"
#include "win/win.h"

namespace {

constexpr const char* kClassName = "QuorleDesktopHost";

win::LRESULT HostWindowProc(win::HWND window, win::UINT message, win::WPARAM wParam,
                            win::LPARAM lParam) {
    if (message != win::WM_PAINT) return win::DefWindowProcA(window, message, wParam, lParam);
    win::PAINTSTRUCT paint;
    win::HDC dc = win::BeginPaint(window, &paint);
    win::RECT client;
    win::GetClientRect(window, &client);
    win::HBRUSH background = win::CreateSolidBrush(win::RGB(250, 246, 232));
    win::FillRect(dc, &client, background);
    win::DeleteObject(background);
    win::HBRUSH tile = win::CreateSolidBrush(win::RGB(224, 120, 40));
    for (int i = 0; i < 5; ++i) {
        win::RECT square{40 + i * 90, 60, 110 + i * 90, 130};
        win::FillRect(dc, &square, tile);
    }
    win::DeleteObject(tile);
    win::HPEN pen = win::CreatePen(win::PS_SOLID, 1, win::RGB(30, 60, 140));
    win::HGDIOBJ oldPen = win::SelectObject(dc, pen);
    win::POINT zigzag[] = {{40, 200}, {130, 160}, {220, 240}, {310, 160}, {400, 240}, {490, 200}};
    win::Polyline(dc, zigzag, 6);
    win::SelectObject(dc, oldPen);
    win::DeleteObject(pen);
    win::EndPaint(window, &paint);
    return 0;
}

void PaintPending() {
    win::MSG message;
    while (win::PeekMessageA(&message, nullptr, 0, 0, win::PM_REMOVE)) {
        win::TranslateMessage(&message);
        win::DispatchMessageA(&message);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : "out";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "cannot create %s: %s\n", folder.string().c_str(),
                     error.message().c_str());
        return 1;
    }

    desktop::Reset();
    win::WNDCLASSA windowClass;
    windowClass.lpfnWndProc = &HostWindowProc;
    windowClass.lpszClassName = kClassName;
    win::RegisterClassA(&windowClass);
    win::HWND window = win::CreateWindowExA(0, kClassName, "Quorle desktop",
                                            win::WS_OVERLAPPEDWINDOW | win::WS_VISIBLE, 200, 150,
                                            560, 320, nullptr, nullptr, nullptr, nullptr);
    if (!window) {
        std::fprintf(stderr, "cannot open the desktop window\n");
        return 1;
    }
    PaintPending();

    const desktop::Settings& settings = desktop::Current();
    const std::filesystem::path file = folder / "desktop.png";
    if (!sim::WritePng(file.string(), settings.width, settings.height, desktop::ScreenPixels())) {
        std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
        return 1;
    }
    std::printf("%s\n", std::filesystem::absolute(file).string().c_str());
    win::DestroyWindow(window);
    return 0;
}
