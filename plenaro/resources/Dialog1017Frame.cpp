// Dialog 1017, the page "外框和背景": the background and border switches with their style buttons
// in the group "属性", and the preview area to its right. Template order is the tab order.
#include "platform/win/DialogTemplate.h"
#include "plenaro/resources/LibraryModule.h"

namespace {

using namespace plat::dialog;

DialogTemplate Build() {
    DialogTemplate t = Dialog(1017, "外框和背景", 250, 150, kPage);
    t.items = {
        GroupBox("属性", IDC_STATIC, 7, 7, 128, 100),  CheckBox("显示背景", 1008, 19, 24, 80, 10),
        Button("样式", 1009, 31, 38, 50, 14),          CheckBox("显示边框", 1007, 19, 64, 80, 10),
        Button("样式", 1010, 31, 78, 50, 14),          Label("预览:", IDC_STATIC, 151, 12, 40, 8),
        Static(1110, 151, 24, 82, 83, SS_ETCHEDFRAME),
    };
    return t;
}

const plenaro::DialogResource g_dialog(&Build);

}  // namespace
