// Icons and cursors: the program's by resource id from the icon provider, the system's arrow and
// hand cursors drawn here.
#include <cstring>
#include <string_view>
#include <utility>

#include "desktop/controls/control_kit.h"
#include "desktop/rect_math.h"
#include "desktop/state.h"
#include "gdi/dc_access.h"

namespace desktop::detail {

namespace {

// Load accepts only these two square sizes; LoadImageA maps a zero size to kIconSize.
constexpr int kIconSize = 32;
constexpr int kSmallIconSize = 16;
// The ids of the two cursors drawn from the row pictures below, which LoadCursorA serves for a
// null instance.
constexpr int kArrowId = 32512;
constexpr int kHandId = 32649;

// The object behind every HICON and HCURSOR made here, stored as Kind::Other. pixels and opaque
// both hold size * size entries, row by row from the top.
struct Icon : Object {
    int id = 0;
    bool cursor = false;
    int size = 0;
    win::POINT hotspot{};
    std::vector<win::COLORREF> pixels;
    std::vector<unsigned char> opaque;
};

// 'X' black, 'o' white, anything else transparent; rows start at the top-left corner.
struct SystemCursor {
    int id;
    win::POINT hotspot;
    // Pictures may use fewer than 22 rows and rows of any length up to the icon width; missing
    // cells stay transparent.
    std::string_view rows[22];
};

constexpr SystemCursor kSystemCursors[] = {
    {kArrowId,
     {0, 0},
     {"X", "XX", "XoX", "XooX", "XoooX", "XooooX", "XoooooX", "XooooooX", "XoooooooX", "XooooooooX",
      "XoooooXXXXX", "XooXooX", "XoX XooX", "XX  XooX", "X    XooX", "     XooX", "      XooX",
      "      XooX", "       XX"}},
    {kHandId, {5, 0}, {"     XX",           "    XooX",           "    XooX",
                       "    XooX",          "    XooX",           "    XooXXX",
                       "    XooXooXXX",     "    XooXooXooXX",    " XX XooXooXooXoX",
                       "XooXXooooooooXoX",  "XoooXoooooooooooX",  " XooXoooooooooooX",
                       "  XoXoooooooooooX", "  XooooooooooooooX", "   XoooooooooooX",
                       "   XooooooooooooX", "    XoooooooooooX",  "    XooooooooooX",
                       "     XooooooooX",   "     XooooooooX",    "     XXXXXXXXXX"}},
};

// Returns null for an id without a picture. For example, row 2 "XoX" makes cells 64, 65 and 66
// opaque, with 65 white and the others black.
std::unique_ptr<Icon> SystemCursorPicture(int id) {
    for (const SystemCursor& cursor : kSystemCursors) {
        if (cursor.id != id) continue;
        auto icon = std::make_unique<Icon>();
        icon->id = id;
        icon->cursor = true;
        icon->size = kIconSize;
        icon->hotspot = cursor.hotspot;
        icon->pixels.assign(kIconSize * kIconSize, 0);
        icon->opaque.assign(kIconSize * kIconSize, 0);
        for (int y = 0; y < 22; ++y) {
            for (std::size_t x = 0; x < cursor.rows[y].size(); ++x) {
                char c = cursor.rows[y][x];
                if (c != 'X' && c != 'o') continue;
                std::size_t at = static_cast<std::size_t>(y) * kIconSize + x;
                icon->opaque[at] = 1;
                icon->pixels[at] = c == 'o' ? win::RGB(255, 255, 255) : 0;
            }
        }
        return icon;
    }
    return nullptr;
}

std::unique_ptr<Icon> ProvidedPicture(const IconProvider& provider, int id, int size, bool cursor) {
    IconPixels pixels;
    if (!provider || !provider(id, size, pixels)) return nullptr;
    auto count = static_cast<std::size_t>(size) * size;
    // Provider output is refused unless its size and both vectors match exactly; for size 16 that
    // means 256 pixels and 256 opaque entries.
    if (pixels.size != size || pixels.pixels.size() != count || pixels.opaque.size() != count)
        return nullptr;
    auto icon = std::make_unique<Icon>();
    icon->id = id;
    icon->cursor = cursor;
    icon->size = size;
    icon->pixels = std::move(pixels.pixels);
    icon->opaque = std::move(pixels.opaque);
    return icon;
}

// Kind::Other also holds objects that are not icons, and the dynamic_cast turns those into null.
Icon* FindIcon(const State& state, const void* handle) {
    return dynamic_cast<Icon*>(state.handles.Find(handle, Kind::Other));
}

// The picture of a resource: a system cursor for a null instance, else the program's own.
win::HICON Load(const char* name, int size, bool cursor, bool shared, const char* creator) {
    // Only integer resource ids are served; named resources yield null.
    if (!name || !win::IS_INTRESOURCE(name)) return nullptr;
    int id = static_cast<int>(reinterpret_cast<win::ULONG_PTR>(name));
    if (size != kIconSize && size != kSmallIconSize) return nullptr;
    IconProvider provider;
    {
        auto lock = Lock();
        State& state = S();
        // The cache key's last field is false for provider pictures and true for the drawn system
        // cursors, so the two never share an entry.
        auto found = state.sharedIcons.find({id, size, cursor, false});
        // Only shared loads reuse the cached handle; a non-shared load always makes a new object.
        if (shared && found != state.sharedIcons.end()) return found->second;
        provider = state.iconProvider;
    }
    // The provider may draw with GDI itself, so it runs with the desktop released.
    auto icon = ProvidedPicture(provider, id, size, cursor);
    auto lock = Lock();
    State& state = S();
    // The lock is retaken before returning null so the function ends in one place with the state
    // locked.
    if (!icon) return nullptr;
    // Shared pictures are marked stock, so Destroy keeps them and the leak counts ignore them.
    icon->stock = shared;
    auto handle = static_cast<win::HICON>(state.handles.Add(Kind::Other, std::move(icon), creator));
    // A full handle table gives null, and null is never cached.
    if (shared && handle) state.sharedIcons[{id, size, cursor, false}] = handle;
    return handle;
}

win::HCURSOR SystemCursorHandle(int id) {
    auto lock = Lock();
    State& state = S();
    // Each system cursor is drawn once per cache and handed out again on later calls.
    auto key = std::make_tuple(id, kIconSize, true, true);
    if (auto found = state.sharedIcons.find(key); found != state.sharedIcons.end())
        return found->second;
    auto icon = SystemCursorPicture(id);
    if (!icon) return nullptr;
    icon->stock = true;
    auto handle =
        static_cast<win::HCURSOR>(state.handles.Add(Kind::Other, std::move(icon), "system cursor"));
    if (handle) state.sharedIcons[key] = handle;
    return handle;
}

win::BOOL Destroy(win::HICON handle) {
    auto lock = Lock();
    State& state = S();
    Icon* icon = FindIcon(state, handle);
    if (!icon) return win::FALSE;
    // Destroying a shared or system picture is a no-op that still reports success.
    if (!icon->stock) {
        // Forgets the current cursor shape when it is the one being destroyed, so GetCursor does
        // not keep a dead handle.
        if (state.cursorShape == handle) state.cursorShape = nullptr;
        state.handles.Remove(handle);
    }
    return win::TRUE;
}

}  // namespace

int IconSize(win::HICON icon) {
    auto lock = Lock();
    const Icon* picture = FindIcon(S(), icon);
    return picture ? picture->size : 0;
}

// Draws the picture as a silhouette in one colour: opaque non-white pixels take `color`, and white
// and transparent ones leave the target untouched.
void DrawIconShape(win::HDC dc, int x, int y, win::HICON icon, win::COLORREF color) {
    auto lock = Lock();
    State& state = S();
    const Icon* picture = FindIcon(state, icon);
    const Dc* object = FindDc(state, dc);
    if (!picture || !object) return;
    auto target = DrawTargetOf(state, *object);
    if (!target) return;
    constexpr win::COLORREF kWhite = win::RGB(255, 255, 255);
    for (int row = 0; row < picture->size; ++row)
        for (int column = 0; column < picture->size; ++column) {
            std::size_t at = static_cast<std::size_t>(row) * picture->size + column;
            if (picture->opaque[at] && picture->pixels[at] != kWhite)
                target->Put(x + column, y + row, color);
        }
}

}  // namespace desktop::detail

