// Dialog 1035, the page "图例文本显示设置": the eight distances of a legend in the group
// "单位(毫米)", the number of group columns below it, and on the right the buttons of the legend
// title, the group titles and the item descriptions. Template order is the tab order.
#include "plenaro/resources/DialogItems.h"
#include "plenaro/resources/LibraryModule.h"

namespace {

using namespace plenaro::dialog_items;

constexpr DWORD kDigits = kEdit | ES_NUMBER;

DialogTemplate Build() {
    DialogTemplate t;
    t.id = 1035;
    t.caption = "图例文本显示设置";
    t.cx = 300;
    t.cy = 177;
    t.style = WS_CHILD | DS_CONTROL;
    t.items = {
        Item("Button", IDC_STATIC, "单位(毫米)", 6, 2, 231, 153, kGroup),
        Item("Static", IDC_STATIC, "图例标题与分组间距:", 14, 17, 100, 8, kLabel),
        Item("Edit", 1002, "", 125, 14, 102, 14, kDigits, WS_EX_CLIENTEDGE),
        Item("Static", IDC_STATIC, "分组行距:", 14, 34, 100, 8, kLabel),
        Item("Edit", 1000, "", 125, 31, 102, 14, kDigits, WS_EX_CLIENTEDGE),
        Item("Static", IDC_STATIC, "分组列距:", 14, 51, 100, 8, kLabel),
        Item("Edit", 1001, "", 125, 48, 102, 14, kDigits, WS_EX_CLIENTEDGE),
        Item("Static", IDC_STATIC, "组内条目行距:", 14, 68, 100, 8, kLabel),
        Item("Edit", 1004, "", 125, 65, 102, 14, kDigits, WS_EX_CLIENTEDGE),
        Item("Static", IDC_STATIC, "分组标题与条目间距:", 14, 85, 100, 8, kLabel),
        Item("Edit", 1005, "", 125, 82, 102, 14, kDigits, WS_EX_CLIENTEDGE),
        Item("Static", IDC_STATIC, "条目高度:", 14, 102, 100, 8, kLabel),
        Item("Edit", 1006, "", 125, 99, 102, 14, kDigits, WS_EX_CLIENTEDGE),
        Item("Static", IDC_STATIC, "条目符号宽度:", 14, 119, 100, 8, kLabel),
        Item("Edit", 1007, "", 125, 116, 102, 14, kDigits, WS_EX_CLIENTEDGE),
        Item("Static", IDC_STATIC, "条目符号与描述间距:", 14, 136, 100, 8, kLabel),
        Item("Edit", 1008, "", 125, 133, 102, 14, kDigits, WS_EX_CLIENTEDGE),
        Item("Static", IDC_STATIC, "分组列数:", 15, 162, 100, 8, kLabel),
        Item("Edit", 1003, "", 125, 159, 102, 14, kDigits, WS_EX_CLIENTEDGE),
        Item("Button", 1009, "图例标题", 247, 6, 50, 14, kButton),
        Item("Button", 1010, "分组标题", 247, 25, 50, 14, kButton),
        Item("Button", 1011, "条目描述", 247, 45, 50, 14, kButton),
    };
    return t;
}

const plenaro::DialogResource g_dialog(&Build);

}  // namespace
