// Dialog 1017, the page "外框和背景": the background and border switches with their style buttons
// in the group "属性", and the preview area to its right. Template order is the tab order.
#include "plenaro/resources/DialogItems.h"
#include "plenaro/resources/LibraryModule.h"

namespace {

using namespace plenaro::dialog_items;

DialogTemplate Build() {
    DialogTemplate t;
    t.id = 1017;
    t.caption = "外框和背景";
    t.cx = 250;
    t.cy = 150;
    t.style = WS_CHILD | DS_CONTROL;
    t.items = {
        Item("Button", IDC_STATIC, "属性", 7, 7, 128, 100, kGroup),
        Item("Button", 1008, "显示背景", 19, 24, 80, 10, kCheck),
        Item("Button", 1009, "样式", 31, 38, 50, 14, kButton),
        Item("Button", 1007, "显示边框", 19, 64, 80, 10, kCheck),
        Item("Button", 1010, "样式", 31, 78, 50, 14, kButton),
        Item("Static", IDC_STATIC, "预览:", 151, 12, 40, 8, kLabel),
        Item("Static", 1110, "", 151, 24, 82, 83, kFrame),
    };
    return t;
}

const plenaro::DialogResource g_dialog(&Build);

}  // namespace
