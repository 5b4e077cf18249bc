// Control bars in their parent: each bar takes its height (or width) from the free room at its
// edge, in child order; the rest goes to the leftover child.
#include "platform/afx/CWnd.h"

void CWnd::RepositionBars(UINT first, UINT last, UINT leftOver, UINT flags, LPRECT rectParam,
                          LPCRECT rectClient, BOOL stretch) {
    AFX_SIZEPARENTPARAMS layout;
    layout.move = flags != reposQuery;
    layout.bStretch = stretch;
    if (rectClient)
        layout.rect = *rectClient;
    else
        ::GetClientRect(m_hWnd, &layout.rect);
    HWND rest = nullptr;
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        UINT id = static_cast<UINT>(::GetDlgCtrlID(child));
        if (id == leftOver)
            rest = child;
        else if (id >= first && id <= last)
            ::SendMessageA(child, WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
    }
    if (flags == reposQuery) {
        if (rectParam) *rectParam = layout.rect;
        return;
    }
    if (flags == reposExtra && rectParam) {
        // The caller keeps a border of its own inside the leftover room.
        layout.rect.left += rectParam->left;
        layout.rect.top += rectParam->top;
        layout.rect.right -= rectParam->right;
        layout.rect.bottom -= rectParam->bottom;
    }
    if (rest)
        ::MoveWindow(rest, layout.rect.left, layout.rect.top, layout.rect.right - layout.rect.left,
                     layout.rect.bottom - layout.rect.top, TRUE);
}
