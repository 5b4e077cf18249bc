// "选择颜色": a 16 x 16 grid of the colour library's 256 colours (18-pixel cells), the number of the
// chosen one with its red, green and blue, and the buttons.
#include "refhost/resources/DialogIds.h"
#include "refhost/resources/DialogItems.h"
#include "refhost/resources/RefhostModule.h"

namespace {

using namespace refhost;

DialogTemplate Build() {
    DialogTemplate t = items::Modal(ids::kColorPicker, "选择颜色", 206, 232);
    t.items = {
        items::Grid(ids::kCellGrid, 7, 7, 192, 178),
        items::Label("颜色号:", 7, 193, 32),
        items::Edit(ids::kNumber, 40, 191, 36),
        items::Label("", 84, 193, 115),
    };
    t.items.back().id = ids::kPickInfo;
    t.items.push_back(items::Push(ids::kNoColor, "无颜色", 7, 211));
    items::AddOkCancel(t, 199, 211);
    return t;
}

const DialogResource g_dialog(&Build);

}  // namespace
