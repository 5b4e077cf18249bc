/*
 * Creates the host display device and, in a separate later step, switches its coordinate mode and
 * binds it to a preview window.
 */
#include "plenaro/pages/common/PreviewDevice.h"

namespace plenaro {

IDisplayDevice* CreatePreviewDevice() {
    IDisplayDevice* device = nullptr;
    HostCreateInstance(CLSID_DisplayDevice, IID_IDisplayDevice, reinterpret_cast<void**>(&device));
    return device;
}

void AttachPreviewDevice(IDisplayDevice* device, HWND preview) {
    if (!device) return;
    IDisplayParameters* params = nullptr;
    device->GetParameters(&params);
    if (params) {
        // The block is read, changed and written back whole, so flags other than
        // DISPLAY_PIXEL_COORDS keep their values.
        DISPLAY_PARAMS block{};
        params->GetBlock(&block);
        block.flags |= DISPLAY_PIXEL_COORDS;
        params->SetBlock(block);
        params->Release();
    }
    IDisplayDeviceSetup* setup = nullptr;
    device->QueryInterface(IID_IDisplayDeviceSetup, reinterpret_cast<void**>(&setup));
    if (setup) {
        setup->AttachWindow(preview);
        setup->Release();
    }
}

}  // namespace plenaro
