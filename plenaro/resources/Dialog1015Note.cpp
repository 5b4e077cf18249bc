// Dialog 1015, the page "文本": the title on several lines, its angle, spacing and colour, the
// text-style button, the font with its picker, and the preview below. Template order is the tab
// order.
#include "platform/win/DialogTemplate.h"
#include "plenaro/resources/LibraryModule.h"

namespace {

using namespace plat::dialog;

DialogTemplate Build() {
    DialogTemplate t = Dialog(1015, "文本", 250, 150, kPage);
    t.items = {
        Label("标题:", IDC_STATIC, 9, 10, 30, 8),
        MultiLineEdit(1000, 43, 7, 200, 30, WS_VSCROLL),
        Label("角度:", IDC_STATIC, 9, 46, 30, 8),
        Edit(1002, 43, 43, 70, 14),
        Label("字间距:", IDC_STATIC, 131, 46, 36, 8),
        Edit(1101, 173, 43, 70, 14),
        Label("颜色:", IDC_STATIC, 9, 65, 30, 8),
        OwnerDrawn(1011, 43, 62, 70, 14),
        Button("更多风格...", 1010, 173, 62, 70, 14),
        Label("字体:", IDC_STATIC, 9, 84, 30, 8),
        Control("Edit", "", 1001, 43, 81, 170, 14, WS_DISABLED | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE),
        Button("字体", 1009, 217, 81, 26, 14),
        GroupBox("预览", IDC_STATIC, 7, 100, 236, 43),
        Static(1109, 17, 112, 216, 25, SS_ETCHEDFRAME),
    };
    return t;
}

const plenaro::DialogResource g_dialog(&Build);

}  // namespace
