// Dialogs 1026 (the chart legend's panel: five spacings, the rows and columns, the item font and
// the item list with each item's colour and name) and 1027 (the chart title's panel: its text, its
// font and its alignment). Both are captionless panels inside the chart page, placed at 53, 75.
// Template order is the tab order.
#include "platform/win/DialogTemplate.h"
#include "plenaro/resources/LibraryModule.h"

namespace {

using namespace plat::dialog;

constexpr int kPanelX = 53, kPanelY = 75, kPanelWidth = 242, kPanelHeight = 146;
constexpr DWORD kFirstRadio = WS_GROUP | WS_TABSTOP;
// Report view, one row chosen at a time and shown so without the focus, rows drawn by the list.
constexpr DWORD kItemList =
    WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED;

DialogTemplate Panel(int id, std::vector<DialogItemTemplate> items) {
    DialogTemplate t = Dialog(id, "", kPanelWidth, kPanelHeight, kPage, std::move(items));
    t.x = kPanelX;
    t.y = kPanelY;
    return t;
}

DialogTemplate BuildLegend() {
    return Panel(1026, {
                           Label("条目符号高度:", IDC_STATIC, 4, 7, 66, 8),
                           Edit(1263, 72, 4, 52, 14),
                           Label("条目符号宽度:", IDC_STATIC, 4, 23, 66, 8),
                           Edit(1264, 72, 20, 52, 14),
                           Label("符号与描述间距:", IDC_STATIC, 4, 39, 66, 8),
                           Edit(1267, 72, 36, 52, 14),
                           Label("条目行距:", IDC_STATIC, 4, 55, 66, 8),
                           Edit(1265, 72, 52, 52, 14),
                           Label("条目列距:", IDC_STATIC, 4, 71, 66, 8),
                           Edit(1270, 72, 68, 52, 14),
                           Label("行数:", IDC_STATIC, 4, 87, 66, 8),
                           Edit(1000, 72, 84, 52, 14, ES_NUMBER),
                           Label("列数:", IDC_STATIC, 4, 103, 66, 8),
                           Edit(1005, 72, 100, 52, 14, ES_NUMBER),
                           Label("条目描述字体:", IDC_STATIC, 4, 123, 66, 8),
                           Button("字体", 1277, 72, 120, 52, 14),
                           Control("SysListView32", "", 1124, 132, 4, 106, 138, kItemList),
                       });
}

// The font button starts disabled: the chart page enables it when it shows the panel.
DialogTemplate BuildTitle() {
    return Panel(1027, {
                           Label("标题:", IDC_STATIC, 4, 7, 40, 8),
                           Edit(1000, 46, 4, 192, 14),
                           Label("标题字体:", IDC_STATIC, 4, 27, 40, 8),
                           Button("字体", 1276, 46, 24, 52, 14, WS_DISABLED),
                           GroupBox("对齐方式", IDC_STATIC, 4, 46, 234, 30),
                           Radio("左对齐", 1001, 16, 60, 44, 10, kFirstRadio),
                           Radio("居中", 1002, 96, 60, 36, 10),
                           Radio("右对齐", 1003, 168, 60, 44, 10),
                       });
}

const plenaro::DialogResource g_legend(&BuildLegend);
const plenaro::DialogResource g_title(&BuildTitle);

}  // namespace
