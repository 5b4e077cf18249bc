// Dialog 1008, the page "指北针属性": the live drawing of the north arrow on the left with the
// button that takes another style below it; the colour swatch and the angle on the right.
#include "platform/win/DialogTemplate.h"
#include "plenaro/resources/LibraryModule.h"

namespace {

using namespace plat::dialog;

DialogTemplate Build() {
    DialogTemplate t = Dialog(1008, "指北针属性", 250, 150, kPage | WS_CAPTION);
    t.items = {
        GroupBox("选择指北针", IDC_STATIC, 7, 7, 236, 134),
        // The live drawing: 82 x 83 dialog units are 123 x 135 pixels.
        Static(1050, 18, 22, 82, 83, SS_GRAYFRAME),
        Button("更多样式", 1047, 27, 115, 64, 14),
        Label("指北针颜色:", IDC_STATIC, 116, 34, 52, 10),
        OwnerDrawn(1043, 170, 31, 52, 15),
        Label("倾角(0-360):", IDC_STATIC, 116, 60, 52, 10),
        Edit(1054, 170, 57, 42, 14),
        // Arrows only: the bar is no taller than its two arrow buttons.
        ScrollBar(1113, 212, 57, 10, 14, SBS_VERT),
    };
    return t;
}

const plenaro::DialogResource g_dialog(&Build);

}  // namespace
