// The host display device as the style previews use it: created in-process, switched to window
// pixels, and attached to the preview control.
#pragma once

#include "host/Host.h"

namespace plenaro {

// The host's display device, or null when the host cannot create one (the page then has no
// preview). The caller releases it.
IDisplayDevice* CreatePreviewDevice();

// Sets bit 0 of the first word of the device's parameters, which makes it take points in window
// pixels, and attaches the device to the preview control's window. A null device does nothing.
void AttachPreviewDevice(IDisplayDevice* device, HWND preview);

}  // namespace plenaro
