// "选择线型" / "选择图案" (the dialog sets its caption by symbol type): the grid of numbered
// samples, the number of the chosen one with its name, and the buttons.
#include "refhost/dialogs/CCellGrid.h"
#include "refhost/resources/DialogIds.h"
#include "refhost/resources/DialogLayout.h"
#include "refhost/resources/RefhostModule.h"

namespace {

using namespace refhost;
using namespace plat::dialog;

DialogTemplate Build() {
    DialogTemplate t = Dialog(ids::kSymbolPicker, "选择线型", 214, 232, kModal);
    t.items = {
        Control(CCellGrid::kClassName, "", ids::kCellGrid, 7, 7, 200, 178, WS_TABSTOP),
        Label("编号:", IDC_STATIC, 7, 193, 24, 8),
        Edit(ids::kNumber, 32, 191, 36, 12, WS_BORDER),
        Label("", ids::kPickInfo, 76, 193, 130, 8),
    };
    items::AddOkCancel(t, 207, 211);
    return t;
}

const DialogResource g_dialog(&Build);

}  // namespace
