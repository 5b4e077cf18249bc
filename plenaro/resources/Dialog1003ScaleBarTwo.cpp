// Dialog 1003, the page "属性二" of a scale bar: the unit in the group "数字"; in "尺身和刻度" the
// bar's outline width and colours on the left and the tick lines' width and colour on the right
// (colours as owner-drawn swatches); in "刻度值" the values' font with its picker button. The
// groups line up with those of "属性一".
// Template order is the tab order.
#include "platform/win/DialogTemplate.h"
#include "plenaro/resources/LibraryModule.h"

namespace {

using namespace plat::dialog;

DialogTemplate Build() {
    DialogTemplate t = Dialog(1003, "属性二", 250, 170, kPage);
    t.items = {
        GroupBox("数字", IDC_STATIC, 7, 5, 236, 33),
        Label("单位:", IDC_STATIC, 17, 20, 42, 8),
        DropList(8422, 68, 17, 80, 120),

        GroupBox("尺身和刻度", IDC_STATIC, 7, 42, 236, 67),
        Label("尺身线宽度:", IDC_STATIC, 17, 57, 48, 8),
        Edit(1016, 68, 54, 50, 14),
        Label("尺身线颜色:", IDC_STATIC, 17, 74, 48, 8),
        OwnerDrawn(1021, 68, 71, 50, 14),
        Label("尺身填充色:", IDC_STATIC, 17, 91, 48, 8),
        OwnerDrawn(1019, 68, 88, 50, 14),
        Label("刻度线宽度:", IDC_STATIC, 129, 57, 48, 8),
        Edit(8523, 180, 54, 50, 14),
        Label("刻度线颜色:", IDC_STATIC, 129, 74, 48, 8),
        OwnerDrawn(8130, 180, 71, 50, 14),

        GroupBox("刻度值", IDC_STATIC, 7, 113, 236, 50),
        Label("刻度值字体:", IDC_STATIC, 17, 131, 48, 8),
        Edit(1001, 68, 128, 140, 14, WS_DISABLED),
        Button("...", 1024, 212, 128, 18, 14),
    };
    return t;
}

const plenaro::DialogResource g_dialog(&Build);

}  // namespace
