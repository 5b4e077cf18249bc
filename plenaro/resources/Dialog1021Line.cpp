// Dialog 1021, the page "线": the line's colour swatch, width and pattern coefficients with the
// two style buttons in the group "线型参数", and the preview below. Template order is the tab
// order.
#include "platform/win/DialogTemplate.h"
#include "plenaro/resources/LibraryModule.h"

namespace {

using namespace plat::dialog;

DialogTemplate Build() {
    DialogTemplate t = Dialog(1021, "线", 250, 150, kPage);
    t.items = {
        GroupBox("线型参数", IDC_STATIC, 7, 7, 236, 82),
        Label("颜色:", IDC_STATIC, 17, 25, 30, 8),
        OwnerDrawn(1010, 51, 22, 66, 14),
        Label("线宽:", IDC_STATIC, 17, 45, 30, 8),
        Edit(1000, 51, 42, 66, 14),
        Label("X系数:", IDC_STATIC, 131, 25, 30, 8),
        Edit(1001, 165, 22, 66, 14),
        Label("Y系数:", IDC_STATIC, 131, 45, 30, 8),
        Edit(1002, 165, 42, 66, 14),
        Button("线型风格", 1009, 51, 66, 66, 14),
        Button("更多风格...", 1105, 165, 66, 66, 14),
        GroupBox("预览", IDC_STATIC, 7, 95, 236, 48),
        Static(1107, 17, 108, 216, 28, SS_ETCHEDFRAME),
    };
    return t;
}

const plenaro::DialogResource g_dialog(&Build);

}  // namespace
