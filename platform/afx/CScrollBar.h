// A scroll bar control.
#pragma once

#include "platform/afx/CWnd.h"

class CScrollBar : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetScrollPos() const;
    // Returns the previous position.
    int SetScrollPos(int pos, BOOL redraw = TRUE);
    // Either pointer may be null when just one end of the range is wanted.
    void GetScrollRange(int* minPos, int* maxPos) const;
    void SetScrollRange(int minPos, int maxPos, BOOL redraw = TRUE);
};
