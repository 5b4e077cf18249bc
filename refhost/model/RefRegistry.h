// The registry of live host objects. A test or a script run marks a baseline before it calls the
// library and asks for the balance afterwards: every object whose reference count differs from
// the baseline, every release of a reference that was never taken, and every object destroyed
// while references to it were still out.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "refhost/model/HostObject.h"

namespace refhost {

struct RefImbalance {
    std::string object;     // the object's name
    long baseline = 0;      // references at the baseline (0 for objects made since)
    long now = 0;           // references now (at destruction for destroyed objects)
    long overReleases = 0;  // releases without a reference since the baseline
    bool destroyed = false;
};

struct RefBalance {
    std::vector<RefImbalance> entries;
    bool balanced() const { return entries.empty(); }
    // One line per object, e.g. "viewport: 1 reference not given back".
    std::string report() const;
};

class RefRegistry {
public:
    static RefRegistry& instance();

    void markBaseline();
    RefBalance balance() const;

    // Keeps an object that has no other owner (one created for a caller) until collect() finds it
    // without references.
    void adopt(std::unique_ptr<HostObject> object);
    size_t collect();
    size_t liveCount() const { return live_.size(); }

    // Called by HostObject.
    void added(HostObject* object);
    void removed(HostObject* object);
    void overReleased(HostObject* object);

private:
    struct Entry {
        long baseline = 0;
        long overReleases = 0;
    };
    std::unordered_map<const HostObject*, Entry> live_;
    std::vector<RefImbalance> destroyed_;
    std::vector<std::unique_ptr<HostObject>> adopted_;
};

}  // namespace refhost
