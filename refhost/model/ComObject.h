// A host object that answers a fixed set of interfaces: QueryInterface gives exactly those (and
// IUnknown, as the first of them), AddRef and Release count on the one HostObject.
#pragma once

#include <tuple>

#include "host/HostApi.h"
#include "refhost/model/HostObject.h"

namespace refhost {

template <class... Interfaces>
class ComObject : public HostObject, public Interfaces... {
public:
    using HostObject::HostObject;

    HRESULT QueryInterface(const IID& iid, void** out) override {
        if (out == nullptr) return E_POINTER;
        *out = find(iid);
        if (*out == nullptr) return E_NOINTERFACE;
        addReference();
        return S_OK;
    }
    ULONG AddRef() override { return addReference(); }
    ULONG Release() override { return releaseReference(); }

    // The interface without a reference, for the host's own calls.
    template <class I>
    I* as() {
        return static_cast<I*>(this);
    }
    // The interface with one reference added, to be handed out.
    template <class I>
    I* handOut() {
        addReference();
        return static_cast<I*>(this);
    }
    bool answers(const IID& iid) { return find(iid) != nullptr; }

private:
    using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;

    void* find(const IID& iid) {
        void* found = nullptr;
        ((found == nullptr && iid == Interfaces::Iid ? (found = static_cast<Interfaces*>(this)) : nullptr),
         ...);
        if (found == nullptr && iid == IUnknown::Iid) found = static_cast<First*>(this);
        return found;
    }
};

// Fills an interface out-parameter from a host object (or none) and gives the matching status.
template <class I, class Object>
HRESULT HandOut(Object* object, I** out) {
    if (out == nullptr) return E_POINTER;
    *out = object != nullptr ? object->template handOut<I>() : nullptr;
    return object != nullptr ? S_OK : S_FALSE;
}

}  // namespace refhost
