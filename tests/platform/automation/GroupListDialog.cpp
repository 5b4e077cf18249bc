/*
 * Runs a dialog around an owner-drawn list whose last row is the empty place for a new title. When
 * a label edit ends, TitleList stores the text and, for a title on the last row, sends
 * kTitleEntered to its parent, which appends the next empty row and selects the finished one. The
 * delete button's state is recomputed from the selection as messages pass through
 * PreTranslateMessage. RegisterResources has to run before DoModal, because the dialog and toolbar
 * are found by resource id.
 */
#include "GroupListDialog.h"

#include "platform/win/DialogTemplate.h"
#include "tests/support/AfxTestSupport.h"

namespace listtest {

constexpr UINT kTitleEntered = 0x7EC;

// Reflection hands the list its own end-of-edit notification, which Windows sends to the parent.
BEGIN_MESSAGE_MAP(TitleList, CListCtrl)
    ON_NOTIFY_REFLECT(LVN_ENDLABELEDITA, OnEndLabelEdit)
END_MESSAGE_MAP()

void TitleList::SetItemHeight(int height) {
    // Stored before the message below, because MeasureItem answers with it while that message is
    // being handled.
    height_ = height;
    // The list asks for its row height again when told that its position changed.
    CRect r;
    GetWindowRect(&r);
    // The size is the current one, so nothing is resized. The position and z-order fields stay
    // unset, and the flags mark them as not applying.
    WINDOWPOS pos;
    pos.hwnd = m_hWnd;
    pos.cx = r.Width();
    pos.cy = r.Height();
    pos.flags = SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOZORDER;
    SendMessage(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
}

void TitleList::MeasureItem(LPMEASUREITEMSTRUCT item) {
    item->itemHeight = static_cast<UINT>(height_);
}

void TitleList::DrawItem(LPDRAWITEMSTRUCT item) {
    drawn.push_back(static_cast<int>(item->itemID));
    CDC* dc = CDC::FromHandle(item->hDC);
    CRect r = item->rcItem;
    bool selected = (item->itemState & ODS_SELECTED) != 0;
    dc->FillSolidRect(&r, selected ? RGB(49, 106, 197) : GetSysColor(COLOR_WINDOW));
    dc->SetTextColor(selected ? RGB(255, 255, 255) : GetSysColor(COLOR_WINDOWTEXT));
    dc->SetBkMode(TRANSPARENT);
    CString text = GetItemText(static_cast<int>(item->itemID), 0);
    // Moved only after the fill, so the background covers the full row and just the text is inset.
    r.left += 4;
    dc->DrawText(text, &r, DT_SINGLELINE | DT_VCENTER);
}

void TitleList::OnEndLabelEdit(NMHDR* header, LRESULT* result) {
    auto* info = reinterpret_cast<NMLVDISPINFOA*>(header);
    *result = 0;
    if (!info->item.pszText) return;  // cancelled
    SetItemText(info->item.iItem, info->item.iSubItem, info->item.pszText);
    // With one row, a title on row 0 matches 1 - 1 and is announced; an empty text or an edit of
    // an earlier row is only stored. The text is set first, so the parent finds the row already
    // filled.
    if (info->item.iItem == GetItemCount() - 1 && *info->item.pszText)
        GetParent()->SendMessage(kTitleEntered);
}

BEGIN_MESSAGE_MAP(GroupListDialog, CDialog)
    ON_NOTIFY(NM_CLICK, kGroups, OnClickGroups)
    ON_NOTIFY(NM_DBLCLK, kGroups, OnDoubleClickGroups)
    ON_MESSAGE(kTitleEntered, OnTitleEntered)
    ON_COMMAND(kDelete, OnDelete)
    ON_UPDATE_COMMAND_UI(kDelete, OnUpdateDelete)
END_MESSAGE_MAP()

void GroupListDialog::RegisterResources() {
    DialogItemTemplate list;
    list.className = "SysListView32";
    list.id = kGroups;
    list.x = 7;
    list.y = 28;
    list.cx = 108;
    list.cy = 100;
    list.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL |
                 LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED;
    DialogTemplate t = plat::dialog::Dialog(kDialog, "图例分组", 160, 160, plat::dialog::kModal,
                                            {list, plat::dialog::Button("取消", IDCANCEL, 100, 140, 50, 14)});
    plat::AddDialogTemplate(afxtest::TestModule(), t);
    plat::RegisterToolbar(afxtest::TestModule(), kToolbar, 16, 16, {kUp, kDelete});
    // The part after the line break is what the button's tooltip shows.
    plat::RegisterStrings(afxtest::TestModule(), {{static_cast<int>(kDelete), "删除\n删除分组标题"}});
}

void GroupListDialog::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, kGroups, groups);
}

BOOL GroupListDialog::OnInitDialog() {
    // Must come first: it runs DoDataExchange, which binds groups to its window, and the calls
    // below need that window.
    CDialog::OnInitDialog();
    CRect client;
    groups.GetClientRect(&client);
    groups.InsertColumn(0, "分组标题", LVCFMT_LEFT, client.Width());
    // The list window existed before groups was bound to it, so its rows have to be measured again
    // through MeasureItem.
    groups.SetItemHeight(kRowHeight);
    groups.InsertItem(0, "");
    toolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS);
    toolBar.LoadToolBar(kToolbar);
    RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, 0);
    tips.Create(this);
    tips.AddTool(&groups, "请双击列表末项添加分组标题");
    // One value sets all the delays: at 100 the hint appears after 100 ms and stays for ten times
    // that, 1000 ms.
    tips.SetDelayTime(kHintDelay);
    return TRUE;
}

BOOL GroupListDialog::PreTranslateMessage(MSG* msg) {
    tips.RelayEvent(msg);
    // A modal dialog has no frame window to refresh its toolbar, so it happens here. TRUE disables
    // buttons without a handler, such as kUp.
    if (toolBar.IsWindowVisible()) toolBar.OnUpdateCmdUI(this, TRUE);
    return CDialog::PreTranslateMessage(msg);
}

void GroupListDialog::OnClickGroups(NMHDR* header, LRESULT*) {
    heard.push_back("click " + std::to_string(reinterpret_cast<NMITEMACTIVATE*>(header)->iItem));
}

void GroupListDialog::OnDoubleClickGroups(NMHDR* header, LRESULT*) {
    int row = reinterpret_cast<NMITEMACTIVATE*>(header)->iItem;
    // A double click below the rows reports -1, and there is no label to edit.
    if (row >= 0) groups.EditLabel(row);
}

LRESULT GroupListDialog::OnTitleEntered(WPARAM, LPARAM) {
    // Taken before the insert, so it is the row just filled: with one row it is 0, the new empty
    // row becomes 1, and "added 0" is logged.
    int row = groups.GetItemCount() - 1;
    groups.InsertItem(row + 1, "");
    groups.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    heard.push_back("added " + std::to_string(row));
    return 1;
}

// Takes the selected row as it is; the range check lives in OnUpdateDelete.
void GroupListDialog::OnDelete() {
    int row = groups.GetNextItem(-1, LVNI_SELECTED);
    groups.DeleteItem(row);
    heard.push_back("deleted " + std::to_string(row));
}

void GroupListDialog::OnUpdateDelete(CCmdUI* ui) {
    int row = groups.GetNextItem(-1, LVNI_SELECTED);
    // With two rows, row 0 enables the button (0 < 1) and row 1, the empty one, does not. No
    // selection gives -1, which disables it too.
    ui->Enable(row >= 0 && row < groups.GetItemCount() - 1);
}

}  // namespace listtest
