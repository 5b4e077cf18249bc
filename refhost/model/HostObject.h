// Base of every reference-counted object of the reference host. It counts the references handed
// out through its interfaces and reports itself to the registry, so a caller can be checked for
// references it took and did not give back. Objects are never deleted by Release: their owner
// (the document, or the registry for created objects) deletes them, so a caller that releases
// too often is reported instead of freeing an object still in use.
#pragma once

#include <cstdint>
#include <string>

#include "host/HostApi.h"

namespace refhost {

class HostObject {
public:
    explicit HostObject(std::string name);
    virtual ~HostObject();
    HostObject(const HostObject&) = delete;
    HostObject& operator=(const HostObject&) = delete;

    const std::string& objectName() const { return name_; }
    void setObjectName(std::string name) { name_ = std::move(name); }
    ULONG references() const { return refs_; }
    std::uint64_t serial() const { return serial_; }

protected:
    ULONG addReference();
    // A release without a reference is reported and ignored.
    ULONG releaseReference();

private:
    std::string name_;
    ULONG refs_ = 0;
    std::uint64_t serial_;
};

}  // namespace refhost
