// "选择指北针样式": a grid of the database's north-arrow styles drawn with their names, the number
// of the chosen one, and the buttons.
#include "refhost/dialogs/CCellGrid.h"
#include "refhost/resources/DialogIds.h"
#include "refhost/resources/DialogLayout.h"
#include "refhost/resources/RefhostModule.h"

namespace {

using namespace refhost;
using namespace plat::dialog;

DialogTemplate Build() {
    DialogTemplate t = Dialog(ids::kNArrowStylePicker, "选择指北针样式", 214, 274, kModal);
    t.items = {
        Control(CCellGrid::kClassName, "", ids::kCellGrid, 7, 7, 200, 222, WS_TABSTOP),
        Label("样式号:", IDC_STATIC, 7, 237, 32, 8),
        Edit(ids::kNumber, 40, 235, 36, 12, WS_BORDER),
        Label("", ids::kPickInfo, 84, 237, 123, 8),
    };
    items::AddOkCancel(t, 207, 253);
    return t;
}

const DialogResource g_dialog(&Build);

}  // namespace
