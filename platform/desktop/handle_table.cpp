/*
 * Maps opaque handle values to owned objects through a slot vector, where each slot has a kind and
 * a generation. Add reuses the oldest freed slot or appends a new one, then bumps that slot's
 * generation and packs kind, slot and generation into the handle. Lookup unpacks a handle and
 * accepts it only when the slot is live and both the generation and kind match. Stale, wrong-kind
 * or made-up handles therefore resolve to null. Remove and Clear give slots back to the free list
 * without resetting generations. The counting methods walk every slot and skip stock objects.
 */
#include "desktop/handle_table.h"

#include <map>
#include <string>
#include <utility>

namespace desktop::detail {

namespace {

// kind in bits 0-3, slot in bits 4-19, generation in bits 20-30: always a positive 32-bit value
// far from the small sentinels (HWND_BOTTOM, HWND_TOPMOST, ...).
constexpr std::uintptr_t kKindBits = 4;
// Slot numbers must fit in these 16 bits, which caps the table at 65535 usable slots.
constexpr std::uintptr_t kSlotBits = 16;
constexpr std::uintptr_t kGenerationMask = 0x7FF;
constexpr std::uint32_t kMaxSlots = (1u << kSlotBits) - 1;

// For example, a window (kind 1) in slot 3 with generation 1 encodes as 1 | 3 << 4 | 1 << 20 =
// 0x100031.
void* Encode(Kind kind, std::uint32_t slot, std::uint16_t generation) {
    std::uintptr_t value = static_cast<std::uintptr_t>(kind) |
                           (static_cast<std::uintptr_t>(slot) << kKindBits) |
                           (static_cast<std::uintptr_t>(generation) << (kKindBits + kSlotBits));
    return reinterpret_cast<void*>(value);
}

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Window:
            return "window";
        case Kind::Dc:
            return "dc";
        case Kind::Bitmap:
            return "bitmap";
        case Kind::Pen:
            return "pen";
        case Kind::Brush:
            return "brush";
        case Kind::Font:
            return "font";
        case Kind::Thread:
            return "thread";
        case Kind::Menu:
            return "menu";
        case Kind::Other:
            break;
    }
    return "other";
}

// Generations wrap within 11 bits and skip 0, so 0x7FF is followed by 1. An encoded handle is
// therefore never below 1 << 20.
std::uint16_t NextGeneration(std::uint16_t generation) {
    std::uint16_t next = static_cast<std::uint16_t>((generation + 1) & kGenerationMask);
    return next == 0 ? 1 : next;
}

}  // namespace

void* HandleTable::Add(Kind kind, std::unique_ptr<Object> object, const char* creator) {
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.front();
        free_.pop_front();
    } else {
        // With 65536 entries, slot 65535 is already used and the next Add fails with null rather
        // than overflowing the slot bits.
        if (entries_.size() > kMaxSlots) return nullptr;
        slot = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    Entry& entry = entries_[slot];
    // A reused slot gets a new generation, so the handle it had before no longer matches.
    entry.generation = NextGeneration(entry.generation);
    entry.kind = kind;
    entry.object = std::move(object);
    entry.object->creator = creator;
    return Encode(kind, slot, entry.generation);
}

const HandleTable::Entry* HandleTable::Lookup(const void* handle) const {
    auto value = reinterpret_cast<std::uintptr_t>(handle);
    auto slot = static_cast<std::uint32_t>((value >> kKindBits) & kMaxSlots);
    auto generation = static_cast<std::uint16_t>((value >> (kKindBits + kSlotBits)));
    auto kind = static_cast<Kind>(value & ((1u << kKindBits) - 1));
    if (slot == 0 || slot >= entries_.size()) return nullptr;
    // The unshifted upper bits are checked here because the uint16 cast above would hide bits
    // beyond the generation field.
    if ((value >> (kKindBits + kSlotBits)) > kGenerationMask) return nullptr;
    const Entry& entry = entries_[slot];
    // The kind is checked against the handle's own kind bits as well as the caller's kind in Find,
    // so a forged kind field is refused too.
    if (!entry.object || entry.generation != generation || entry.kind != kind) return nullptr;
    return &entry;
}

Object* HandleTable::Find(const void* handle, Kind kind) const {
    const Entry* entry = Lookup(handle);
    return entry && entry->kind == kind ? entry->object.get() : nullptr;
}

std::optional<Kind> HandleTable::KindOf(const void* handle) const {
    const Entry* entry = Lookup(handle);
    if (!entry) return std::nullopt;
    return entry->kind;
}

std::unique_ptr<Object> HandleTable::Remove(const void* handle) {
    // Validation comes first, so removing a stale or foreign handle frees nothing and returns
    // null.
    if (!Lookup(handle)) return nullptr;
    auto slot = static_cast<std::uint32_t>((reinterpret_cast<std::uintptr_t>(handle) >> kKindBits) &
                                           kMaxSlots);
    // The slot becomes reusable, but its generation is bumped only on the next Add.
    free_.push_back(slot);
    return std::move(entries_[slot].object);
}

void HandleTable::Clear() {
    // Objects are first moved out of every slot, then destroyed together when this vector goes out
    // of scope at return.
    std::vector<std::unique_ptr<Object>> doomed;
    for (std::uint32_t slot = 1; slot < entries_.size(); ++slot) {
        if (entries_[slot].object) {
            doomed.push_back(std::move(entries_[slot].object));
            free_.push_back(slot);
        }
    }
}

LiveCounts HandleTable::Live() const {
    LiveCounts counts;
    for (const Entry& entry : entries_) {
        // Stock objects are excluded so that leak checks see only what the program made.
        if (!entry.object || entry.object->stock) continue;
        switch (entry.kind) {
            case Kind::Window:
                ++counts.windows;
                break;
            case Kind::Dc:
                ++counts.dcs;
                break;
            case Kind::Bitmap:
                ++counts.bitmaps;
                break;
            case Kind::Pen:
                ++counts.pens;
                break;
            case Kind::Brush:
                ++counts.brushes;
                break;
            case Kind::Font:
                ++counts.fonts;
                break;
            // Threads, menus and icons or cursors all share the one "others" count.
            case Kind::Thread:
            case Kind::Menu:
            case Kind::Other:
                ++counts.others;
                break;
        }
    }
    return counts;
}

std::vector<LiveGroup> HandleTable::LiveByCreator() const {
    // The map orders groups by kind name and then creator, both as strings, so the result order is
    // stable across runs.
    std::map<std::pair<std::string, std::string>, int> counts;
    for (const Entry& entry : entries_) {
        if (entry.object && !entry.object->stock)
            ++counts[{KindName(entry.kind), entry.object->creator}];
    }
    std::vector<LiveGroup> groups;
    for (const auto& [key, count] : counts)
        groups.push_back({key.first, key.second, count});
    return groups;
}

}  // namespace desktop::detail
