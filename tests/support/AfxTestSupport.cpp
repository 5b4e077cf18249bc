/*
 * Supplies the module handle for the tests and plays Ctrl key chords on the emulated screen.
 */
#include "tests/support/AfxTestSupport.h"

#include "platform/screen/Screen.h"
#include "platform/win/ModalLoop.h"

namespace afxtest {

HINSTANCE TestModule() {
    return plat::RegisterModule("afx-tests");
}

void PressWithControl(UINT vk, bool shift) {
    auto& screen = plat::Screen::instance();
    screen.keyDown(VK_CONTROL);
    if (shift) screen.keyDown(VK_SHIFT);
    // Pumped before the key itself, so the modifiers are already handled as down.
    plat::PumpPending();
    screen.keyDown(vk);
    plat::PumpPending();
    screen.keyUp(vk);
    if (shift) screen.keyUp(VK_SHIFT);
    screen.keyUp(VK_CONTROL);
    plat::PumpPending();
}

}  // namespace afxtest
