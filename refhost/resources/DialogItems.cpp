/*
 * Builds dialog templates as plain data: Modal makes the empty frame, and the item builders return
 * entries for its `items`. They all go through Item, which fixes the window class and argument
 * order, while each builder adds the styles of its kind. No window is created here.
 */
#include "refhost/resources/DialogItems.h"

#include "refhost/dialogs/CCellGrid.h"

namespace refhost::items {

namespace {

// Without WS_VISIBLE a control would be created but stay hidden.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

DialogItemTemplate Item(const char* cls, int id, const char* text, int x, int y, int cx, int cy, DWORD style,
                        DWORD exStyle = 0) {
    return DialogItemTemplate{cls, id, text, x, y, cx, cy, style, exStyle};
}

}  // namespace

DialogTemplate Modal(int id, const char* caption, int cx, int cy) {
    DialogTemplate t;
    t.id = id;
    t.caption = caption;
    t.cx = cx;
    t.cy = cy;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    return t;
}

DialogItemTemplate Label(const char* text, int x, int y, int cx, int cy) {
    // Labels share IDC_STATIC, so code cannot address one by its id; text that changes needs an
    // item with its own id.
    return Item("Static", IDC_STATIC, text, x, y, cx, cy, kChild | SS_LEFT);
}

DialogItemTemplate Edit(int id, int x, int y, int cx, int cy) {
    return Item("Edit", id, "", x, y, cx, cy, kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL,
                WS_EX_CLIENTEDGE);
}

DialogItemTemplate DropList(int id, int x, int y, int cx, int cyOpen) {
    // For a combo box the template height covers the opened list, not just the closed field.
    return Item("ComboBox", id, "", x, y, cx, cyOpen, kChild | WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL);
}

DialogItemTemplate Check(int id, const char* text, int x, int y, int cx) {
    return Item("Button", id, text, x, y, cx, 10, kChild | WS_TABSTOP | BS_AUTOCHECKBOX);
}

DialogItemTemplate Push(int id, const char* text, int x, int y, int cx, int cy) {
    return Item("Button", id, text, x, y, cx, cy, kChild | WS_TABSTOP | BS_PUSHBUTTON);
}

DialogItemTemplate Group(const char* text, int x, int y, int cx, int cy) {
    // A group box is a Button by class, but it has no WS_TABSTOP because it is just a frame.
    return Item("Button", IDC_STATIC, text, x, y, cx, cy, kChild | BS_GROUPBOX);
}

DialogItemTemplate Swatch(int id, int x, int y, int cx, int cy) {
    return Item("Button", id, "", x, y, cx, cy, kChild | WS_TABSTOP | BS_OWNERDRAW);
}

DialogItemTemplate Preview(int id, int x, int y, int cx, int cy) {
    return Item("Static", id, "", x, y, cx, cy, kChild | SS_LEFT);
}

DialogItemTemplate Grid(int id, int x, int y, int cx, int cy) {
    return Item(CCellGrid::kClassName, id, "", x, y, cx, cy, kChild | WS_TABSTOP);
}

// OK is appended first, so it precedes Cancel in the tab order; call this after the other items to
// keep both last. The gap between them is 4 units.
void AddOkCancel(DialogTemplate& t, int right, int y) {
    t.items.push_back(
        Item("Button", IDOK, "确定", right - 104, y, 50, 14, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON));
    t.items.push_back(Push(IDCANCEL, "取消", right - 50, y));
}

}  // namespace refhost::items
