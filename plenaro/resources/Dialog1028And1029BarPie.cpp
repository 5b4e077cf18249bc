// Dialogs 1028 (the bar and broken-line chart's panel: item spacings, the value labels, the axes
// and, at the right, the lists of main and secondary field names) and 1029 (the pie chart's
// panel: its axes, its thickness, the value font and how values are shown). Both are captionless
// panels inside the chart page, placed at 53, 75. Template order is the tab order.
#include "platform/win/DialogTemplate.h"
#include "plenaro/resources/LibraryModule.h"

namespace {

using namespace plat::dialog;

constexpr int kPanelX = 53, kPanelY = 75, kPanelWidth = 242, kPanelHeight = 146;
constexpr DWORD kFirstRadio = WS_GROUP | WS_TABSTOP;
constexpr DWORD kNameList =
    WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED;

DialogTemplate Panel(int id, std::vector<DialogItemTemplate> items) {
    DialogTemplate t = Dialog(id, "", kPanelWidth, kPanelHeight, kPage, std::move(items));
    t.x = kPanelX;
    t.y = kPanelY;
    return t;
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
                           Control("SysListView32", "", 1118, 124, 2, 114, 68, kNameList),
                           Control("SysListView32", "", 1119, 124, 74, 114, 68, kNameList),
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

const plenaro::DialogResource g_bar(&BuildBar);
const plenaro::DialogResource g_pie(&BuildPie);

}  // namespace
