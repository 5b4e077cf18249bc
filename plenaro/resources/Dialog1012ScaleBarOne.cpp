// Dialog 1012, the page "属性一" of a scale bar: the counts in the group "尺身", the values'
// frequency and distances in "刻度值", the tick lines' frequency and heights in "刻度线".
// Template order is the tab order.
#include "platform/win/DialogTemplate.h"
#include "plenaro/resources/LibraryModule.h"

namespace {

using namespace plat::dialog;

DialogTemplate Build() {
    DialogTemplate t = Dialog(1012, "属性一", 250, 170, kPage);
    t.items = {
        GroupBox("尺身", IDC_STATIC, 7, 5, 236, 33),
        Label("刻度数:", IDC_STATIC, 17, 20, 42, 8),
        Edit(1081, 68, 17, 50, 14),
        Label("子刻度数:", IDC_STATIC, 129, 20, 50, 8),
        Edit(1082, 180, 17, 50, 14),

        GroupBox("刻度值", IDC_STATIC, 7, 42, 236, 67),
        Label("频度:", IDC_STATIC, 17, 57, 42, 8),
        DropList(1026, 68, 54, 162, 90),
        Label("单位长度代表的距离:", IDC_STATIC, 17, 74, 88, 8),
        Edit(1000, 108, 71, 122, 14),
        Label("刻度值到尺身的距离:", IDC_STATIC, 17, 91, 88, 8),
        Edit(1085, 108, 88, 122, 14, WS_DISABLED),

        GroupBox("刻度线", IDC_STATIC, 7, 113, 236, 50),
        Label("频度:", IDC_STATIC, 17, 128, 42, 8),
        DropList(1086, 68, 125, 162, 90),
        Label("刻度线高:", IDC_STATIC, 17, 145, 42, 8),
        Edit(1087, 68, 142, 50, 14),
        Label("子刻度线高:", IDC_STATIC, 129, 145, 50, 8),
        Edit(1088, 180, 142, 50, 14),
    };
    return t;
}

const plenaro::DialogResource g_dialog(&Build);

}  // namespace
