#include "platform/tabwnd/GlobalData.h"

#include <algorithm>

GLOBAL_DATA globalData;

// Nothing is read while the library loads: the drawing layer may not be set up yet.
void GLOBAL_DATA::EnsureLoaded() {
    if (!loaded_) Load();
}

void GLOBAL_DATA::Load() {
    loaded_ = true;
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
    Load();
}

void GLOBAL_DATA::OnSettingChange() {
    ++nSettingChanges;
    Load();
}
