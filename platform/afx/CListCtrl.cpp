/*
 * Drives a native list view by messages: nearly every method packs its arguments into a message or
 * a structure, sends it and casts the answer. The object keeps no rows, columns or states of its
 * own; the control holds them, so calls need an existing window. Cell text goes through TextItem,
 * item data through GetItem and SetItem. Owner-draw messages come back from the parent through
 * OnChildNotify to two overridable hooks.
 */
#include "platform/afx/CListCtrl.h"

#include <cstring>

#include "platform/afx/CDC.h"
#include "platform/win/controls/ListView.h"

namespace {

// The row is left to the caller: insertions set iItem, while the cell text messages carry the row
// in wParam. `length` matters when the control writes text into the buffer.
LVITEMA TextItem(int subItem, LPSTR text, int length = 0) {
    LVITEMA item;
    item.mask = LVIF_TEXT;
    item.iSubItem = subItem;
    item.pszText = text;
    item.cchTextMax = length;
    return item;
}

}  // namespace

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(plat::controls::kListViewClass, "", style, rect, parent, id);
}

// ---- columns ---------------------------------------------------------------------------------

int CListCtrl::InsertColumn(int column, LPCSTR heading, int format, int width, int) {
    LVCOLUMNA info;
    info.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH;
    // The structure has one non-const text pointer for reading and writing alike; an insertion
    // only reads it. A null heading becomes an empty string, which strlen below can measure.
    info.pszText = const_cast<LPSTR>(heading ? heading : "");
    info.fmt = format;
    // Any negative width asks for measuring, not just the default -1. A heading 40 pixels wide
    // makes a column of 55.
    if (width < 0) {
        // As wide as the heading, with the room the header leaves around its text.
        CDC* dc = GetDC();
        CSize extent =
            dc ? dc->GetTextExtent(info.pszText, static_cast<int>(std::strlen(info.pszText))) : CSize();
        ReleaseDC(dc);
        width = extent.cx + 15;
    }
    info.cx = width;
    return InsertColumn(column, &info);
}

int CListCtrl::InsertColumn(int column, const LVCOLUMNA* info) {
    return static_cast<int>(
        SendMessage(LVM_INSERTCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(info)));
}

BOOL CListCtrl::DeleteColumn(int column) {
    return static_cast<BOOL>(SendMessage(LVM_DELETECOLUMN, static_cast<WPARAM>(column)));
}

BOOL CListCtrl::GetColumn(int column, LVCOLUMNA* info) const {
    return static_cast<BOOL>(
        SendMessage(LVM_GETCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(info)));
}

BOOL CListCtrl::SetColumn(int column, const LVCOLUMNA* info) {
    return static_cast<BOOL>(
        SendMessage(LVM_SETCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(info)));
}

int CListCtrl::GetColumnWidth(int column) const {
    return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column)));
}

// MAKELPARAM puts the width in the low word, so 16 bits of it are passed: 120 travels as
// 0x00000078.
BOOL CListCtrl::SetColumnWidth(int column, int width) {
    return static_cast<BOOL>(
        SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), MAKELPARAM(width, 0)));
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
    return static_cast<CHeaderCtrl*>(FromHandle(reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER))));
}

// ---- rows ------------------------------------------------------------------------------------

int CListCtrl::GetItemCount() const {
    return static_cast<int>(SendMessage(LVM_GETITEMCOUNT));
}

int CListCtrl::InsertItem(int item, LPCSTR text) {
    LVITEMA info = TextItem(0, const_cast<LPSTR>(text ? text : ""));
    info.iItem = item;
    return InsertItem(&info);
}

int CListCtrl::InsertItem(int item, LPCSTR text, int image) {
    LVITEMA info = TextItem(0, const_cast<LPSTR>(text ? text : ""));
    // Without this flag the control ignores iImage, an index into the image list given by
    // SetImageList.
    info.mask |= LVIF_IMAGE;
    info.iItem = item;
    info.iImage = image;
    return InsertItem(&info);
}

