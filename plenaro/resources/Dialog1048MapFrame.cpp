// Dialog 1048, the page "排版框" of a map frame: on the left the frame's corner and size with the
// swap button, and the four fits with the ratio combo and the scale row; on the right the sizes of
// the map data and of the layout page, for reference. Template order is the tab order; the four
// radio buttons are one group.
#include "platform/win/DialogTemplate.h"
#include "plenaro/resources/LibraryModule.h"

namespace {

using namespace plat::dialog;

DialogTemplate Build() {
    DialogTemplate t = Dialog(1048, "排版框", 320, 180, kPage);
    t.items = {
        GroupBox("布局(单位:毫米):", IDC_STATIC, 7, 7, 196, 52),
        Label("X坐标:", IDC_STATIC, 14, 22, 28, 8),
        Edit(1057, 42, 19, 50, 14),
        Label("Y坐标:", IDC_STATIC, 100, 22, 28, 8),
        Edit(1058, 128, 19, 50, 14),
        Label("高度:", IDC_STATIC, 14, 40, 28, 8),
        Edit(1024, 42, 37, 50, 14),
        Label("宽度:", IDC_STATIC, 100, 40, 28, 8),
        Edit(1025, 128, 37, 50, 14),
        Button("对换", 1321, 180, 37, 20, 14),

        GroupBox("自动排版", IDC_STATIC, 7, 64, 196, 110),
        Radio("适应到数据(1:1输出)", 1112, 14, 78, 110, 10, WS_GROUP | WS_TABSTOP),
        Radio("适应到数据(等比例缩放)", 1322, 14, 94, 102, 10),
        Radio("适应到\"版面\"", 1113, 14, 110, 110, 10),
        Radio("按比例尺缩放", 1339, 14, 126, 110, 10),
        DropDown(1320, 120, 92, 60, 120, WS_GROUP),
        Label("原始比例尺:", 1343, 26, 143, 52, 8),
        Label("", 1340, 80, 143, 58, 8),
        Label("", 1341, 140, 143, 58, 8),
        Label("缩放后比例尺:", 1344, 26, 158, 52, 8),
        DropList(1342, 80, 156, 56, 120),
        Label("毫米(mm)", 1345, 140, 158, 50, 8),

        GroupBox("数据大小(数据单位):", IDC_STATIC, 209, 7, 104, 52),
        Label("高:", IDC_STATIC, 216, 22, 12, 8),
        Edit(1065, 230, 19, 76, 14, ES_READONLY),
        Label("宽:", IDC_STATIC, 216, 40, 12, 8),
        Edit(1066, 230, 37, 76, 14, ES_READONLY),
        GroupBox("版面大小(单位:毫米):", IDC_STATIC, 209, 64, 104, 52),
        Label("高:", IDC_STATIC, 216, 79, 12, 8),
        Edit(1067, 230, 76, 76, 14, ES_READONLY),
        Label("宽:", IDC_STATIC, 216, 97, 12, 8),
        Edit(1068, 230, 94, 76, 14, ES_READONLY),
    };
    return t;
}

const plenaro::DialogResource g_dialog(&Build);

}  // namespace
