// Dialog 106, the page "位置与大小": the lower-left corner and the size of the frame, each pair in
// its group, and the centring check box. Template order is the tab order.
#include "plenaro/resources/DialogItems.h"
#include "plenaro/resources/LibraryModule.h"

namespace {

using namespace plenaro::dialog_items;

DialogTemplate Build() {
    DialogTemplate t;
    t.id = 106;
    t.caption = "位置与大小";
    t.cx = 250;
    t.cy = 150;
    t.style = WS_CHILD | DS_CONTROL;
    t.items = {
        Item("Button", IDC_STATIC, "左下角坐标", 7, 7, 236, 42, kGroup),
        Item("Static", IDC_STATIC, "X:", 17, 26, 22, 8, kLabel),
        Item("Edit", 1000, "", 41, 23, 72, 14, kEdit, WS_EX_CLIENTEDGE),
        Item("Static", IDC_STATIC, "Y:", 131, 26, 22, 8, kLabel),
        Item("Edit", 1001, "", 155, 23, 72, 14, kEdit, WS_EX_CLIENTEDGE),
        Item("Button", IDC_STATIC, "大小", 7, 57, 236, 42, kGroup),
        Item("Static", IDC_STATIC, "高度:", 17, 76, 22, 8, kLabel),
        Item("Edit", 1003, "", 41, 73, 72, 14, kEdit, WS_EX_CLIENTEDGE),
        Item("Static", IDC_STATIC, "宽度:", 131, 76, 22, 8, kLabel),
        Item("Edit", 1002, "", 155, 73, 72, 14, kEdit, WS_EX_CLIENTEDGE),
        Item("Button", 1007, "居中显示", 9, 109, 64, 10, kCheck),
    };
    return t;
}

const plenaro::DialogResource g_dialog(&Build);

}  // namespace
