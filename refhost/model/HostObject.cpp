/*
 * Counts references and tells the registry of creation, destruction and surplus releases; a count
 * of zero deletes nothing.
 */
#include "refhost/model/HostObject.h"

#include "refhost/model/RefRegistry.h"

namespace refhost {

namespace {
std::uint64_t g_nextSerial = 1;
}

HostObject::HostObject(std::string name) : name_(std::move(name)), serial_(g_nextSerial++) {
    RefRegistry::instance().added(this);
}

HostObject::~HostObject() {
    // The name and count are still readable here, and removed() needs both.
    RefRegistry::instance().removed(this);
}

ULONG HostObject::addReference() {
    return ++refs_;
}

ULONG HostObject::releaseReference() {
    // Without this test the unsigned count would wrap round.
    if (refs_ == 0) {
        RefRegistry::instance().overReleased(this);
        return 0;
    }
    return --refs_;
}

}  // namespace refhost
