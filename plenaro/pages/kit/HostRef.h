// Host interface references held by the pages, given back on every path.
#pragma once

#include <utility>

#include "host/Host.h"

namespace plenaro {

// Holds one host reference and gives it back when it goes. It reads like the pointer it holds:
// `ref->Call()`, `if (ref)`, and it passes where an `I*` is taken.
//
//   HostRef<ILayoutFrame> frame;
//   viewport->GetCurrentFrame(frame.out());
//   if (frame) frame->SetFrameRect(...);
template <class I>
class HostRef {
public:
    HostRef() = default;
    // Takes over a reference the caller holds.
    explicit HostRef(I* adopted) : p_(adopted) {}
    // A reference of its own to an object handed over without one.
    static HostRef Share(I* p) {
        if (p) p->AddRef();
        return HostRef(p);
    }
    HostRef(HostRef&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    HostRef& operator=(HostRef&& other) noexcept {
        if (this != &other) {
            reset();
            p_ = std::exchange(other.p_, nullptr);
        }
        return *this;
    }
    HostRef(const HostRef&) = delete;
    HostRef& operator=(const HostRef&) = delete;
    ~HostRef() { reset(); }

    // Where a getter writes the reference it hands out; what was held is given back first.
    I** out() {
        reset();
        return &p_;
    }
    void reset() {
        if (I* old = std::exchange(p_, nullptr)) old->Release();
    }
    I* get() const { return p_; }
    I* operator->() const { return p_; }
    operator I*() const { return p_; }  // NOLINT: passes where the host takes a plain pointer

private:
    I* p_ = nullptr;
};

// Interface I of `from` (by I::Iid), held; empty when `from` is null or has no such interface.
template <class I>
HostRef<I> QueryHost(IUnknown* from) {
    HostRef<I> to;
    if (from) from->QueryInterface(I::Iid, reinterpret_cast<void**>(to.out()));
    return to;
}

}  // namespace plenaro
