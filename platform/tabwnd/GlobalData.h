// The tab-window library's shared data: the metrics its windows lay out with. They are read the
// first time a window needs them (EnsureLoaded) and kept; UpdateSysColors and OnSettingChange
// reload them (a program's main window calls them when the system colours or settings change) and
// count how often they ran. The colours are the theme's, read from the system as the strip draws.
#pragma once

#include "platform/gdi/Gdi.h"

struct GLOBAL_DATA {
    void EnsureLoaded();
    void UpdateSysColors();
    void OnSettingChange();

    int cxBorder = 1;        // frame line thickness
    int nTabTextHeight = 0;  // height of a line of the UI font
    int nTabRowHeight = 0;   // height of a tab, text and padding

    int nSysColorUpdates = 0;
    int nSettingChanges = 0;

private:
    bool loaded_ = false;
    void Load();
};

extern GLOBAL_DATA globalData;
