// "选择线型" / "选择图案" (the dialog sets its caption by symbol type): the grid of numbered
// samples, the number of the chosen one with its name, and the buttons.
#include "refhost/resources/DialogIds.h"
#include "refhost/resources/DialogItems.h"
#include "refhost/resources/RefhostModule.h"

namespace {

using namespace refhost;

DialogTemplate Build() {
    DialogTemplate t = items::Modal(ids::kSymbolPicker, "选择线型", 214, 232);
    t.items = {
        items::Grid(ids::kCellGrid, 7, 7, 200, 178),
        items::Label("编号:", 7, 193, 24),
        items::Edit(ids::kNumber, 32, 191, 36),
        items::Label("", 76, 193, 130),
    };
    t.items.back().id = ids::kPickInfo;
    items::AddOkCancel(t, 207, 211);
    return t;
}

const DialogResource g_dialog(&Build);

}  // namespace
