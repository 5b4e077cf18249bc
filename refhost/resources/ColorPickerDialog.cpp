// "选择颜色": a 16 x 16 grid of the colour library's 256 colours (18-pixel cells), the number of the
// chosen one with its red, green and blue, and the buttons.
#include "refhost/dialogs/CCellGrid.h"
#include "refhost/resources/DialogIds.h"
#include "refhost/resources/DialogLayout.h"
#include "refhost/resources/RefhostModule.h"

namespace {

using namespace refhost;
using namespace plat::dialog;

DialogTemplate Build() {
    DialogTemplate t = Dialog(ids::kColorPicker, "选择颜色", 206, 232, kModal);
    t.items = {
        Control(CCellGrid::kClassName, "", ids::kCellGrid, 7, 7, 192, 178, WS_TABSTOP),
        Label("颜色号:", IDC_STATIC, 7, 193, 32, 8),
        Edit(ids::kNumber, 40, 191, 36, 12, WS_BORDER),
        Label("", ids::kPickInfo, 84, 193, 115, 8),
    };
    t.items.push_back(Button("无颜色", ids::kNoColor, 7, 211, 50, 14));
    items::AddOkCancel(t, 199, 211);
    return t;
}

const DialogResource g_dialog(&Build);

}  // namespace
