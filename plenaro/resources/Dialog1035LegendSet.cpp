// Dialog 1035, the page "图例文本显示设置": the eight distances of a legend in the group
// "单位(毫米)", the number of group columns below it, and on the right the buttons of the legend
// title, the group titles and the item descriptions. The edits take digits only. Template order
// is the tab order.
#include "platform/win/DialogTemplate.h"
#include "plenaro/resources/LibraryModule.h"

namespace {

using namespace plat::dialog;

DialogTemplate Build() {
    DialogTemplate t = Dialog(1035, "图例文本显示设置", 300, 177, kPage);
    t.items = {
        GroupBox("单位(毫米)", IDC_STATIC, 6, 2, 231, 153),
        Label("图例标题与分组间距:", IDC_STATIC, 14, 17, 100, 8),
        Edit(1002, 125, 14, 102, 14, ES_NUMBER),
        Label("分组行距:", IDC_STATIC, 14, 34, 100, 8),
        Edit(1000, 125, 31, 102, 14, ES_NUMBER),
        Label("分组列距:", IDC_STATIC, 14, 51, 100, 8),
        Edit(1001, 125, 48, 102, 14, ES_NUMBER),
        Label("组内条目行距:", IDC_STATIC, 14, 68, 100, 8),
        Edit(1004, 125, 65, 102, 14, ES_NUMBER),
        Label("分组标题与条目间距:", IDC_STATIC, 14, 85, 100, 8),
        Edit(1005, 125, 82, 102, 14, ES_NUMBER),
        Label("条目高度:", IDC_STATIC, 14, 102, 100, 8),
        Edit(1006, 125, 99, 102, 14, ES_NUMBER),
        Label("条目符号宽度:", IDC_STATIC, 14, 119, 100, 8),
        Edit(1007, 125, 116, 102, 14, ES_NUMBER),
        Label("条目符号与描述间距:", IDC_STATIC, 14, 136, 100, 8),
        Edit(1008, 125, 133, 102, 14, ES_NUMBER),
        Label("分组列数:", IDC_STATIC, 15, 162, 100, 8),
        Edit(1003, 125, 159, 102, 14, ES_NUMBER),
        Button("图例标题", 1009, 247, 6, 50, 14),
        Button("分组标题", 1010, 247, 25, 50, 14),
        Button("条目描述", 1011, 247, 45, 50, 14),
    };
    return t;
}

const plenaro::DialogResource g_dialog(&Build);

}  // namespace
