// The classes the host creates in-process for HostCreateInstance.
#pragma once

#include "host/services/DisplayDevice.h"

namespace refhost {

// A host where creating the display device fails, for callers that must cope with no device.
void SetDisplayDeviceAvailable(bool available);

}  // namespace refhost
