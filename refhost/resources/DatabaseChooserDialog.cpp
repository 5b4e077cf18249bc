// "选择数据库": the server and the database, each an editable drop-down, and the buttons.
#include "refhost/resources/DialogIds.h"
#include "refhost/resources/DialogItems.h"
#include "refhost/resources/RefhostModule.h"

namespace {

using namespace refhost;

DialogItemTemplate Editable(int id, int x, int y, int cx) {
    DialogItemTemplate item = items::DropList(id, x, y, cx, 80);
    item.style = (item.style & ~CBS_DROPDOWNLIST) | CBS_DROPDOWN | CBS_AUTOHSCROLL;
    return item;
}

DialogTemplate Build() {
    DialogTemplate t = items::Modal(ids::kDatabaseChooser, "选择数据库", 230, 74);
    t.items = {
        items::Label("服务器:", 7, 9, 44),
        Editable(ids::kDbFolder, 54, 7, 169),
        items::Label("数据库名:", 7, 27, 44),
        Editable(ids::kDbName, 54, 25, 169),
    };
    items::AddOkCancel(t, 223, 53);
    return t;
}

const DialogResource g_dialog(&Build);

}  // namespace
