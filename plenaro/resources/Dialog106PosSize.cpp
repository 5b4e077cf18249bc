// Dialog 106, the page "位置与大小": the lower-left corner and the size of the frame, each pair in
// its group, and the centring check box. Template order is the tab order.
#include "platform/win/DialogTemplate.h"
#include "plenaro/resources/LibraryModule.h"

namespace {

using namespace plat::dialog;

DialogTemplate Build() {
    DialogTemplate t = Dialog(106, "位置与大小", 250, 150, kPage);
    t.items = {
        GroupBox("左下角坐标", IDC_STATIC, 7, 7, 236, 42),
        Label("X:", IDC_STATIC, 17, 26, 22, 8),
        Edit(1000, 41, 23, 72, 14),
        Label("Y:", IDC_STATIC, 131, 26, 22, 8),
        Edit(1001, 155, 23, 72, 14),
        GroupBox("大小", IDC_STATIC, 7, 57, 236, 42),
        Label("高度:", IDC_STATIC, 17, 76, 22, 8),
        Edit(1003, 41, 73, 72, 14),
        Label("宽度:", IDC_STATIC, 131, 76, 22, 8),
        Edit(1002, 155, 73, 72, 14),
        CheckBox("居中显示", 1007, 9, 109, 64, 10),
    };
    return t;
}

const plenaro::DialogResource g_dialog(&Build);

}  // namespace