HIMAGELIST CListCtrl::SetImageList(CImageList* list, int kind) {
    return reinterpret_cast<HIMAGELIST>(
        SendMessage(LVM_SETIMAGELIST, static_cast<WPARAM>(kind),
                    reinterpret_cast<LPARAM>(list ? list->GetSafeHandle() : nullptr)));
}

HIMAGELIST CListCtrl::GetImageList(int kind) const {
    return reinterpret_cast<HIMAGELIST>(SendMessage(LVM_GETIMAGELIST, static_cast<WPARAM>(kind)));
}

int CListCtrl::InsertItem(const LVITEMA* item) {
    return static_cast<int>(SendMessage(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(item)));
}

BOOL CListCtrl::DeleteItem(int item) {
    return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(item)));
}

BOOL CListCtrl::DeleteAllItems() {
    return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS));
}

BOOL CListCtrl::GetItem(LVITEMA* item) const {
    return static_cast<BOOL>(SendMessage(LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(item)));
}

BOOL CListCtrl::SetItem(const LVITEMA* item) {
    return static_cast<BOOL>(SendMessage(LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(item)));
}

CString CListCtrl::GetItemText(int item, int subItem) const {
    // Cells are as long as the user typed them; a buffer of a few kilobytes holds any.
    CString text;
    // GetBuffer(4096) leaves room for 4096 characters and the terminator, and cchTextMax counts
    // the terminator, hence 4097. Longer text is cut off.
    LVITEMA info = TextItem(subItem, text.GetBuffer(4096), 4097);
    SendMessage(LVM_GETITEMTEXTA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&info));
    // Sets the string's length again from the terminator in the buffer; the string must not be
    // used as a CString before this.
    text.ReleaseBuffer();
    return text;
}

// `length` includes the terminator, so a buffer of 10 takes up to 9 characters. The answer is the
// number of characters copied.
int CListCtrl::GetItemText(int item, int subItem, LPSTR buffer, int length) const {
    LVITEMA info = TextItem(subItem, buffer, length);
    return static_cast<int>(
        SendMessage(LVM_GETITEMTEXTA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&info)));
}

BOOL CListCtrl::SetItemText(int item, int subItem, LPCSTR text) {
    LVITEMA info = TextItem(subItem, const_cast<LPSTR>(text ? text : ""));
    return static_cast<BOOL>(
        SendMessage(LVM_SETITEMTEXTA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&info)));
}

// Gives 0 for a row that cannot be read as well as for stored data of 0, so callers cannot tell
// the two apart.
DWORD_PTR CListCtrl::GetItemData(int item) const {
    LVITEMA info;
    info.mask = LVIF_PARAM;
    info.iItem = item;
    return GetItem(&info) ? static_cast<DWORD_PTR>(info.lParam) : 0;
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data) {
    LVITEMA info;
    // Just lParam is marked as valid, so the row's text, image and states stay as they are.
    info.mask = LVIF_PARAM;
    info.iItem = item;
    info.lParam = static_cast<LPARAM>(data);
    return SetItem(&info);
}

// ---- states and the selection mark -----------------------------------------------------------

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
    LVITEMA info;
    // Bits in `mask` take their value from `state`, the others stay. State LVIS_SELECTED with mask
    // LVIS_SELECTED | LVIS_FOCUSED selects the row and takes the focus mark off it.
    info.state = state;
    info.stateMask = mask;
    return static_cast<BOOL>(
        SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&info)));
}

UINT CListCtrl::GetItemState(int item, UINT mask) const {
    return static_cast<UINT>(
        SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(item), static_cast<LPARAM>(mask)));
}

// To walk the selected rows, start with -1 and LVNI_SELECTED and pass each answer back in until -1
// comes.
int CListCtrl::GetNextItem(int item, int flags) const {
    return static_cast<int>(
        SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(item), static_cast<LPARAM>(flags)));
}

UINT CListCtrl::GetSelectedCount() const {
    return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT));
}

int CListCtrl::GetSelectionMark() const {
    return static_cast<int>(SendMessage(LVM_GETSELECTIONMARK));
}

int CListCtrl::SetSelectionMark(int item) {
    return static_cast<int>(SendMessage(LVM_SETSELECTIONMARK, 0, static_cast<LPARAM>(item)));
}

