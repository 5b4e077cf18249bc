// CWnd's thin wrappers over the window system: texts, state, geometry, painting, focus.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/afx/CDC.h"
#include "platform/afx/CGdiObject.h"
#include "platform/afx/CWinApp.h"
#include "platform/afx/CWnd.h"
#include "platform/screen/Screen.h"
#include "platform/win/Window.h"

// Carries out window operations by passing the object's m_hWnd to the window system, so these
// methods need a window to be attached first. Where the system answers with a window handle,
// FromHandle turns it into a CWnd pointer, and a null handle comes back as a null pointer. Longer
// methods build on the short ones: the dialog item calls find a child and then read or write its
// text, and the style calls share one helper. Device contexts come in pairs, with GetDC or
// GetWindowDC first and ReleaseDC afterwards.
LRESULT CWnd::SendMessage(UINT msg, WPARAM wp, LPARAM lp) const {
    return ::SendMessageA(m_hWnd, msg, wp, lp);
}

// Returns before the message is handled, so anything wp or lp points to must still exist when the
// message is later taken from the queue.
BOOL CWnd::PostMessage(UINT msg, WPARAM wp, LPARAM lp) const {
    return ::PostMessageA(m_hWnd, msg, wp, lp);
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT msg, WPARAM wp, LPARAM lp) const {
    return ::SendDlgItemMessageA(m_hWnd, id, msg, wp, lp);
}

// Walks the tree depth first: each child gets the message before its own children do. Replies are
// dropped.
void CWnd::SendMessageToDescendants(UINT msg, WPARAM wp, LPARAM lp, BOOL deep) const {
    // Handles first: a handler may create or destroy windows.
    std::vector<HWND> children;
    for (HWND c = ::GetWindow(m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT))
        children.push_back(c);
    for (HWND c : children) {
        // An earlier recipient may have destroyed this sibling after the list was taken.
        if (!::IsWindow(c)) continue;
        ::SendMessageA(c, msg, wp, lp);
        // Checked again because the child may have destroyed itself while handling the message.
        if (deep && ::IsWindow(c)) {
            // A local object borrows the handle just to make the recursive call. It is never
            // attached, so the handle map keeps whatever object the window already has.
            CWnd child;
            child.m_hWnd = c;
            child.SendMessageToDescendants(msg, wp, lp, TRUE);
            // The handle is cleared before the local object is destroyed, since it was only
            // borrowed and the window must outlive this object.
            child.m_hWnd = nullptr;
        }
    }
}

// ---- texts, ids, relations -------------------------------------------------------------------

void CWnd::SetWindowText(LPCSTR text) {
    ::SetWindowTextA(m_hWnd, text);
}

int CWnd::GetWindowText(LPSTR buffer, int size) const {
    return ::GetWindowTextA(m_hWnd, buffer, size);
}

void CWnd::GetWindowText(CString& text) const {
    int n = GetWindowTextLength();
    // One extra character holds the terminator: for "abc" n is 3, the buffer takes 4, and
    // ReleaseBuffer then sets the length to the 3 characters copied.
    char* buffer = text.GetBufferSetLength(n + 1);
    int got = ::GetWindowTextA(m_hWnd, buffer, n + 1);
    text.ReleaseBuffer(got);
}

int CWnd::GetWindowTextLength() const {
    return ::GetWindowTextLengthA(m_hWnd);
}

void CWnd::SetDlgItemText(int id, LPCSTR text) {
    ::SetDlgItemTextA(m_hWnd, id, text);
}

int CWnd::GetDlgItemText(int id, LPSTR buffer, int size) const {
    return static_cast<int>(::GetDlgItemTextA(m_hWnd, id, buffer, size));
}

int CWnd::GetDlgItemText(int id, CString& text) const {
    // Emptied first, so a missing control yields an empty string and 0 instead of the caller's old
    // text.
    text.Empty();
    CWnd* item = GetDlgItem(id);
    if (!item) return 0;
    item->GetWindowText(text);
    return text.GetLength();
}

