#include "plenaro/sheet/C3DTabPropSheetTab.h"

#include "plenaro/sheet/C3DTabPropertySheet.h"

C3DTabPropSheetTab::C3DTabPropSheetTab() {
    // The strip shows the sheet's pages, which the sheet's creator owns.
    m_bAutoDestroyWindow = FALSE;
}

BOOL C3DTabPropSheetTab::SetActiveTab(int index) {
    CWaitCursor wait;
    if (!m_pSheet) return CGUIPTabWnd::SetActiveTab(index);
    if (index != m_pSheet->GetActiveIndex() && !m_pSheet->SetActivePage(index)) return FALSE;
    CGUIPTabWnd::SetActiveTab(index);

    // The page fills the strip's content area.
    CRect area;
    GetWndArea(area);
    MapWindowPoints(m_pSheet, &area);
    if (CPropertyPage* page = m_pSheet->GetPage(index); page && page->GetSafeHwnd())
        page->SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}
