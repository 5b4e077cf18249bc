// What the framework and tab-window tests share: a resource module of their own, template
// builders, and keyboard chords through the screen.
#pragma once

#include <string>
#include <vector>

#include "platform/afx/Afx.h"
#include "platform/win/DialogTemplate.h"

namespace afxtest {

// The tests' resource module ("afx-tests"); AfxSetResourceHandle points at it in tests that load.
HINSTANCE TestModule();
// Registers the template in `module` (replacing one of the same id).
void AddDialog(HINSTANCE module, DialogTemplate tmpl);

// A property page template (a child dialog; its caption is the tab label).
DialogTemplate PageTemplate(int id, const char* caption, int cx, int cy,
                            std::vector<DialogItemTemplate> items);
// A modeless top-level dialog template, visible.
DialogTemplate PopupTemplate(int id, const char* caption, int cx, int cy,
                             std::vector<DialogItemTemplate> items);

DialogItemTemplate Edit(int id, int x, int y, int cx = 60);
DialogItemTemplate Label(const char* text, int x, int y, int cx = 40);
DialogItemTemplate CheckBox(int id, const char* text, int x, int y);
// Radio buttons: the first of a group has WS_GROUP.
DialogItemTemplate Radio(int id, const char* text, int x, int y, bool firstOfGroup);
DialogItemTemplate PushButton(int id, const char* text, int x, int y);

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
