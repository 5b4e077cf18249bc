// Dialog 1048, the page "排版框" of a map frame: on the left the frame's corner and size with the
// swap button, and the four fits with the ratio combo and the scale row; on the right the sizes of
// the map data and of the layout page, for reference. Template order is the tab order; the four
// radio buttons are one group.
#include "plenaro/resources/DialogItems.h"
#include "plenaro/resources/LibraryModule.h"

namespace {

using namespace plenaro::dialog_items;

constexpr DWORD kReadOnly = kEdit | ES_READONLY;
constexpr DWORD kRadio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
constexpr DWORD kCombo = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL;
constexpr DWORD kDropList = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;

DialogTemplate Build() {
    DialogTemplate t;
    t.id = 1048;
    t.caption = "排版框";
    t.cx = 320;
    t.cy = 180;
    t.style = WS_CHILD | DS_CONTROL;
    t.items = {
        Item("Button", IDC_STATIC, "布局(单位:毫米):", 7, 7, 196, 52, kGroup),
        Item("Static", IDC_STATIC, "X坐标:", 14, 22, 28, 8, kLabel),
        Item("Edit", 1057, "", 42, 19, 50, 14, kEdit, WS_EX_CLIENTEDGE),
        Item("Static", IDC_STATIC, "Y坐标:", 100, 22, 28, 8, kLabel),
        Item("Edit", 1058, "", 128, 19, 50, 14, kEdit, WS_EX_CLIENTEDGE),
        Item("Static", IDC_STATIC, "高度:", 14, 40, 28, 8, kLabel),
        Item("Edit", 1024, "", 42, 37, 50, 14, kEdit, WS_EX_CLIENTEDGE),
        Item("Static", IDC_STATIC, "宽度:", 100, 40, 28, 8, kLabel),
        Item("Edit", 1025, "", 128, 37, 50, 14, kEdit, WS_EX_CLIENTEDGE),
        Item("Button", 1321, "对换", 180, 37, 20, 14, kButton),

        Item("Button", IDC_STATIC, "自动排版", 7, 64, 196, 110, kGroup),
        Item("Button", 1112, "适应到数据(1:1输出)", 14, 78, 110, 10, kRadio | WS_GROUP | WS_TABSTOP),
        Item("Button", 1322, "适应到数据(等比例缩放)", 14, 94, 102, 10, kRadio),
        Item("Button", 1113, "适应到\"版面\"", 14, 110, 110, 10, kRadio),
        Item("Button", 1339, "按比例尺缩放", 14, 126, 110, 10, kRadio),
        Item("ComboBox", 1320, "", 120, 92, 60, 120, kCombo | WS_GROUP),
        Item("Static", 1343, "原始比例尺:", 26, 143, 52, 8, kLabel),
        Item("Static", 1340, "", 80, 143, 58, 8, kLabel),
        Item("Static", 1341, "", 140, 143, 58, 8, kLabel),
        Item("Static", 1344, "缩放后比例尺:", 26, 158, 52, 8, kLabel),
        Item("ComboBox", 1342, "", 80, 156, 56, 120, kDropList),
        Item("Static", 1345, "毫米(mm)", 140, 158, 50, 8, kLabel),

        Item("Button", IDC_STATIC, "数据大小(数据单位):", 209, 7, 104, 52, kGroup),
        Item("Static", IDC_STATIC, "高:", 216, 22, 12, 8, kLabel),
        Item("Edit", 1065, "", 230, 19, 76, 14, kReadOnly, WS_EX_CLIENTEDGE),
        Item("Static", IDC_STATIC, "宽:", 216, 40, 12, 8, kLabel),
        Item("Edit", 1066, "", 230, 37, 76, 14, kReadOnly, WS_EX_CLIENTEDGE),
        Item("Button", IDC_STATIC, "版面大小(单位:毫米):", 209, 64, 104, 52, kGroup),
        Item("Static", IDC_STATIC, "高:", 216, 79, 12, 8, kLabel),
        Item("Edit", 1067, "", 230, 76, 76, 14, kReadOnly, WS_EX_CLIENTEDGE),
        Item("Static", IDC_STATIC, "宽:", 216, 97, 12, 8, kLabel),
        Item("Edit", 1068, "", 230, 94, 76, 14, kReadOnly, WS_EX_CLIENTEDGE),
    };
    return t;
}

const plenaro::DialogResource g_dialog(&Build);

}  // namespace
