// The tab-window library's shared look: the system colours and metrics its windows draw with.
// They are read the first time a window needs them (EnsureLoaded) and kept; UpdateSysColors and
// OnSettingChange reload them (a program's main window calls them when the system colours or
// settings change) and count how often they ran.
#pragma once

#include "platform/gdi/Gdi.h"

struct GLOBAL_DATA {
    void EnsureLoaded();
    void UpdateSysColors();
    void OnSettingChange();

    COLORREF clrBtnFace = 0;
    COLORREF clrBtnShadow = 0;
    COLORREF clrBtnHilite = 0;
    COLORREF clrBtnDkShadow = 0;
    COLORREF clrBtnLight = 0;
    COLORREF clrBtnText = 0;
    COLORREF clrGrayedText = 0;
    COLORREF clrWindow = 0;
    COLORREF clrWindowText = 0;
    COLORREF clrHilite = 0;

    int cxBorder = 1;        // frame line thickness
    int nTabTextHeight = 0;  // height of a line of the UI font
    int nTabRowHeight = 0;   // height of a tab, text and padding

    int nSysColorUpdates = 0;
    int nSettingChanges = 0;

private:
    bool loaded_ = false;
    void LoadColors();
    void LoadMetrics();
};

extern GLOBAL_DATA globalData;