namespace win {

HICON LoadIconA(HINSTANCE instance, LPCSTR name) {
    // There are no system icons here, so a null instance yields null.
    if (!instance) return nullptr;
    return desktop::detail::Load(name, desktop::detail::kIconSize, false, true, __func__);
}

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
    if (!name || !IS_INTRESOURCE(name)) return nullptr;
    // A null instance selects the drawn system cursors by id instead of the provider.
    if (!instance)
        return desktop::detail::SystemCursorHandle(
            static_cast<int>(reinterpret_cast<ULONG_PTR>(name)));
    return desktop::detail::Load(name, desktop::detail::kIconSize, true, true, __func__);
}

HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int width, int height, UINT flags) {
    if (type != IMAGE_ICON && type != IMAGE_CURSOR) return nullptr;
    // A zero width or height means the standard 32-pixel size, and the two must then be equal.
    if (width == 0) width = desktop::detail::kIconSize;
    if (height == 0) height = desktop::detail::kIconSize;
    if (width != height) return nullptr;
    HICON icon;
    // System cursors exist only at 32 pixels; any other request, including an icon with a null
    // instance, goes to the provider.
    if (!instance && type == IMAGE_CURSOR && width == desktop::detail::kIconSize)
        icon = desktop::detail::SystemCursorHandle(
            static_cast<int>(reinterpret_cast<ULONG_PTR>(name)));
    else
        icon = desktop::detail::Load(name, width, type == IMAGE_CURSOR, (flags & LR_SHARED) != 0,
                                     __func__);
    return reinterpret_cast<HANDLE>(icon);
}

