// Opaque handles over a table of owned objects. A handle packs a tag (which table), a generation
// and a slot index; a lookup checks all three, so a stale, deleted or foreign handle is refused
// without ever being dereferenced.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace plat::gdi {

template <typename T, std::uint8_t Tag>
class HandleTable {
public:
    template <typename H>
    H insert(std::unique_ptr<T> object) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.push_back({});
        }
        Slot& slot = slots_[index];
        slot.object = std::move(object);
        ++live_;
        std::uint64_t value = (std::uint64_t{Tag} << 56) | (std::uint64_t{slot.generation} << 32) | index;
        return reinterpret_cast<H>(static_cast<std::uintptr_t>(value));
    }

    template <typename H>
    T* find(H handle) const {
        std::uint64_t value = reinterpret_cast<std::uintptr_t>(handle);
        if ((value >> 56) != Tag) return nullptr;
        std::uint32_t index = static_cast<std::uint32_t>(value);
        std::uint32_t generation = static_cast<std::uint32_t>(value >> 32) & 0xFFFFFF;
        if (index >= slots_.size() || slots_[index].generation != generation) return nullptr;
        return slots_[index].object.get();
    }

    // Frees the slot; the next object in it gets a new generation, so old handles stay refused.
    template <typename H>
    std::unique_ptr<T> erase(H handle) {
        if (!find(handle)) return nullptr;
        Slot& slot = slots_[static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(handle))];
        std::unique_ptr<T> object = std::move(slot.object);
        slot.generation = slot.generation % 0xFFFFFF + 1;
        free_.push_back(static_cast<std::uint32_t>(&slot - slots_.data()));
        --live_;
        return object;
    }

    size_t live() const { return live_; }

    template <typename F>
    void forEach(F&& f) const {
        for (const Slot& s : slots_)
            if (s.object) f(*s.object);
    }

private:
    struct Slot {
        std::uint32_t generation = 1;
        std::unique_ptr<T> object;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    size_t live_ = 0;
};

}  // namespace plat::gdi