// ---- geometry and scrolling ------------------------------------------------------------------

BOOL CListCtrl::GetItemRect(int item, LPRECT rect, UINT code) const {
    if (!rect) return FALSE;
    // The message reads which part is wanted from rect->left, then overwrites the rectangle with
    // the answer.
    rect->left = static_cast<LONG>(code);
    return static_cast<BOOL>(
        SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(rect)));
}

BOOL CListCtrl::GetSubItemRect(int item, int subItem, int code, CRect& rect) const {
    // Two inputs travel in the output rectangle here: the column in top and the wanted part in
    // left.
    rect.top = subItem;
    rect.left = code;
    return static_cast<BOOL>(
        SendMessage(LVM_GETSUBITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&rect)));
}

int CListCtrl::HitTest(CPoint point, UINT* flags) const {
    LVHITTESTINFO info;
    info.pt = point;
    int row = HitTest(&info);
    // Written for a miss too, when the row is -1; the flags then tell where the point lies.
    if (flags) *flags = info.flags;
    return row;
}

int CListCtrl::HitTest(LVHITTESTINFO* info) const {
    return static_cast<int>(SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
}

int CListCtrl::SubItemHitTest(LVHITTESTINFO* info) const {
    return static_cast<int>(SendMessage(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(info)));
}

int CListCtrl::GetTopIndex() const {
    return static_cast<int>(SendMessage(LVM_GETTOPINDEX));
}

int CListCtrl::GetCountPerPage() const {
    return static_cast<int>(SendMessage(LVM_GETCOUNTPERPAGE));
}

BOOL CListCtrl::Scroll(CSize size) {
    return static_cast<BOOL>(
        SendMessage(LVM_SCROLL, static_cast<WPARAM>(size.cx), static_cast<LPARAM>(size.cy)));
}

BOOL CListCtrl::EnsureVisible(int item, BOOL partialOK) {
    return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(item), partialOK));
}

BOOL CListCtrl::RedrawItems(int first, int last) {
    // Both ends count: 2 to 4 marks three rows, and a `first` above `last` marks none. Rows
    // without a rectangle are skipped. The painting itself comes later, with WM_PAINT.
    for (int i = first; i <= last; ++i) {
        CRect r;
        if (GetItemRect(i, &r, LVIR_BOUNDS)) InvalidateRect(&r);
    }
    return TRUE;
}

// ---- in-place editing ------------------------------------------------------------------------

CEdit* CListCtrl::EditLabel(int item) {
    return static_cast<CEdit*>(
        FromHandle(reinterpret_cast<HWND>(SendMessage(LVM_EDITLABELA, static_cast<WPARAM>(item)))));
}

CEdit* CListCtrl::EditSubItem(int item, int subItem) {
    return static_cast<CEdit*>(FromHandle(reinterpret_cast<HWND>(
        SendMessage(LVM_EDITSUBITEMA, static_cast<WPARAM>(item), static_cast<LPARAM>(subItem)))));
}

CEdit* CListCtrl::GetEditControl() const {
    return static_cast<CEdit*>(FromHandle(reinterpret_cast<HWND>(SendMessage(LVM_GETEDITCONTROL))));
}

void CListCtrl::CancelEditLabel() {
    SendMessage(LVM_CANCELEDITLABEL);
}

// ---- owner drawing ---------------------------------------------------------------------------

void CListCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

// Leaves the structure untouched, so the height the sender put there stands unless a derived list
// overrides this.
void CListCtrl::MeasureItem(LPMEASUREITEMSTRUCT) {}

// The parent hands its owner-draw messages back to the control here. TRUE tells it that the
// message is dealt with; the answer goes into `result`, which may be null. Other messages go on to
// CWnd.
BOOL CListCtrl::OnChildNotify(UINT message, WPARAM wp, LPARAM lp, LRESULT* result) {
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lp));
        if (result) *result = TRUE;
        return TRUE;
    }
    if (message == WM_MEASUREITEM) {
        MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lp));
        if (result) *result = TRUE;
        return TRUE;
    }
    return CWnd::OnChildNotify(message, wp, lp, result);
}
