#include "platform/tabwnd/GlobalData.h"

#include <algorithm>

GLOBAL_DATA globalData;

// Nothing is read while the library loads: the drawing layer may not be set up yet.
void GLOBAL_DATA::EnsureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    LoadColors();
    LoadMetrics();
}

void GLOBAL_DATA::LoadColors() {
    clrBtnFace = GetSysColor(COLOR_BTNFACE);
    clrBtnShadow = GetSysColor(COLOR_BTNSHADOW);
    clrBtnHilite = GetSysColor(COLOR_BTNHIGHLIGHT);
    clrBtnDkShadow = GetSysColor(COLOR_3DDKSHADOW);
    clrBtnLight = GetSysColor(COLOR_3DLIGHT);
    clrBtnText = GetSysColor(COLOR_BTNTEXT);
    clrGrayedText = GetSysColor(COLOR_GRAYTEXT);
    clrWindow = GetSysColor(COLOR_WINDOW);
    clrWindowText = GetSysColor(COLOR_WINDOWTEXT);
    clrHilite = GetSysColor(COLOR_HIGHLIGHT);
}

void GLOBAL_DATA::LoadMetrics() {
    HDC dc = CreateCompatibleDC(nullptr);
    int height = 15;
    if (dc) {
        SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        TEXTMETRICA tm;
        if (GetTextMetricsA(dc, &tm) && tm.tmHeight > 0) height = tm.tmHeight;
        DeleteDC(dc);
    }
    nTabTextHeight = height;
    nTabRowHeight = std::max(20, height + 8);
}

void GLOBAL_DATA::UpdateSysColors() {
    ++nSysColorUpdates;
    loaded_ = true;
    LoadColors();
    LoadMetrics();
}

void GLOBAL_DATA::OnSettingChange() {
    ++nSettingChanges;
    if (!loaded_) LoadColors();
    loaded_ = true;
    LoadMetrics();
}
