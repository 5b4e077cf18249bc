// Dialogs 1112 "标题设置" (the legend title: its text, the check box that shows it, its three
// alignments and the text-style button) and 1113 "分组标题设置" (the same for the titles of all
// groups, without a text), each with OK and Cancel under a separator line. Template order is the
// tab order.
#include "platform/win/DialogTemplate.h"
#include "plenaro/resources/LibraryModule.h"

namespace {

using namespace plat::dialog;

constexpr DWORD kFirstRadio = WS_GROUP | WS_TABSTOP;

DialogTemplate BuildTitle() {
    DialogTemplate t = Dialog(1112, "标题设置", 190, 82, kModal);
    t.items = {
        Label("标题:", IDC_STATIC, 8, 10, 20, 8),
        Edit(1214, 36, 7, 147, 14),
        CheckBox("显示标题", 1203, 9, 27, 48, 9),
        Radio("左对齐", 4015, 22, 43, 40, 9, kFirstRadio),
        Radio("居中", 1213, 78, 43, 32, 9),
        Radio("右对齐", 4017, 126, 43, 40, 9),
        Button("字体...", 1215, 133, 24, 50, 14, WS_GROUP),
        Static(IDC_STATIC, 7, 56, 176, 1, SS_ETCHEDFRAME),
        DefButton("确定", IDOK, 78, 61, 50, 14),
        Button("取消", IDCANCEL, 133, 61, 50, 14),
    };
    return t;
}

DialogTemplate BuildLayerTitle() {
    DialogTemplate t = Dialog(1113, "分组标题设置", 190, 82, kModal);
    t.items = {
        CheckBox("显示分组标题", 1214, 7, 15, 64, 9),
        Radio("左对齐", 4015, 21, 34, 40, 9, kFirstRadio),
        Radio("居中", 1213, 78, 34, 32, 9),
        Radio("右对齐", 4017, 127, 34, 40, 9),
        Button("字体...", 1215, 134, 12, 50, 14, WS_GROUP),
        Static(IDC_STATIC, 7, 55, 177, 1, SS_ETCHEDFRAME),
        DefButton("确定", IDOK, 79, 63, 50, 14),
        Button("取消", IDCANCEL, 134, 63, 50, 14),
    };
    return t;
}

const plenaro::DialogResource g_title(&BuildTitle);
const plenaro::DialogResource g_layerTitle(&BuildLayerTitle);

}  // namespace