HICON CopyIcon(HICON icon) {
    using namespace desktop::detail;
    auto lock = Lock();
    State& state = S();
    const Icon* original = FindIcon(state, icon);
    if (!original) return nullptr;
    auto copy = std::make_unique<Icon>(*original);
    // The copy is never stock, so DestroyIcon frees it and leak counts see it. It keeps the source
    // id, which CurrentCursorId reports.
    copy->stock = false;
    return static_cast<HICON>(state.handles.Add(Kind::Other, std::move(copy), "CopyIcon"));
}

BOOL DestroyIcon(HICON icon) {
    return desktop::detail::Destroy(icon);
}

BOOL DestroyCursor(HCURSOR cursor) {
    return desktop::detail::Destroy(cursor);
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
    using namespace desktop::detail;
    auto lock = Lock();
    State& state = S();
    const Icon* picture = FindIcon(state, icon);
    const Dc* object = FindDc(state, dc);
    if (!picture || !object) return FALSE;
    auto target = DrawTargetOf(state, *object);
    if (!target) return FALSE;
    for (int row = 0; row < picture->size; ++row)
        for (int column = 0; column < picture->size; ++column) {
            std::size_t at = static_cast<std::size_t>(row) * picture->size + column;
            // Opaque pixels are written in their own colours and transparent ones are skipped.
            if (picture->opaque[at]) target->Put(x + column, y + row, picture->pixels[at]);
        }
    return TRUE;
}

HCURSOR SetCursor(HCURSOR cursor) {
    using namespace desktop::detail;
    auto lock = Lock();
    State& state = S();
    // An unknown non-null handle leaves the shape unchanged and returns the current one; null
    // clears the shape.
    if (cursor && !FindIcon(state, cursor)) return state.cursorShape;
    return std::exchange(state.cursorShape, cursor);
}

HCURSOR GetCursor() {
    using namespace desktop::detail;
    auto lock = Lock();
    State& state = S();
    // A stored handle that no longer resolves, for example after a reset, reads as no cursor.
    return FindIcon(state, state.cursorShape) ? state.cursorShape : nullptr;
}

}  // namespace win

namespace desktop {

void SetIconProvider(IconProvider provider) {
    auto lock = detail::Lock();
    detail::S().iconProvider = std::move(provider);
}

int CurrentCursorId() {
    auto lock = detail::Lock();
    const detail::State& state = detail::S();
    const detail::Icon* icon = detail::FindIcon(state, state.cursorShape);
    // Reports 0 both when no cursor is set and when the stored handle is stale.
    return icon ? icon->id : 0;
}

}  // namespace desktop
