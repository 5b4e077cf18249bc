/*
 * Gives the toolbar control's messages typed calls: each method packs its arguments into WPARAM
 * and LPARAM, sends one message to m_hWnd and casts the answer back. No button or image state is
 * kept here, so the control's own answer is the current one. Some methods take a position counted
 * from 0 and others a command id, and CommandToIndex leads from the second to the first.
 */
#include "platform/afx/CToolBarCtrl.h"

#include "platform/afx/CToolTipCtrl.h"

namespace {
// A null list becomes a null handle, which takes the images away from the control.
LPARAM ListOf(CImageList* list) {
    return reinterpret_cast<LPARAM>(list ? list->GetSafeHandle() : nullptr);
}
}  // namespace

int CToolBarCtrl::GetButtonCount() const {
    return static_cast<int>(SendMessage(TB_BUTTONCOUNT));
}

// Fills the caller's structure; when the answer is FALSE, as for an index out of range, its
// contents must not be used.
BOOL CToolBarCtrl::GetButton(int index, TBBUTTON* button) const {
    return static_cast<BOOL>(
        SendMessage(TB_GETBUTTON, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(button)));
}

// Adds after the existing buttons, which is why CToolBar::SetButtons empties the bar first.
BOOL CToolBarCtrl::AddButtons(int count, const TBBUTTON* buttons) {
    return static_cast<BOOL>(
        SendMessage(TB_ADDBUTTONSA, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(buttons)));
}

// The buttons behind the deleted one move down by one, so indexes taken earlier no longer fit.
BOOL CToolBarCtrl::DeleteButton(int index) {
    return static_cast<BOOL>(SendMessage(TB_DELETEBUTTON, static_cast<WPARAM>(index)));
}

// Answers -1 when no button has the command.
int CToolBarCtrl::CommandToIndex(UINT command) const {
    return static_cast<int>(SendMessage(TB_COMMANDTOINDEX, command));
}

BOOL CToolBarCtrl::GetItemRect(int index, LPRECT rect) const {
    return static_cast<BOOL>(
        SendMessage(TB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}

// The point is in client coordinates. A result of 0 or more is a button's index; a negative one
// means a separator or no button at all.
int CToolBarCtrl::HitTest(LPPOINT point) const {
    return static_cast<int>(SendMessage(TB_HITTEST, 0, reinterpret_cast<LPARAM>(point)));
}

// Answers -1 when no button is hot.
int CToolBarCtrl::GetHotItem() const {
    return static_cast<int>(SendMessage(TB_GETHOTITEM));
}

// The flag travels in the low word, so it must be nonzero in its lower 16 bits: 0x10000 would
// arrive as FALSE.
BOOL CToolBarCtrl::EnableButton(int command, BOOL enable) {
    return static_cast<BOOL>(
        SendMessage(TB_ENABLEBUTTON, static_cast<WPARAM>(command), MAKELPARAM(enable, 0)));
}

// Promises no more than zero or nonzero, so compare with FALSE and not with TRUE.
BOOL CToolBarCtrl::IsButtonEnabled(int command) const {
    return static_cast<BOOL>(SendMessage(TB_ISBUTTONENABLED, static_cast<WPARAM>(command)));
}

BOOL CToolBarCtrl::CheckButton(int command, BOOL check) {
    return static_cast<BOOL>(SendMessage(TB_CHECKBUTTON, static_cast<WPARAM>(command), MAKELPARAM(check, 0)));
}

BOOL CToolBarCtrl::IsButtonChecked(int command) const {
    return static_cast<BOOL>(SendMessage(TB_ISBUTTONCHECKED, static_cast<WPARAM>(command)));
}

// A hidden button keeps its index and is still counted by GetButtonCount.
BOOL CToolBarCtrl::HideButton(int command, BOOL hide) {
    return static_cast<BOOL>(SendMessage(TB_HIDEBUTTON, static_cast<WPARAM>(command), MAKELPARAM(hide, 0)));
}

// Answers -1 for an unknown command, which must be ruled out before testing single TBSTATE_ bits:
// -1 has them all set.
int CToolBarCtrl::GetState(int command) const {
    return static_cast<int>(SendMessage(TB_GETSTATE, static_cast<WPARAM>(command)));
}

// Replaces the whole set of TBSTATE_ flags. To change one, combine it with what GetState returns,
// or the enabled flag, for instance, is lost.
BOOL CToolBarCtrl::SetState(int command, UINT state) {
    return static_cast<BOOL>(
        SendMessage(TB_SETSTATE, static_cast<WPARAM>(command), MAKELPARAM(static_cast<int>(state), 0)));
}

// Width goes in the low word and height in the high one: 23 x 21 is sent as 0x00150017. Each must
// fit in 16 bits.
BOOL CToolBarCtrl::SetButtonSize(CSize size) {
    return static_cast<BOOL>(SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(size.cx, size.cy)));
}

// Undoes the same packing: 0x00150017 gives 23 x 21.
CSize CToolBarCtrl::GetButtonSize() const {
    auto packed = static_cast<std::uintptr_t>(SendMessage(TB_GETBUTTONSIZE));
    return CSize(LOWORD(packed), HIWORD(packed));
}

// Packed like the button size. CToolBar::LoadToolBar gets here through SetSizes, before any button
// or image is added.
BOOL CToolBarCtrl::SetBitmapSize(CSize size) {
    return static_cast<BOOL>(SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(size.cx, size.cy)));
}

// The message's own answer is dropped, and a handle read earlier with GetImageList must not be
// used after the list has been replaced.
CImageList* CToolBarCtrl::SetImageList(CImageList* list) {
    SendMessage(TB_SETIMAGELIST, 0, ListOf(list));
    return nullptr;
}

CImageList* CToolBarCtrl::SetHotImageList(CImageList* list) {
    SendMessage(TB_SETHOTIMAGELIST, 0, ListOf(list));
    return nullptr;
}

CImageList* CToolBarCtrl::SetDisabledImageList(CImageList* list) {
    SendMessage(TB_SETDISABLEDIMAGELIST, 0, ListOf(list));
    return nullptr;
}

// The handle still belongs to the control, so the caller must not destroy it. The same holds for
// the hot and disabled lists.
HIMAGELIST CToolBarCtrl::GetImageList() const {
    return reinterpret_cast<HIMAGELIST>(SendMessage(TB_GETIMAGELIST));
}

HIMAGELIST CToolBarCtrl::GetHotImageList() const {
    return reinterpret_cast<HIMAGELIST>(SendMessage(TB_GETHOTIMAGELIST));
}

HIMAGELIST CToolBarCtrl::GetDisabledImageList() const {
    return reinterpret_cast<HIMAGELIST>(SendMessage(TB_GETDISABLEDIMAGELIST));
}

// Null when the control has no tooltip. The unchecked cast relies on FromHandle making a
// CToolTipCtrl for a window of class tooltips_class32. Such a temporary object may be dropped once
// its window is gone, so don't store the pointer.
CToolTipCtrl* CToolBarCtrl::GetToolTips() const {
    return static_cast<CToolTipCtrl*>(FromHandle(reinterpret_cast<HWND>(SendMessage(TB_GETTOOLTIPS))));
}