// The same bits print differently by isSigned: 0xFFFFFFFF becomes "-1" when signed and
// "4294967295" when not.
void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
    CString s;
    if (isSigned)
        s.Format("%d", static_cast<int>(value));
    else
        s.Format("%u", value);
    SetDlgItemText(id, s);
}

// Accepts decimal text with blanks around it. A refused text returns 0, just as a typed "0" does,
// so only `translated` tells them apart.
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
    CString s;
    GetDlgItemText(id, s);
    s.Trim();
    char* end = nullptr;
    long long v = std::strtoll(s, &end, 10);
    // The whole text must be consumed: " 42 " is trimmed and gives 42, while "12a" stops at the
    // 'a' and is refused. Empty text needs its own test, because there `end` also points at a
    // terminator. A leading minus is refused for unsigned reads.
    bool ok = !s.IsEmpty() && end && *end == 0 && (isSigned || s[0] != '-');
    if (translated) *translated = ok;
    return ok ? static_cast<UINT>(v) : 0;
}

// Null when there is no such child, so check the result before using it if the control is
// optional.
CWnd* CWnd::GetDlgItem(int id) const {
    return FromHandle(::GetDlgItem(m_hWnd, id));
}
int CWnd::GetDlgCtrlID() const {
    return ::GetDlgCtrlID(m_hWnd);
}
int CWnd::SetDlgCtrlID(int id) {
    return static_cast<int>(::SetWindowLongPtrA(m_hWnd, GWLP_ID, static_cast<LONG_PTR>(id)));
}
CWnd* CWnd::GetParent() const {
    return FromHandle(::GetParent(m_hWnd));
}
CWnd* CWnd::SetParent(CWnd* newParent) {
    return FromHandle(::SetParent(m_hWnd, newParent ? newParent->m_hWnd : nullptr));
}
CWnd* CWnd::GetTopLevelParent() const {
    return FromHandle(::GetAncestorTopLevel(m_hWnd));
}

CWnd* CWnd::GetOwner() const {
    // A child answers its parent, a top-level window the window it belongs to.
    return FromHandle(::GetParent(m_hWnd));
}

CWnd* CWnd::GetWindow(UINT relation) const {
    return FromHandle(::GetWindow(m_hWnd, relation));
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const {
    return FromHandle(::GetNextDlgTabItem(m_hWnd, control ? control->m_hWnd : nullptr, previous));
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* control, BOOL previous) const {
    return FromHandle(::GetNextDlgGroupItem(m_hWnd, control ? control->m_hWnd : nullptr, previous));
}

BOOL CWnd::IsChild(const CWnd* wnd) const {
    return wnd && ::IsChild(m_hWnd, wnd->m_hWnd);
}

int CWnd::GetClassName(CString& name) const {
    char buffer[128];
    int n = ::GetClassNameA(m_hWnd, buffer, sizeof buffer);
    // n excludes the terminator, so the string is built from exactly the characters copied.
    name = CString(buffer, n);
    return n;
}

// ---- state -----------------------------------------------------------------------------------

BOOL CWnd::ShowWindow(int cmd) {
    return ::ShowWindow(m_hWnd, cmd);
}
BOOL CWnd::IsWindowVisible() const {
    return ::IsWindowVisible(m_hWnd);
}
BOOL CWnd::EnableWindow(BOOL enable) {
    return ::EnableWindow(m_hWnd, enable);
}
BOOL CWnd::IsWindowEnabled() const {
    return ::IsWindowEnabled(m_hWnd);
}
DWORD CWnd::GetStyle() const {
    return static_cast<DWORD>(::GetWindowLongPtrA(m_hWnd, GWL_STYLE));
}
DWORD CWnd::GetExStyle() const {
    return static_cast<DWORD>(::GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE));
}

