// Dialog 1021, the page "线": the line's colour swatch, width and pattern coefficients with the
// two style buttons in the group "线型参数", and the preview below. Template order is the tab
// order.
#include "plenaro/resources/DialogItems.h"
#include "plenaro/resources/LibraryModule.h"

namespace {

using namespace plenaro::dialog_items;

DialogTemplate Build() {
    DialogTemplate t;
    t.id = 1021;
    t.caption = "线";
    t.cx = 250;
    t.cy = 150;
    t.style = WS_CHILD | DS_CONTROL;
    t.items = {
        Item("Button", IDC_STATIC, "线型参数", 7, 7, 236, 82, kGroup),
        Item("Static", IDC_STATIC, "颜色:", 17, 25, 30, 8, kLabel),
        Item("Button", 1010, "", 51, 22, 66, 14, kSwatch),
        Item("Static", IDC_STATIC, "线宽:", 17, 45, 30, 8, kLabel),
        Item("Edit", 1000, "", 51, 42, 66, 14, kEdit, WS_EX_CLIENTEDGE),
        Item("Static", IDC_STATIC, "X系数:", 131, 25, 30, 8, kLabel),
        Item("Edit", 1001, "", 165, 22, 66, 14, kEdit, WS_EX_CLIENTEDGE),
        Item("Static", IDC_STATIC, "Y系数:", 131, 45, 30, 8, kLabel),
        Item("Edit", 1002, "", 165, 42, 66, 14, kEdit, WS_EX_CLIENTEDGE),
        Item("Button", 1009, "线型风格", 51, 66, 66, 14, kButton),
        Item("Button", 1105, "更多风格...", 165, 66, 66, 14, kButton),
        Item("Button", IDC_STATIC, "预览", 7, 95, 236, 48, kGroup),
        Item("Static", 1107, "", 17, 108, 216, 28, kFrame),
    };
    return t;
}

const plenaro::DialogResource g_dialog(&Build);

}  // namespace
