// Dialog 1012, the page "属性一" of a scale bar: the counts in the group "尺身", the values'
// frequency and distances in "刻度值", the tick lines' frequency and heights in "刻度线".
// Template order is the tab order.
#include "plenaro/resources/DialogItems.h"
#include "plenaro/resources/LibraryModule.h"

namespace {

using namespace plenaro::dialog_items;

DialogTemplate Build() {
    DialogTemplate t;
    t.id = 1012;
    t.caption = "属性一";
    t.cx = 250;
    t.cy = 170;
    t.style = WS_CHILD | DS_CONTROL;
    t.items = {
        Item("Button", IDC_STATIC, "尺身", 7, 5, 236, 33, kGroup),
        Item("Static", IDC_STATIC, "刻度数:", 17, 20, 42, 8, kLabel),
        Item("Edit", 1081, "", 68, 17, 50, 14, kEdit, WS_EX_CLIENTEDGE),
        Item("Static", IDC_STATIC, "子刻度数:", 129, 20, 50, 8, kLabel),
        Item("Edit", 1082, "", 180, 17, 50, 14, kEdit, WS_EX_CLIENTEDGE),

        Item("Button", IDC_STATIC, "刻度值", 7, 42, 236, 67, kGroup),
        Item("Static", IDC_STATIC, "频度:", 17, 57, 42, 8, kLabel),
        Item("ComboBox", 1026, "", 68, 54, 162, 90, kList),
        Item("Static", IDC_STATIC, "单位长度代表的距离:", 17, 74, 88, 8, kLabel),
        Item("Edit", 1000, "", 108, 71, 122, 14, kEdit, WS_EX_CLIENTEDGE),
        Item("Static", IDC_STATIC, "刻度值到尺身的距离:", 17, 91, 88, 8, kLabel),
        Item("Edit", 1085, "", 108, 88, 122, 14, kEdit | WS_DISABLED, WS_EX_CLIENTEDGE),

        Item("Button", IDC_STATIC, "刻度线", 7, 113, 236, 50, kGroup),
        Item("Static", IDC_STATIC, "频度:", 17, 128, 42, 8, kLabel),
        Item("ComboBox", 1086, "", 68, 125, 162, 90, kList),
        Item("Static", IDC_STATIC, "刻度线高:", 17, 145, 42, 8, kLabel),
        Item("Edit", 1087, "", 68, 142, 50, 14, kEdit, WS_EX_CLIENTEDGE),
        Item("Static", IDC_STATIC, "子刻度线高:", 129, 145, 50, 8, kLabel),
        Item("Edit", 1088, "", 180, 142, 50, 14, kEdit, WS_EX_CLIENTEDGE),
    };
    return t;
}

const plenaro::DialogResource g_dialog(&Build);

}  // namespace
