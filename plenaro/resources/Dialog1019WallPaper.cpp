// Dialog 1019, the page "区": the fill colour, the pattern's size, angle and colour with the two
// style buttons in the group "填充参数", and the preview below. Template order is the tab order.
#include "platform/win/DialogTemplate.h"
#include "plenaro/resources/LibraryModule.h"

namespace {

using namespace plat::dialog;

DialogTemplate Build() {
    DialogTemplate t = Dialog(1019, "区", 250, 150, kPage);
    t.items = {
        GroupBox("填充参数", IDC_STATIC, 7, 7, 236, 90),
        Label("填充色:", IDC_STATIC, 17, 23, 40, 8),
        OwnerDrawn(1009, 59, 20, 58, 14),
        Label("图案高度:", IDC_STATIC, 17, 42, 40, 8),
        Edit(1000, 59, 39, 58, 14),
        Label("图案宽度:", IDC_STATIC, 131, 42, 40, 8),
        Edit(1001, 173, 39, 58, 14),
        Label("图案角度:", IDC_STATIC, 17, 61, 40, 8),
        Edit(1002, 59, 58, 58, 14),
        Label("图案色:", IDC_STATIC, 131, 61, 40, 8),
        OwnerDrawn(1105, 173, 58, 58, 14),
        Button("图案风格", 1102, 59, 77, 58, 14),
        Button("更多风格...", 1104, 173, 77, 58, 14),
        GroupBox("预览", IDC_STATIC, 7, 101, 236, 42),
        Static(1108, 17, 113, 216, 24, SS_ETCHEDFRAME),
    };
    return t;
}

const plenaro::DialogResource g_dialog(&Build);

}  // namespace
