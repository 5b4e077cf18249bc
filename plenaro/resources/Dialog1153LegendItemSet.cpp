// Dialog 1153, the page "图例分组条目设置": the list of group titles on the left, the items of
// the selected group on the right, and the symbol type for new items below them. The two toolbars
// are created by the page above the lists. Template order is the tab order.
#include "platform/win/DialogTemplate.h"
#include "plenaro/resources/LibraryModule.h"

namespace {

using namespace plat::dialog;

// Report view, one row selected at a time and shown so when the list has no focus, rows drawn by
// the list control at a fixed height.
constexpr DWORD kLegendList =
    WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED;

DialogTemplate Build() {
    DialogTemplate t = Dialog(1153, "图例分组条目设置", 304, 177, kPage);
    t.items = {
        Label("图例分组", 1336, 3, 1, 88, 8),
        Control("SysListView32", "", 1324, 3, 28, 108, 147, kLegendList),
        Label("图例条目", 1335, 131, 1, 88, 8),
        Control("SysListView32", "", 1119, 131, 28, 170, 133, kLegendList),
        Label("符号类型:", 1337, 133, 166, 40, 8),
        DropList(1334, 183, 163, 117, 39),
    };
    return t;
}

const plenaro::DialogResource g_dialog(&Build);

}  // namespace
