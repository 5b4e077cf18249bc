// Dialogs 1112 "标题设置" (the legend title: its text, the check box that shows it, its three
// alignments and the text-style button) and 1113 "分组标题设置" (the same for the titles of all
// groups, without a text), each with OK and Cancel under a separator line. Template order is the
// tab order.
#include "plenaro/resources/DialogItems.h"
#include "plenaro/resources/LibraryModule.h"

namespace {

using namespace plenaro::dialog_items;

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kRadio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
constexpr DWORD kFirstRadio = kRadio | WS_GROUP | WS_TABSTOP;
constexpr DWORD kSeparator = WS_CHILD | WS_VISIBLE | SS_ETCHEDFRAME;
constexpr DWORD kDefaultButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;

DialogTemplate BuildTitle() {
    DialogTemplate t;
    t.id = 1112;
    t.caption = "标题设置";
    t.cx = 190;
    t.cy = 82;
    t.style = kModal;
    t.items = {
        Item("Static", IDC_STATIC, "标题:", 8, 10, 20, 8, kLabel),
        Item("Edit", 1214, "", 36, 7, 147, 14, kEdit, WS_EX_CLIENTEDGE),
        Item("Button", 1203, "显示标题", 9, 27, 48, 9, kCheck),
        Item("Button", 4015, "左对齐", 22, 43, 40, 9, kFirstRadio),
        Item("Button", 1213, "居中", 78, 43, 32, 9, kRadio),
        Item("Button", 4017, "右对齐", 126, 43, 40, 9, kRadio),
        Item("Button", 1215, "字体...", 133, 24, 50, 14, kButton | WS_GROUP),
        Item("Static", IDC_STATIC, "", 7, 56, 176, 1, kSeparator),
        Item("Button", IDOK, "确定", 78, 61, 50, 14, kDefaultButton),
        Item("Button", IDCANCEL, "取消", 133, 61, 50, 14, kButton),
    };
    return t;
}

DialogTemplate BuildLayerTitle() {
    DialogTemplate t;
    t.id = 1113;
    t.caption = "分组标题设置";
    t.cx = 190;
    t.cy = 82;
    t.style = kModal;
    t.items = {
        Item("Button", 1214, "显示分组标题", 7, 15, 64, 9, kCheck),
        Item("Button", 4015, "左对齐", 21, 34, 40, 9, kFirstRadio),
        Item("Button", 1213, "居中", 78, 34, 32, 9, kRadio),
        Item("Button", 4017, "右对齐", 127, 34, 40, 9, kRadio),
        Item("Button", 1215, "字体...", 134, 12, 50, 14, kButton | WS_GROUP),
        Item("Static", IDC_STATIC, "", 7, 55, 177, 1, kSeparator),
        Item("Button", IDOK, "确定", 79, 63, 50, 14, kDefaultButton),
        Item("Button", IDCANCEL, "取消", 134, 63, 50, 14, kButton),
    };
    return t;
}

const plenaro::DialogResource g_title(&BuildTitle);
const plenaro::DialogResource g_layerTitle(&BuildLayerTitle);

}  // namespace
