// The standard tab control: labelled items, one selected.
#pragma once

#include "platform/afx/CWnd.h"

class CTabCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetItemCount() const { return static_cast<int>(SendMessage(TCM_GETITEMCOUNT)); }
    BOOL GetItem(int index, TCITEMA* item) const;
    BOOL SetItem(int index, TCITEMA* item);
    int InsertItem(int index, TCITEMA* item);
    int InsertItem(int index, LPCSTR label);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    BOOL GetItemRect(int index, LPRECT rect) const;
    int GetCurSel() const { return static_cast<int>(SendMessage(TCM_GETCURSEL)); }
    int SetCurSel(int index) {
        return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(index)));
    }
    // larger FALSE: the display area of a window rectangle; TRUE: the window rectangle of a display area.
    void AdjustRect(BOOL larger, LPRECT rect);
};
