#include "tests/support/AfxTestSupport.h"

#include "platform/screen/Screen.h"
#include "platform/win/ModalLoop.h"

namespace afxtest {

HINSTANCE TestModule() {
    return plat::RegisterModule("afx-tests");
}

void AddDialog(HINSTANCE module, DialogTemplate tmpl) {
    int id = tmpl.id;
    plat::Resources(module).dialogs[id] = std::move(tmpl);
}

DialogTemplate PageTemplate(int id, const char* caption, int cx, int cy,
                            std::vector<DialogItemTemplate> items) {
    DialogTemplate t;
    t.id = id;
    t.caption = caption;
    t.cx = cx;
    t.cy = cy;
    t.style = WS_CHILD | DS_CONTROL | WS_CAPTION;
    t.items = std::move(items);
    return t;
}

DialogTemplate PopupTemplate(int id, const char* caption, int cx, int cy,
                             std::vector<DialogItemTemplate> items) {
    DialogTemplate t;
    t.id = id;
    t.caption = caption;
    t.cx = cx;
    t.cy = cy;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
    t.items = std::move(items);
    return t;
}

namespace {
DialogItemTemplate Item(const char* cls, int id, const char* text, int x, int y, int cx, int cy,
                        DWORD style) {
    DialogItemTemplate item;
    item.className = cls;
    item.id = id;
    item.text = text;
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    item.style = WS_CHILD | WS_VISIBLE | style;
    return item;
}
}  // namespace

DialogItemTemplate Edit(int id, int x, int y, int cx) {
    DialogItemTemplate item = Item("Edit", id, "", x, y, cx, 14, WS_TABSTOP | ES_AUTOHSCROLL);
    item.exStyle = WS_EX_CLIENTEDGE;
    return item;
}

DialogItemTemplate Label(const char* text, int x, int y, int cx) {
    return Item("Static", IDC_STATIC, text, x, y + 2, cx, 10, SS_LEFT);
}

DialogItemTemplate CheckBox(int id, const char* text, int x, int y) {
    return Item("Button", id, text, x, y, 80, 10, WS_TABSTOP | BS_AUTOCHECKBOX);
}

DialogItemTemplate Radio(int id, const char* text, int x, int y, bool firstOfGroup) {
    return Item("Button", id, text, x, y, 80, 10,
                BS_AUTORADIOBUTTON | (firstOfGroup ? WS_GROUP | WS_TABSTOP : 0));
}

DialogItemTemplate PushButton(int id, const char* text, int x, int y) {
    return Item("Button", id, text, x, y, 50, 14, WS_TABSTOP | BS_PUSHBUTTON);
}

void PressWithControl(UINT vk, bool shift) {
    auto& screen = plat::Screen::instance();
    screen.keyDown(VK_CONTROL);
    if (shift) screen.keyDown(VK_SHIFT);
    plat::PumpPending();
    screen.keyDown(vk);
    plat::PumpPending();
    screen.keyUp(vk);
    if (shift) screen.keyUp(VK_SHIFT);
    screen.keyUp(VK_CONTROL);
    plat::PumpPending();
}

}  // namespace afxtest
