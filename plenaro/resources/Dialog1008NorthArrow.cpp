// Dialog 1008, the page "指北针属性": the live drawing of the north arrow on the left with the
// button that takes another style below it; the colour swatch and the angle on the right.
#include "plenaro/resources/LibraryModule.h"

namespace {

DialogItemTemplate Item(const char* cls, int id, const char* text, int x, int y, int cx, int cy, DWORD style,
                        DWORD exStyle = 0) {
    DialogItemTemplate item;
    item.className = cls;
    item.id = id;
    item.text = text;
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    item.style = WS_CHILD | WS_VISIBLE | style;
    item.exStyle = exStyle;
    return item;
}

DialogTemplate Build() {
    DialogTemplate t;
    t.id = 1008;
    t.caption = "指北针属性";
    t.cx = 250;
    t.cy = 150;
    t.style = WS_CHILD | DS_CONTROL | WS_CAPTION;
    t.items = {
        Item("Button", IDC_STATIC, "选择指北针", 7, 7, 236, 134, BS_GROUPBOX),
        // The live drawing: 82 x 83 dialog units are 123 x 135 pixels.
        Item("Static", 1050, "", 18, 22, 82, 83, SS_GRAYFRAME),
        Item("Button", 1047, "更多样式", 27, 115, 64, 14, WS_TABSTOP | BS_PUSHBUTTON),
        Item("Static", IDC_STATIC, "指北针颜色:", 116, 34, 52, 10, SS_LEFT),
        Item("Button", 1043, "", 170, 31, 52, 15, WS_TABSTOP | BS_OWNERDRAW),
        Item("Static", IDC_STATIC, "倾角(0-360):", 116, 60, 52, 10, SS_LEFT),
        Item("Edit", 1054, "", 170, 57, 42, 14, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE),
        // Arrows only: the bar is no taller than its two arrow buttons.
        Item("ScrollBar", 1113, "", 212, 57, 10, 14, SBS_VERT),
    };
    return t;
}

const plenaro::DialogResource kResource(Build);

}  // namespace
