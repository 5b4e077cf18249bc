// "选择指北针样式": a grid of the database's north-arrow styles drawn with their names, the number
// of the chosen one, and the buttons.
#include "refhost/resources/DialogIds.h"
#include "refhost/resources/DialogItems.h"
#include "refhost/resources/RefhostModule.h"

namespace {

using namespace refhost;

DialogTemplate Build() {
    DialogTemplate t = items::Modal(ids::kNArrowStylePicker, "选择指北针样式", 214, 274);
    t.items = {
        items::Grid(ids::kCellGrid, 7, 7, 200, 222),
        items::Label("样式号:", 7, 237, 32),
        items::Edit(ids::kNumber, 40, 235, 36),
        items::Label("", 84, 237, 123),
    };
    t.items.back().id = ids::kPickInfo;
    items::AddOkCancel(t, 207, 253);
    return t;
}

const DialogResource g_dialog(&Build);

}  // namespace
