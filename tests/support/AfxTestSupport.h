// What the framework and tab-window tests share: a resource module of their own (templates are
// built with platform/win/DialogTemplate.h and registered with plat::AddDialogTemplate), and
// keyboard chords through the screen.
#pragma once

#include "platform/afx/Afx.h"
#include "platform/win/DialogTemplate.h"

namespace afxtest {

// The tests' resource module ("afx-tests"); AfxSetResourceHandle points at it in tests that load.
HINSTANCE TestModule();
// A key pressed with Ctrl (and Shift) held, each event delivered before the next.
void PressWithControl(UINT vk, bool shift = false);

// Switches the resource handle for its lifetime.
class ResourceScope {
public:
    explicit ResourceScope(HINSTANCE module) : saved_(AfxGetResourceHandle()) {
        AfxSetResourceHandle(module);
    }
    ~ResourceScope() { AfxSetResourceHandle(saved_); }
    ResourceScope(const ResourceScope&) = delete;
    ResourceScope& operator=(const ResourceScope&) = delete;

private:
    HINSTANCE saved_;
};

}  // namespace afxtest