namespace {
// Shared by both style calls; `index` picks the normal or extended style. FALSE means either that
// the window is gone or that nothing changed.
BOOL Modify(HWND hwnd, int index, DWORD remove, DWORD add, UINT flags) {
    if (!::IsWindow(hwnd)) return FALSE;
    auto old = static_cast<DWORD>(::GetWindowLongPtrA(hwnd, index));
    // Removal comes before addition, so a bit named in both ends up set: old 0110, remove 0010,
    // add 0011 gives 0111.
    DWORD now = (old & ~remove) | add;
    if (now == old) return FALSE;
    ::SetWindowLongPtrA(hwnd, index, static_cast<LONG_PTR>(now));
    // Flags such as SWP_FRAMECHANGED take effect through a SetWindowPos call that otherwise leaves
    // size, place, order and activation alone. An unchanged style returns earlier, so its flags
    // are not applied.
    if (flags)
        ::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    return TRUE;
}
}  // namespace

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
    return Modify(m_hWnd, GWL_STYLE, remove, add, flags);
}
BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags) {
    return Modify(m_hWnd, GWL_EXSTYLE, remove, add, flags);
}

void CWnd::CheckDlgButton(int id, UINT check) {
    ::CheckDlgButton(m_hWnd, id, check);
}
UINT CWnd::IsDlgButtonChecked(int id) const {
    return ::IsDlgButtonChecked(m_hWnd, id);
}
void CWnd::CheckRadioButton(int first, int last, int check) {
    ::CheckRadioButton(m_hWnd, first, last, check);
}

// Returns the lowest checked id in the inclusive range. An indeterminate button does not count,
// and an empty range gives 0.
int CWnd::GetCheckedRadioButton(int first, int last) const {
    for (int id = first; id <= last; ++id)
        if (::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED) return id;
    return 0;
}

// The control keeps using the font handle it is given, so the CFont must outlive that use. A null
// font selects the system default.
void CWnd::SetFont(CFont* font, BOOL redraw) {
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->m_hObject : nullptr),
                MAKELPARAM(redraw ? 1 : 0, 0));
}

CFont* CWnd::GetFont() const {
    return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
}

// ---- geometry --------------------------------------------------------------------------------

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    if (rect) MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

// A null `after` is the same value as HWND_TOP, so pass SWP_NOZORDER to keep the current order.
BOOL CWnd::SetWindowPos(const CWnd* after, int x, int y, int width, int height, UINT flags) {
    return ::SetWindowPos(m_hWnd, after ? after->m_hWnd : nullptr, x, y, width, height, flags);
}

void CWnd::GetWindowRect(LPRECT rect) const {
    ::GetWindowRect(m_hWnd, rect);
}
void CWnd::GetClientRect(LPRECT rect) const {
    ::GetClientRect(m_hWnd, rect);
}
void CWnd::ClientToScreen(LPPOINT p) const {
    ::ClientToScreen(m_hWnd, p);
}
void CWnd::ScreenToClient(LPPOINT p) const {
    ::ScreenToClient(m_hWnd, p);
}

// Shifts the rectangle by the screen position of the client origin, leaving its size alone. With
// the origin at (100, 50), (10, 10, 30, 20) becomes (110, 60, 130, 70).
void CWnd::ClientToScreen(LPRECT r) const {
    POINT o{0, 0};
    ::ClientToScreen(m_hWnd, &o);
    ::OffsetRect(r, o.x, o.y);
}

void CWnd::ScreenToClient(LPRECT r) const {
    POINT o{0, 0};
    ::ScreenToClient(m_hWnd, &o);
    ::OffsetRect(r, o.x, o.y);
}

void CWnd::MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const {
    ::MapWindowPoints(m_hWnd, to ? to->m_hWnd : nullptr, points, count);
}

// Treats the rectangle as two points, left-top and right-bottom, which is why the count is 2. A
// null `to` maps to screen coordinates.
void CWnd::MapWindowPoints(CWnd* to, LPRECT rect) const {
    ::MapWindowPoints(m_hWnd, to ? to->m_hWnd : nullptr, reinterpret_cast<POINT*>(rect), 2);
}

