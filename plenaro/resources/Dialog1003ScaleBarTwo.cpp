// Dialog 1003, the page "属性二" of a scale bar: the unit in the group "数字"; in "尺身和刻度" the
// bar's outline width and colours on the left and the tick lines' width and colour on the right
// (colours as owner-drawn swatches); in "刻度值" the values' font with its picker button. The
// groups line up with those of "属性一".
// Template order is the tab order.
#include "plenaro/resources/DialogItems.h"
#include "plenaro/resources/LibraryModule.h"

namespace {

using namespace plenaro::dialog_items;

DialogTemplate Build() {
    DialogTemplate t;
    t.id = 1003;
    t.caption = "属性二";
    t.cx = 250;
    t.cy = 170;
    t.style = WS_CHILD | DS_CONTROL;
    t.items = {
        Item("Button", IDC_STATIC, "数字", 7, 5, 236, 33, kGroup),
        Item("Static", IDC_STATIC, "单位:", 17, 20, 42, 8, kLabel),
        Item("ComboBox", 8422, "", 68, 17, 80, 120, kList),

        Item("Button", IDC_STATIC, "尺身和刻度", 7, 42, 236, 67, kGroup),
        Item("Static", IDC_STATIC, "尺身线宽度:", 17, 57, 48, 8, kLabel),
        Item("Edit", 1016, "", 68, 54, 50, 14, kEdit, WS_EX_CLIENTEDGE),
        Item("Static", IDC_STATIC, "尺身线颜色:", 17, 74, 48, 8, kLabel),
        Item("Button", 1021, "", 68, 71, 50, 14, kSwatch),
        Item("Static", IDC_STATIC, "尺身填充色:", 17, 91, 48, 8, kLabel),
        Item("Button", 1019, "", 68, 88, 50, 14, kSwatch),
        Item("Static", IDC_STATIC, "刻度线宽度:", 129, 57, 48, 8, kLabel),
        Item("Edit", 8523, "", 180, 54, 50, 14, kEdit, WS_EX_CLIENTEDGE),
        Item("Static", IDC_STATIC, "刻度线颜色:", 129, 74, 48, 8, kLabel),
        Item("Button", 8130, "", 180, 71, 50, 14, kSwatch),

        Item("Button", IDC_STATIC, "刻度值", 7, 113, 236, 50, kGroup),
        Item("Static", IDC_STATIC, "刻度值字体:", 17, 131, 48, 8, kLabel),
        Item("Edit", 1001, "", 68, 128, 140, 14, kEdit | WS_DISABLED, WS_EX_CLIENTEDGE),
        Item("Button", 1024, "...", 212, 128, 18, 14, kButton),
    };
    return t;
}

const plenaro::DialogResource g_dialog(&Build);

}  // namespace
