/*
 * Each operation goes to the scroll bar window as an SBM_ message, and the position and range live
 * in that window.
 */
#include "platform/afx/CScrollBar.h"

BOOL CScrollBar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("ScrollBar", "", style, rect, parent, id);
}

int CScrollBar::GetScrollPos() const {
    return static_cast<int>(SendMessage(SBM_GETPOS));
}

// Returns the position before the change.
int CScrollBar::SetScrollPos(int pos, BOOL redraw) {
    return static_cast<int>(SendMessage(SBM_SETPOS, static_cast<WPARAM>(pos), redraw));
}

void CScrollBar::GetScrollRange(int* minPos, int* maxPos) const {
    // Both ends are received in locals, so a caller may pass null for either.
    int lo = 0, hi = 0;
    SendMessage(SBM_GETRANGE, reinterpret_cast<WPARAM>(&lo), reinterpret_cast<LPARAM>(&hi));
    if (minPos) *minPos = lo;
    if (maxPos) *maxPos = hi;
}

void CScrollBar::SetScrollRange(int minPos, int maxPos, BOOL redraw) {
    SendMessage(SBM_SETRANGE, static_cast<WPARAM>(minPos), static_cast<LPARAM>(maxPos));
    // SBM_SETRANGE does not repaint by itself.
    if (redraw) Invalidate();
}
