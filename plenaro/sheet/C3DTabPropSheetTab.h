// The tab strip of C3DTabPropertySheet: a three-dimensional tab row that switches the sheet's
// pages through the sheet, so a page that fails its validation keeps its tab selected.
#pragma once

#include "platform/tabwnd/CGUIPTabWnd.h"

class C3DTabPropertySheet;

class C3DTabPropSheetTab : public CGUIPTabWnd {
public:
    C3DTabPropSheetTab();

    // Switches the sheet to page `index` and shows it in the strip's content area; FALSE when the
    // sheet refused to leave the current page.
    BOOL SetActiveTab(int index) override;

    C3DTabPropertySheet* m_pSheet = nullptr;  // set when the strip is created
};
