/*
 * Creates display devices on request, logs the outcome of each attempt and leaves the devices with
 * RefRegistry.
 */
#include "refhost/services/ClassFactory.h"

#include <memory>

#include "refhost/model/RefRegistry.h"
#include "refhost/services/CallLog.h"
#include "refhost/services/DisplayDevice.h"

namespace refhost {

namespace {
bool g_deviceAvailable = true;
int g_devices = 0;
}  // namespace

void SetDisplayDeviceAvailable(bool available) {
    g_deviceAvailable = available;
}

}  // namespace refhost

HRESULT HostCreateInstance(const CLSID& clsid, const IID& iid, void** object) {
    using namespace refhost;
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    bool known = clsid == CLSID_DisplayDevice;
    ordered_json& entry =
        CallLog::instance().append("HostCreateInstance", {{"class", known ? "DisplayDevice" : "unknown"}});
    // Both cases return E_FAIL; only the log tells them apart.
    if (!known || !g_deviceAvailable) {
        entry["result"] = known ? "failed" : "unknown class";
        return E_FAIL;
    }
    auto device = std::make_unique<DisplayDevice>("display device " + std::to_string(++g_devices));
    // Until adopt, the unique_ptr owns the device, so a refused interface destroys it. Adopting
    // moves only the ownership, and the pointer in *object stays good.
    HRESULT hr = device->QueryInterface(iid, object);
    entry["result"] = hr == S_OK ? "created" : "no such interface";
    if (hr != S_OK) return hr;
    RefRegistry::instance().adopt(std::move(device));
    return S_OK;
}