CWnd* CWnd::ChildWindowFromPoint(POINT p) const {
    return FromHandle(::ChildWindowFromPoint(m_hWnd, p));
}

// ---- painting --------------------------------------------------------------------------------

void CWnd::Invalidate(BOOL erase) {
    ::InvalidateRect(m_hWnd, nullptr, erase);
}
void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) {
    ::InvalidateRect(m_hWnd, rect, erase);
}
void CWnd::ValidateRect(LPCRECT rect) {
    ::ValidateRect(m_hWnd, rect);
}
void CWnd::UpdateWindow() {
    ::UpdateWindow(m_hWnd);
}

BOOL CWnd::RedrawWindow(LPCRECT rect, CRgn* rgn, UINT flags) {
    return ::RedrawWindow(m_hWnd, rect, rgn ? static_cast<HRGN>(rgn->m_hObject) : nullptr, flags);
}

CDC* CWnd::GetDC() {
    return CDC::FromHandle(::GetDC(m_hWnd));
}
CDC* CWnd::GetWindowDC() {
    return CDC::FromHandle(::GetWindowDC(m_hWnd));
}

int CWnd::ReleaseDC(CDC* dc) {
    if (!dc) return 0;
    // The handle is copied out first, so `dc` is not touched once its temporary object has been
    // dropped.
    HDC h = dc->m_hDC;
    CDC::DeleteTempHandle(h);
    return ::ReleaseDC(m_hWnd, h);
}

// ---- focus, capture, timers, boxes -----------------------------------------------------------

CWnd* CWnd::SetFocus() {
    return FromHandle(::SetFocus(m_hWnd));
}
CWnd* CWnd::GetFocus() {
    return FromHandle(::GetFocus());
}
CWnd* CWnd::GetActiveWindow() {
    return FromHandle(::GetActiveWindow());
}
CWnd* CWnd::GetCapture() {
    return FromHandle(::GetCapture());
}
CWnd* CWnd::SetCapture() {
    return FromHandle(::SetCapture(m_hWnd));
}
// Without a proc, the timer arrives as WM_TIMER messages to this window.
UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
    return ::SetTimer(m_hWnd, id, elapseMs, proc);
}
BOOL CWnd::KillTimer(UINT_PTR id) {
    return ::KillTimer(m_hWnd, id);
}

int CWnd::MessageBox(LPCSTR text, LPCSTR caption, UINT type) {
    return ::MessageBoxA(m_hWnd, text, caption ? caption : AfxGetAppName(), type);
}

// Centers a child in its parent's client area, and any other window over its owner or, without
// one, on the screen. An alternateOwner replaces the parent or owner.
void CWnd::CenterWindow(CWnd* alternateOwner) {
    RECT area{0, 0, plat::Screen::instance().width(), plat::Screen::instance().height()};
    HWND owner = alternateOwner ? alternateOwner->m_hWnd : ::GetParent(m_hWnd);
    bool child = (GetStyle() & WS_CHILD) != 0;
    // A child is positioned relative to its parent's client area, so that area starts at 0, 0;
    // other windows use screen coordinates.
    if (child)
        ::GetClientRect(owner, &area);
    else if (owner)
        ::GetWindowRect(owner, &area);
    RECT r;
    if (child) {
        r = plat::FromHandle(m_hWnd)->rect;
    } else {
        GetWindowRect(&r);
    }
    int w = r.right - r.left, h = r.bottom - r.top;
    // Half the spare width goes on the left: an area from 100 to 500 and a window 200 wide give
    // 100 + (400 - 200) / 2 = 200.
    int x = area.left + (area.right - area.left - w) / 2;
    int y = area.top + (area.bottom - area.top - h) / 2;
    // A window larger than the area can give a negative position; clamping to 0 keeps its left and
    // top edges, and so its caption, in reach.
    SetWindowPos(nullptr, std::max(0, x), std::max(0, y), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
