// Dialogs 1026 to 1029, the captionless panels of the chart page, placed at 53, 75 under its
// etched line: 1026 the chart legend (five spacings, the rows and columns, the item font and the
// item list with each item's colour and name), 1027 the title (its text, its font and its
// alignment), 1028 the bar and broken-line chart (item spacings, the value labels, the axes and,
// at the right, the lists of main and secondary field names) and 1029 the pie chart (its axes, its
// thickness, the value font and how values are shown). Template order is the tab order.
#include "platform/win/DialogTemplate.h"
#include "plenaro/resources/LibraryModule.h"

namespace {

using namespace plat::dialog;

constexpr int kPanelX = 53, kPanelY = 75, kPanelWidth = 242, kPanelHeight = 146;
constexpr DWORD kFirstRadio = WS_GROUP | WS_TABSTOP;
// Report view, one row chosen at a time and shown so without the focus, rows drawn by the list.
constexpr DWORD kRowList =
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
                           Control("SysListView32", "", 1124, 132, 4, 106, 138, kRowList),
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

// Button 1123 is a second font button the panel never shows.
DialogTemplate BuildBar() {
    DialogItemTemplate unusedFont = Button("字体", 1123, 70, 127, 48, 14);
    unusedFont.style &= ~WS_VISIBLE;
    return Panel(1028, {
                           Label("条目宽度:", IDC_STATIC, 4, 5, 64, 8),
                           Edit(1293, 70, 2, 48, 14),
                           Label("条目与纵轴:", IDC_STATIC, 4, 21, 64, 8),
                           Edit(1290, 70, 18, 48, 14),
                           Label("条目间距:", IDC_STATIC, 4, 37, 64, 8),
                           Edit(1291, 70, 34, 48, 14),
                           CheckBox("标示统计数值", 1301, 4, 53, 90, 10),
                           Label("横轴名称:", IDC_STATIC, 4, 69, 64, 8),
                           Edit(1289, 70, 66, 48, 14),
                           Label("纵轴名称:", IDC_STATIC, 4, 85, 64, 8),
                           Edit(1294, 70, 82, 48, 14),
                           Label("刻度间距:", IDC_STATIC, 4, 101, 64, 8),
                           Edit(1288, 70, 98, 48, 14),
                           Label("最小刻度:", IDC_STATIC, 4, 117, 64, 8),
                           Edit(1297, 70, 114, 48, 14),
                           Label("坐标轴名称字体:", IDC_STATIC, 4, 133, 64, 8),
                           Button("字体", 1296, 70, 130, 48, 14),
                           unusedFont,
                           Control("SysListView32", "", 1118, 124, 2, 114, 68, kRowList),
                           Control("SysListView32", "", 1119, 124, 74, 114, 68, kRowList),
                       });
}

DialogTemplate BuildPie() {
    return Panel(1029, {
                           Label("长轴大小:", IDC_STATIC, 4, 7, 50, 8),
                           Edit(1300, 56, 4, 60, 14),
                           Label("短轴大小:", IDC_STATIC, 4, 23, 50, 8),
                           Edit(1292, 56, 20, 60, 14),
                           Label("饼图厚度:", IDC_STATIC, 4, 39, 50, 8),
                           Edit(1299, 56, 36, 60, 14),
                           Label("统计数值字体:", IDC_STATIC, 4, 59, 54, 8),
                           Button("字体", 1123, 60, 56, 52, 14),
                           GroupBox("统计数值显示", IDC_STATIC, 4, 76, 150, 30),
                           Radio("实际值", 1305, 16, 90, 44, 10, kFirstRadio),
                           Radio("百分比", 1306, 80, 90, 44, 10),
                       });
}

const plenaro::DialogResource g_legend(&BuildLegend);
const plenaro::DialogResource g_title(&BuildTitle);
const plenaro::DialogResource g_bar(&BuildBar);
const plenaro::DialogResource g_pie(&BuildPie);

}  // namespace
