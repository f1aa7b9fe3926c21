// Small owners for device contexts and GDI objects, so that every way out releases them.
#pragma once

#include <utility>

#include "win/win.h"

// A device context from GetDC or GetWindowDC, given back with ReleaseDC.
class ReleasedDC {
  public:
    ReleasedDC(win::HWND window, win::HDC dc) : window_(window), dc_(dc) {}
    ~ReleasedDC() {
        if (dc_) win::ReleaseDC(window_, dc_);
    }
    ReleasedDC(const ReleasedDC&) = delete;
    ReleasedDC& operator=(const ReleasedDC&) = delete;

    static ReleasedDC Screen() { return ReleasedDC(nullptr, win::GetDC(nullptr)); }
    static ReleasedDC OfWindow(win::HWND window) {
        return ReleasedDC(window, win::GetWindowDC(window));
    }

    win::HDC get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

  private:
    win::HWND window_;
    win::HDC dc_;
};

// A memory device context from CreateCompatibleDC, removed with DeleteDC.
class MemoryDC {
  public:
    explicit MemoryDC(win::HDC compatibleWith) : dc_(win::CreateCompatibleDC(compatibleWith)) {}
    ~MemoryDC() {
        if (dc_) win::DeleteDC(dc_);
    }
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;

    win::HDC get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

  private:
    win::HDC dc_;
};

// Sole owner of a GDI object (bitmap, pen, brush, ...), deleted with DeleteObject.
template <typename Handle>
class GdiObject {
  public:
    GdiObject() = default;
    explicit GdiObject(Handle handle) : handle_(handle) {}
    ~GdiObject() { reset(); }
    GdiObject(GdiObject&& other) noexcept : handle_(other.release()) {}
    GdiObject& operator=(GdiObject&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }
    Handle release() { return std::exchange(handle_, nullptr); }
    void reset(Handle handle = nullptr) {
        if (handle_) win::DeleteObject(handle_);
        handle_ = handle;
    }

  private:
    Handle handle_ = nullptr;
};

using BitmapHandle = GdiObject<win::HBITMAP>;

// Selects an object into a device context and puts the previous one back.
class ObjectSelection {
  public:
    ObjectSelection(win::HDC dc, win::HGDIOBJ object)
        : dc_(dc), previous_(win::SelectObject(dc, object)) {}
    ~ObjectSelection() {
        if (previous_) win::SelectObject(dc_, previous_);
    }
    ObjectSelection(const ObjectSelection&) = delete;
    ObjectSelection& operator=(const ObjectSelection&) = delete;

    // False when the object could not be selected.
    explicit operator bool() const { return previous_ != nullptr; }

  private:
    win::HDC dc_;
    win::HGDIOBJ previous_;
};
