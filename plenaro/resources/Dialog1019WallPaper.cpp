// Dialog 1019, the page "区": the fill colour, the pattern's size, angle and colour with the two
// style buttons in the group "填充参数", and the preview below. Template order is the tab order.
#include "plenaro/resources/DialogItems.h"
#include "plenaro/resources/LibraryModule.h"

namespace {

using namespace plenaro::dialog_items;

DialogTemplate Build() {
    DialogTemplate t;
    t.id = 1019;
    t.caption = "区";
    t.cx = 250;
    t.cy = 150;
    t.style = WS_CHILD | DS_CONTROL;
    t.items = {
        Item("Button", IDC_STATIC, "填充参数", 7, 7, 236, 90, kGroup),
        Item("Static", IDC_STATIC, "填充色:", 17, 23, 40, 8, kLabel),
        Item("Button", 1009, "", 59, 20, 58, 14, kSwatch),
        Item("Static", IDC_STATIC, "图案高度:", 17, 42, 40, 8, kLabel),
        Item("Edit", 1000, "", 59, 39, 58, 14, kEdit, WS_EX_CLIENTEDGE),
        Item("Static", IDC_STATIC, "图案宽度:", 131, 42, 40, 8, kLabel),
        Item("Edit", 1001, "", 173, 39, 58, 14, kEdit, WS_EX_CLIENTEDGE),
        Item("Static", IDC_STATIC, "图案角度:", 17, 61, 40, 8, kLabel),
        Item("Edit", 1002, "", 59, 58, 58, 14, kEdit, WS_EX_CLIENTEDGE),
        Item("Static", IDC_STATIC, "图案色:", 131, 61, 40, 8, kLabel),
        Item("Button", 1105, "", 173, 58, 58, 14, kSwatch),
        Item("Button", 1102, "图案风格", 59, 77, 58, 14, kButton),
        Item("Button", 1104, "更多风格...", 173, 77, 58, 14, kButton),
        Item("Button", IDC_STATIC, "预览", 7, 101, 236, 42, kGroup),
        Item("Static", 1108, "", 17, 113, 216, 24, kFrame),
    };
    return t;
}

const plenaro::DialogResource g_dialog(&Build);

}  // namespace
