// The table behind every handle: ids with a kind and a generation, so that a stale handle or one
// of the wrong kind is refused instead of reaching freed memory.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "desktop/desktop.h"

namespace desktop::detail {

enum class Kind : std::uint8_t { Window = 1, Dc, Bitmap, Pen, Brush, Font, Thread, Menu, Other };

struct Object {
    virtual ~Object() = default;
    // Stock objects and the desktop window live as long as the desktop and are never leaks.
    bool stock = false;
    // The call that made the object, for telling leaks apart.
    const char* creator = "";
};

class HandleTable {
  public:
    // Null when the table is full. `creator` names the call that made the object and must
    // outlive the desktop (a literal).
    void* Add(Kind kind, std::unique_ptr<Object> object, const char* creator);
    Object* Find(const void* handle, Kind kind) const;
    std::optional<Kind> KindOf(const void* handle) const;
    std::unique_ptr<Object> Remove(const void* handle);
    // Frees every object; handles given out before stay invalid afterwards.
    void Clear();
    LiveCounts Live() const;
    std::vector<LiveGroup> LiveByCreator() const;

    template <class T>
    T* Get(const void* handle, Kind kind) const {
        return static_cast<T*>(Find(handle, kind));
    }

  private:
    struct Entry {
        std::uint16_t generation = 0;
        Kind kind = Kind::Other;
        std::unique_ptr<Object> object;
    };
    const Entry* Lookup(const void* handle) const;

    std::vector<Entry> entries_ = std::vector<Entry>(1);  // slot 0 is never used
    std::deque<std::uint32_t> free_;                      // reused oldest first
};

template <class H>
H ToHandle(void* raw) {
    return static_cast<H>(raw);
}

}  // namespace desktop::detail
