// Dialog 1025, the page "统计图设置": on the left the icon list of the chart's three parts; at the
// top the position and size of the chosen part with the fitting option, the frame option and the
// data-range button; under the etched line the panels of the parts are placed (their templates
// put them at 53, 75). Frame 1071 is created hidden. Template order is the tab order.
#include "platform/win/DialogTemplate.h"
#include "plenaro/resources/LibraryModule.h"

namespace {

using namespace plat::dialog;

// The parts as icons over their names, one chosen at a time, shown so without the focus.
constexpr DWORD kPartList =
    WS_TABSTOP | WS_BORDER | LVS_ICON | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER | LVS_NOSCROLL;

DialogTemplate Build() {
    DialogTemplate t = Dialog(1025, "统计图设置", 300, 228, kPage);
    DialogItemTemplate hiddenFrame = Static(1071, 223, 24, 72, 16, SS_BLACKFRAME);
    hiddenFrame.style &= ~WS_VISIBLE;
    t.items = {
        Control("SysListView32", "", 1122, 7, 7, 40, 214, kPartList),
        Label("水平:", IDC_STATIC, 55, 10, 22, 8),
        Edit(1000, 78, 7, 52, 14),
        Label("垂直:", IDC_STATIC, 140, 10, 22, 8),
        Edit(1001, 163, 7, 52, 14),
        Label("宽度:", IDC_STATIC, 55, 28, 22, 8),
        Edit(1003, 78, 25, 52, 14),
        Label("高度:", IDC_STATIC, 140, 28, 22, 8),
        Edit(1004, 163, 25, 52, 14),
        CheckBox("根据边框大小调整数据大小", 1125, 55, 47, 120, 10),
        CheckBox("显示边框", 1126, 180, 47, 48, 10),
        Button("重新计算数据范围", 1009, 223, 7, 72, 14),
        hiddenFrame,
        Static(IDC_STATIC, 53, 66, 242, 1, SS_ETCHEDFRAME),
    };
    return t;
}

const plenaro::DialogResource g_dialog(&Build);

}  // namespace
