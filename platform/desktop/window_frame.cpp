/*
 * Lays out and paints the non-client part of a window's surface: the border, the caption bar with
 * its title, and the menu bar wrapped into rows. InsetsFor sizes the frame from the style alone,
 * counting one menu row. InsetsOf and ClientInWindow replace the top with the bottom of the
 * laid-out bar, so a wrapped bar pushes the client area down. LayOutMenuBar is recomputed on each
 * call from the window's menu and the menu font. RebuildSurface resizes the bitmap, keeps the old
 * pixels at the top-left, and then repaints the frame through PaintFrame.
 */
#include "desktop/window_frame.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/menu.h"
#include "desktop/metrics.h"
#include "desktop/rect_math.h"
#include "gdi/text_render.h"

namespace desktop::detail {

namespace {

constexpr win::COLORREF kFrameColor = win::RGB(172, 172, 172);
constexpr win::COLORREF kFrameEdgeColor = win::RGB(96, 96, 96);
constexpr win::COLORREF kCaptionColor = win::RGB(0, 84, 153);
constexpr win::COLORREF kMenuBarColor = win::RGB(240, 240, 240);
// The caption's title is in a 9-point face without a free twin, the generic sans.
constexpr std::string_view kTitleFace = "Segoe UI";
constexpr int kTitlePoints = 9;
// Menus are in the dialogs' font, 8 points; the bar's titles are padded by this much on either
// side (at 96 dots per inch).
constexpr std::string_view kMenuBarFace = "MS Sans Serif";
constexpr int kMenuBarPoints = 8;
// Scaled by ForScreen before use.
constexpr int kMenuTitlePadding = 7;
constexpr win::COLORREF kGrayTitleColor = win::RGB(128, 128, 128);
constexpr win::COLORREF kOpenTitleColor = win::RGB(204, 232, 255);

void Fill(Bitmap& surface, const win::RECT& area, win::COLORREF color) {
    // The area is clipped to the surface first, so a rectangle that reaches past an edge fills
    // only the part inside it.
    win::RECT r = Intersect(area, {0, 0, surface.width, surface.height});
    const std::vector<win::COLORREF> run(static_cast<std::size_t>(Width(r)), color);
    for (int y = r.top; y < r.bottom; ++y)
        surface.SetRun(r.left, y, Width(r), run.data());
}

// The title in white on the caption bar, cut where the bar ends.
void PaintTitle(Window& window, const win::RECT& caption) {
    win::LOGFONTA captionFont;
    captionFont.lfHeight = FontHeightOfPoints(kTitlePoints);
    std::copy(kTitleFace.begin(), kTitleFace.end(), captionFont.lfFaceName);
    const SizedFont* font = SizedFontFor(captionFont);
    // Without a font or a title, the caption bar stays plain.
    if (!font || window.title.empty()) return;
    DrawTarget target{&window.surface, 0, 0, {0, 0, window.surface.width, window.surface.height}};
    // The title is centred vertically; for example, a 23-pixel caption with a 15-pixel font starts
    // it 4 pixels down. It is clipped 6 pixels in from the left and 4 in from the right.
    int top = caption.top + (Height(caption) - font->Height()) / 2;
    RenderLine(target, *font, window.title, caption.left + 6, top,
               {caption.left + 6, caption.top, caption.right - 4, caption.bottom},
               win::RGB(255, 255, 255));
}

const SizedFont* MenuBarFont() {
    return SizedFontFor(MenuFont());
}

// The titles of the bar's entries, each centred in its row, cut where the bar ends.
void PaintMenuTitles(Window& window, const win::RECT& bar) {
    const Menu* menu = FindMenu(S(), window.menu);
    const SizedFont* font = MenuBarFont();
    if (!menu || !font) return;
    DrawTarget target{&window.surface, 0, 0, {0, 0, window.surface.width, window.surface.height}};
    for (const MenuBarTitle& title : MenuBarTitles(window)) {
        const MenuEntry& entry = menu->entries[title.entry];
        // The entry whose popup is open is filled with the highlight, clipped to the bar.
        if (static_cast<int>(title.entry) == window.openMenuTitle)
            Fill(window.surface, Intersect(title.rect, bar), kOpenTitleColor);
        // The text is stripped the same way LayOutMenuBar strips it when measuring, so the drawn
        // width matches the laid-out width.
        std::string text = WithoutPrefixes(entry.text);
        const int top = title.rect.top + (Height(title.rect) - font->Height()) / 2;
        RenderLine(target, *font, text, title.rect.left + ForScreen(kMenuTitlePadding), top, bar,
                   (entry.state & win::MF_GRAYED) ? kGrayTitleColor : win::RGB(0, 0, 0));
    }
}

struct MenuBarLayout {
    win::RECT bar{};  // every row
    std::vector<MenuBarTitle> titles;
};

// The titles left to right in rows of the bar's width: a title that would pass the bar's right
// end starts a new row below, as the platform wraps the bar of a window too narrow for its menu.
MenuBarLayout LayOutMenuBar(const Window& window) {
    MenuBarLayout layout;
    // Without a menu, or for a child window, the layout is an empty bar with no titles.
    if (!window.menu || window.Child()) return layout;
    const FrameInsets insets = InsetsFor(window.style, true);
    const int rowHeight = MenuBarHeight();
    const int left = insets.left;
    const int right = Width(window.rect) - insets.right;
    // The first row lies just above insets.top, which InsetsFor already raised by one menu row.
    win::RECT row{left, insets.top - rowHeight, right, insets.top};
    const Menu* menu = FindMenu(S(), window.menu);
    const SizedFont* font = MenuBarFont();
    int x = left;
    for (std::size_t i = 0; menu && font && i < menu->entries.size(); ++i) {
        // Separators take no room on the bar.
        if (menu->entries[i].separator) continue;
        std::string text = WithoutPrefixes(menu->entries[i].text);
        int width = font->TextWidth(text.data(), text.size()) + 2 * ForScreen(kMenuTitlePadding);
        // The x > left test keeps a title wider than the whole bar alone on its own row. With 200
        // pixels of room and three titles of 80, the third starts at 160, would end at 240, and so
        // moves to a new row.
        if (x > left && x + width > right) {
            x = left;
            row = Offset(row, 0, rowHeight);
        }
        layout.titles.push_back({i, {x, row.top, x + width, row.bottom}});
        x += width;
    }
    // The bar runs from the first row's top to the last row's bottom.
    layout.bar = {left, insets.top - rowHeight, right, row.bottom};
    return layout;
}

// The frame with every row of the window's menu bar.
FrameInsets InsetsOf(const Window& window) {
    FrameInsets insets = InsetsFor(window.style, window.menu != nullptr);
    // With one row this equals InsetsFor; each further row adds one more MenuBarHeight.
    if (window.menu && !window.Child()) insets.top = LayOutMenuBar(window).bar.bottom;
    return insets;
}

}  // namespace

FrameInsets InsetsFor(win::DWORD style, bool menuBar) {
    FrameInsets insets;
    int border = 0;
    // A thick frame takes precedence over a dialog frame, which takes precedence over a thin
    // border.
    if (style & win::WS_THICKFRAME)
        border = win::kBorderWidth;
    else if (style & win::WS_DLGFRAME)
        border = win::kDialogFrameWidth;
    else if (style & win::WS_BORDER)
        border = win::kThinBorderWidth;
    insets.left = insets.top = insets.right = insets.bottom = border;
    // WS_CAPTION spans two style bits, and both must be set.
    if ((style & win::WS_CAPTION) == win::WS_CAPTION) insets.top += CaptionHeight();
    // Only one row is reserved here; the extra rows of a wrapped bar come from InsetsOf.
    if (menuBar && !(style & win::WS_CHILD)) insets.top += MenuBarHeight();
    return insets;
}

win::LOGFONTA MenuFont() {
    win::LOGFONTA menuFont;
    menuFont.lfHeight = FontHeightOfPoints(kMenuBarPoints);
    std::copy(kMenuBarFace.begin(), kMenuBarFace.end(), menuFont.lfFaceName);
    return menuFont;
}

win::RECT MenuBarInWindow(const Window& window) {
    return LayOutMenuBar(window).bar;
}

std::vector<MenuBarTitle> MenuBarTitles(const Window& window) {
    return LayOutMenuBar(window).titles;
}

win::RECT ClientInWindow(const Window& window) {
    FrameInsets insets = InsetsOf(window);
    int width = Width(window.rect);
    int height = Height(window.rect);
    // The max keeps the rectangle from inverting when the window is smaller than its frame; the
    // client area then shrinks to nothing at the inset corner.
    win::RECT client{insets.left, insets.top, std::max(insets.left, width - insets.right),
                     std::max(insets.top, height - insets.bottom)};
    return client;
}

void RebuildSurface(Window& window, win::COLORREF fill) {
    int width = std::max(1, Width(window.rect));
    int height = std::max(1, Height(window.rect));
    // At the same size, only the frame is repainted, and the client pixels stay as they are.
    if (window.surface.width == width && window.surface.height == height) {
        PaintFrame(window);
        return;
    }
    auto fresh = NewDeviceBitmap(width, height, 32);
    // If the new bitmap cannot be made, the old surface is kept as it is.
    if (!fresh) return;
    Fill(*fresh, {0, 0, width, height}, fill);
    int keepWidth = std::min(width, window.surface.width);
    std::vector<win::COLORREF> run(static_cast<std::size_t>(std::max(0, keepWidth)));
    // The rows of the old surface that overlap the new one are copied row by row into its top-left
    // corner.
    for (int y = 0; y < std::min(height, window.surface.height) && keepWidth > 0; ++y) {
        window.surface.GetRun(0, y, keepWidth, run.data());
        fresh->SetRun(0, y, keepWidth, run.data());
    }
    window.surface = std::move(*fresh);
    PaintFrame(window);
}

void PaintFrame(Window& window) {
    FrameInsets insets = InsetsOf(window);
    Bitmap& surface = window.surface;
    int w = surface.width;
    int h = surface.height;
    // The border and its dark one-pixel edge are drawn only when there is a border. The top fill
    // covers the caption and menu area too, before those are painted over it.
    if (insets.left > 0) {
        Fill(surface, {0, 0, w, insets.top}, kFrameColor);
        Fill(surface, {0, h - insets.bottom, w, h}, kFrameColor);
        Fill(surface, {0, 0, insets.left, h}, kFrameColor);
        Fill(surface, {w - insets.right, 0, w, h}, kFrameColor);
        Fill(surface, {0, 0, w, 1}, kFrameEdgeColor);
        Fill(surface, {0, h - 1, w, h}, kFrameEdgeColor);
        Fill(surface, {0, 0, 1, h}, kFrameEdgeColor);
        Fill(surface, {w - 1, 0, w, h}, kFrameEdgeColor);
    }
    if ((window.style & win::WS_CAPTION) == win::WS_CAPTION) {
        int border = insets.left;
        // The caption sits inside the border, directly at its top.
        win::RECT caption{border, border, w - border, border + CaptionHeight()};
        Fill(surface, caption, kCaptionColor);
        PaintTitle(window, caption);
    }
    // The menu bar is painted after the caption, so it lies below it.
    if (window.menu && !window.Child()) {
        win::RECT bar = MenuBarInWindow(window);
        Fill(surface, bar, kMenuBarColor);
        PaintMenuTitles(window, bar);
    }
}

}  // namespace desktop::detail
