/*
 * Compares each live object's reference count with its baseline and words the differences as a
 * report. HostObject's constructor and destructor keep live_ current, while objects destroyed with
 * something amiss are copied to destroyed_, since they can no longer be asked. The registry also
 * owns adopted objects until collect() drops them.
 */
#include "refhost/model/RefRegistry.h"

#include <algorithm>

namespace refhost {

std::string RefBalance::report() const {
    std::string out;
    for (const RefImbalance& e : entries) {
        out += e.object + ":";
        // Baseline 1 and now 3 give 2 not given back; baseline 2 and now 1 give 1 reference of the
        // host released.
        long extra = e.now - e.baseline;
        if (e.destroyed) out += " destroyed with " + std::to_string(e.now) + " reference(s) still out;";
        if (!e.destroyed && extra > 0) out += " " + std::to_string(extra) + " reference(s) not given back;";
        if (!e.destroyed && extra < 0)
            out += " " + std::to_string(-extra) + " reference(s) of the host released;";
        if (e.overReleases > 0)
            out += " " + std::to_string(e.overReleases) + " release(s) of references never taken;";
        // Turns the last semicolon into the line end.
        out.back() = '\n';
    }
    return out;
}

RefRegistry& RefRegistry::instance() {
    // Never destroyed: objects still alive at exit may unregister at any time.
    static RefRegistry* registry = new RefRegistry;
    return *registry;
}

void RefRegistry::markBaseline() {
    for (auto& [object, entry] : live_) {
        entry.baseline = static_cast<long>(object->references());
        // Surplus releases and earlier destructions are forgotten too, so balance() covers only
        // what follows.
        entry.overReleases = 0;
    }
    destroyed_.clear();
}

RefBalance RefRegistry::balance() const {
    RefBalance result;
    std::vector<std::pair<std::uint64_t, RefImbalance>> found;
    for (const auto& [object, entry] : live_) {
        long now = static_cast<long>(object->references());
        // The count alone is not enough: a surplus release at zero leaves it at zero, equal to a
        // baseline of 0.
        if (now == entry.baseline && entry.overReleases == 0) continue;
        found.push_back(
            {object->serial(), {object->objectName(), entry.baseline, now, entry.overReleases, false}});
    }
    // The map's order is unspecified; serials put the entries in order of creation. Destroyed
    // objects follow in order of destruction.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [serial, e] : found)
        result.entries.push_back(std::move(e));
    result.entries.insert(result.entries.end(), destroyed_.begin(), destroyed_.end());
    return result;
}

void RefRegistry::adopt(std::unique_ptr<HostObject> object) {
    adopted_.push_back(std::move(object));
}

size_t RefRegistry::collect() {
    size_t before = adopted_.size();
    // Erasing deletes the object, whose destructor calls removed(); that changes live_ but not the
    // vector being walked.
    std::erase_if(adopted_, [](const std::unique_ptr<HostObject>& o) { return o->references() == 0; });
    return before - adopted_.size();
}

void RefRegistry::added(HostObject* object) {
    // An object made after the baseline starts from 0, so every reference still out on it counts
    // as extra.
    live_[object] = Entry{};
}

void RefRegistry::removed(HostObject* object) {
    auto it = live_.find(object);
    if (it == live_.end()) return;
    // An object that ends with no references out and no surplus releases leaves no record.
    if (object->references() > 0 || it->second.overReleases > 0)
        destroyed_.push_back({object->objectName(), it->second.baseline,
                              static_cast<long>(object->references()), it->second.overReleases, true});
    live_.erase(it);
}

void RefRegistry::overReleased(HostObject* object) {
    auto it = live_.find(object);
    if (it != live_.end()) ++it->second.overReleases;
}

}  // namespace refhost
