// "选择数据库": the server and the database, each an editable drop-down, and the buttons.
#include "refhost/resources/DialogIds.h"
#include "refhost/resources/DialogLayout.h"
#include "refhost/resources/RefhostModule.h"

namespace {

using namespace refhost;
using namespace plat::dialog;

DialogTemplate Build() {
    DialogTemplate t = Dialog(ids::kDatabaseChooser, "选择数据库", 230, 74, kModal);
    t.items = {
        Label("服务器:", IDC_STATIC, 7, 9, 44, 8),
        DropDown(ids::kDbFolder, 54, 7, 169, 80),
        Label("数据库名:", IDC_STATIC, 7, 27, 44, 8),
        DropDown(ids::kDbName, 54, 25, 169, 80),
    };
    items::AddOkCancel(t, 223, 53);
    return t;
}

const DialogResource g_dialog(&Build);

}  // namespace
