/*
 * Turns each call into a TCM_ message to the tab control window, which holds the items, so the
 * window must exist first. Results are the control's own replies.
 */
#include "platform/afx/CTabCtrl.h"

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("SysTabControl32", "", style, rect, parent, id);
}

// The caller sets item->mask to choose the fields to fetch; for text it also supplies the buffer
// and its size.
BOOL CTabCtrl::GetItem(int index, TCITEMA* item) const {
    return static_cast<BOOL>(
        SendMessage(TCM_GETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

BOOL CTabCtrl::SetItem(int index, TCITEMA* item) {
    return static_cast<BOOL>(
        SendMessage(TCM_SETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

int CTabCtrl::InsertItem(int index, TCITEMA* item) {
    return static_cast<int>(
        SendMessage(TCM_INSERTITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

int CTabCtrl::InsertItem(int index, LPCSTR label) {
    TCITEMA item;
    item.mask = TCIF_TEXT;
    // The structure wants a writable pointer, but inserting only reads the label.
    item.pszText = const_cast<LPSTR>(label ? label : "");
    return InsertItem(index, &item);
}

// Items after the deleted one move down by one index.
BOOL CTabCtrl::DeleteItem(int index) {
    return static_cast<BOOL>(SendMessage(TCM_DELETEITEM, static_cast<WPARAM>(index)));
}
BOOL CTabCtrl::DeleteAllItems() {
    return static_cast<BOOL>(SendMessage(TCM_DELETEALLITEMS));
}

BOOL CTabCtrl::GetItemRect(int index, LPRECT rect) const {
    return static_cast<BOOL>(
        SendMessage(TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}

// Changes rect in place: TRUE turns a display area into the window rectangle around it, FALSE does
// the reverse.
void CTabCtrl::AdjustRect(BOOL larger, LPRECT rect) {
    SendMessage(TCM_ADJUSTRECT, static_cast<WPARAM>(larger), reinterpret_cast<LPARAM>(rect));
}
