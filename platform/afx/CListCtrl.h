// A list view in report view: columns under a header, rows of text cells with a 32-bit item data,
// the selected and focused states, the selection mark, and an in-place editor for text cells; or
// in icon view (LVS_ICON), entries drawn as an image of the normal image list over a label.
//
// An owner-drawn list (LVS_OWNERDRAWFIXED) draws its rows in DrawItem when its parent does not, and
// gives its row height in MeasureItem; the list asks for it again on WM_WINDOWPOSCHANGED, so
//     SendMessage(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
// after changing the answer applies a new height.
#pragma once

#include "platform/afx/CEdit.h"
#include "platform/afx/CHeaderCtrl.h"
#include "platform/afx/CImageList.h"
#include "platform/afx/CWnd.h"

class CListCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // ---- columns ----
    // width -1: as wide as the heading's text; subItem is the column's own index here.
    int InsertColumn(int column, LPCSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    int InsertColumn(int column, const LVCOLUMNA* info);
    BOOL DeleteColumn(int column);
    BOOL GetColumn(int column, LVCOLUMNA* info) const;
    BOOL SetColumn(int column, const LVCOLUMNA* info);
    int GetColumnWidth(int column) const;
    BOOL SetColumnWidth(int column, int width);
    CHeaderCtrl* GetHeaderCtrl() const;

    // ---- rows ----
    int GetItemCount() const;
    int InsertItem(int item, LPCSTR text);
    int InsertItem(int item, LPCSTR text, int image);  // with its image of the list's image list
    int InsertItem(const LVITEMA* item);
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();
    BOOL GetItem(LVITEMA* item) const;
    BOOL SetItem(const LVITEMA* item);
    CString GetItemText(int item, int subItem) const;
    int GetItemText(int item, int subItem, LPSTR buffer, int length) const;
    BOOL SetItemText(int item, int subItem, LPCSTR text);
    DWORD_PTR GetItemData(int item) const;
    BOOL SetItemData(int item, DWORD_PTR data);

    // ---- images (LVSIL_NORMAL for the icon view) ----
    // The list keeps the handle and does not own the list: it must outlive the control's use of it.
    // Returns the handle the list had.
    HIMAGELIST SetImageList(CImageList* list, int kind);
    HIMAGELIST GetImageList(int kind) const;

    // ---- states and the selection mark ----
    BOOL SetItemState(int item, UINT state, UINT mask);
    UINT GetItemState(int item, UINT mask) const;
    int GetNextItem(int item, int flags) const;  // after `item` (-1: from the start); -1 when none
    UINT GetSelectedCount() const;
    int GetSelectionMark() const;
    int SetSelectionMark(int item);

    // ---- geometry and scrolling ----
    BOOL GetItemRect(int item, LPRECT rect, UINT code) const;  // code LVIR_BOUNDS, LVIR_LABEL, ...
    BOOL GetSubItemRect(int item, int subItem, int code, CRect& rect) const;
    int HitTest(CPoint point, UINT* flags = nullptr) const;
    int HitTest(LVHITTESTINFO* info) const;
    int SubItemHitTest(LVHITTESTINFO* info) const;
    int GetTopIndex() const;
    int GetCountPerPage() const;
    BOOL Scroll(CSize size);  // by pixels, rounded to whole rows
    BOOL EnsureVisible(int item, BOOL partialOK);
    BOOL RedrawItems(int first, int last);

    // ---- in-place editing ----
    CEdit* EditLabel(int item);                 // the text of column 0
    CEdit* EditSubItem(int item, int subItem);  // any text cell (this platform's own)
    CEdit* GetEditControl() const;
    void CancelEditLabel();

    // ---- owner drawing ----
    virtual void DrawItem(LPDRAWITEMSTRUCT item);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT item);
    BOOL OnChildNotify(UINT message, WPARAM wp, LPARAM lp, LRESULT* result) override;
};
