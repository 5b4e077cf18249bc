// An edit control. Positions are byte offsets into the GBK text, on character boundaries.
#pragma once

#include "platform/afx/CWnd.h"

class CEdit : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void SetSel(DWORD selection, BOOL noScroll = FALSE);  // LOWORD start, HIWORD end
    DWORD GetSel() const;
    void GetSel(int& start, int& end) const;
    void ReplaceSel(LPCSTR text, BOOL canUndo = FALSE);
    void LimitText(int maxBytes = 0);
    void SetLimitText(UINT maxBytes) { LimitText(static_cast<int>(maxBytes)); }
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    int CharFromPos(POINT p) const;
    CPoint PosFromChar(UINT index) const;
    int GetLineCount() const;
    BOOL CanUndo() const;
    BOOL Undo();
    void EmptyUndoBuffer();
    void Clear();
    void Copy();
    void Cut();
    void Paste();
    BOOL GetModify() const;
    void SetModify(BOOL modified = TRUE);
};
