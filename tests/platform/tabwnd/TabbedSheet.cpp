/*
 * Puts a custom tab strip in place of a property sheet's own tab control, which stays hidden as
 * the source of the labels. OnInitDialog lets the base class build the sheet, then creates the
 * strip, fills it and lays it over the tab control; if the strip cannot be created, FallbackLayout
 * rearranges the sheet without it. A switch asked of the strip goes to the sheet first and can be
 * refused there, while SyncTabToPage carries a page change back to the strip.
 */
#include "TabbedSheet.h"

#include "platform/tabwnd/GlobalData.h"

BOOL TabbedSheetTab::SetActiveTab(int index) {
    CWaitCursor wait;
    // The index is compared first so that a call for the page already active, as from
    // SyncTabToPage, does not switch the sheet again. If the sheet refuses, the strip keeps its
    // old tab.
    if (index != m_pSheet->GetActiveIndex() && !m_pSheet->SetActivePage(index)) return FALSE;
    CGUIPTabWnd::SetActiveTab(index);
    CRect area;
    GetWndArea(area);
    ClientToScreen(&area);
    m_pSheet->ScreenToClient(&area);
    // A page whose window does not exist yet has nothing to place and is skipped.
    if (CPropertyPage* page = m_pSheet->GetPage(index); page && page->m_hWnd)
        page->SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(),
                           SWP_NOACTIVATE | SWP_NOZORDER);
    return TRUE;
}

BEGIN_MESSAGE_MAP(TabbedSheet, CPropertySheet)
ON_WM_SYSCOLORCHANGE()
ON_WM_SETTINGCHANGE()
END_MESSAGE_MAP()

TabbedSheet::TabbedSheet(LPCSTR caption, CWnd* parent, UINT firstPage)
    : CPropertySheet(caption, parent, firstPage) {}

void TabbedSheet::AddPage(CPropertyPage* page) {
    CPropertySheet::AddPage(page);
    // Before the sheet has a window there is no strip to extend; CreateTabStrip later adds tabs
    // for the pages collected until then.
    if (m_hWnd) AddTabForPage(GetPageCount() - 1);
}

BOOL TabbedSheet::OnInitDialog() {
    BOOL result = CPropertySheet::OnInitDialog();
    CWnd* strip = CreateTabStrip();
    CTabCtrl* tabs = GetTabControl();
    if (m_wndTab.GetSafeHwnd()) {
        CRect r;
        tabs->GetWindowRect(&r);
        ScreenToClient(&r);
        // Widens the strip by 2 pixels on each side: 10 to 200 becomes 8 to 202.
        r.InflateRect(2, 0);
        m_wndTab.MoveWindow(&r);
        tabs->ModifyStyle(WS_TABSTOP, 0);
        tabs->ShowWindow(SW_HIDE);
        // Comes after MoveWindow because the strip was created with an empty rectangle, and the
        // page is placed by the strip's content area.
        if (tabs->GetItemCount() > 0) m_wndTab.SetActiveTab(GetActiveIndex());
    } else if (strip) {
        FallbackLayout();
    }
    return result;
}

CWnd* TabbedSheet::CreateTabStrip() {
    int active = GetActiveIndex();
    if (!m_wndTab.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, 102, 0, 1, FALSE)) return &m_wndTab;
    // Must be set before any SetActiveTab call, which goes through this pointer.
    m_wndTab.m_pSheet = this;
    m_wndTab.EnableTabSwap(FALSE);
    if (m_hImages) m_wndTab.SetImageList(m_hImages);
    for (int i = 0; i < GetTabControl()->GetItemCount(); ++i)
        AddTabForPage(i);
    SetActivePage(active);
    return &m_wndTab;
}

void TabbedSheet::AddTabForPage(int index) {
    char label[256] = {};
    TCITEMA item;
    item.mask = TCIF_TEXT;
    item.pszText = label;
    // One less than the buffer, so the last byte stays zero.
    item.cchTextMax = 255;
    GetTabControl()->GetItem(index, &item);
    if (!m_wndTab.GetSafeHwnd()) return;
    auto* page = dynamic_cast<CGUIPPropertyPage*>(GetPage(index));
    if (!page) return;
    m_wndTab.AddTab(page, label, m_hImages ? index : -1, FALSE);
}

void TabbedSheet::SyncTabToPage(CPropertyPage* page) {
    if (!m_wndTab.GetSafeHwnd()) return;
    int index = GetPageIndex(page);
    m_wndTab.SetActiveTab(index);
    m_wndTab.EnsureVisible(index);
}

void TabbedSheet::OnSysColorChange() {
    CPropertySheet::OnSysColorChange();
    // globalData is shared, so only the sheet that is the main window refreshes it.
    if (AfxGetMainWnd() == this) globalData.UpdateSysColors();
}

void TabbedSheet::OnSettingChange(UINT flags, LPCSTR section) {
    CPropertySheet::OnSettingChange(flags, section);
    if (AfxGetMainWnd() == this) globalData.OnSettingChange();
}

// Hides the native tab row by moving the control up by the row's height plus 5, so tabs 20 high
// put it at y = -25. The sheet is resized to match, and the buttons are moved to the lower right.
void TabbedSheet::FallbackLayout() {
    CTabCtrl* tabs = GetTabControl();
    tabs->ModifyStyle(WS_TABSTOP, 0);
    CRect item;
    tabs->GetItemRect(0, &item);
    tabs->MapWindowPoints(this, &item);
    int h = item.Height() + 5;
    CRect client, window;
    GetClientRect(&client);
    GetWindowRect(&window);
    // SetWindowPos takes the outer size, so the frame's share is added to the wanted client size.
    int dw = window.Width() - client.Width(), dh = window.Height() - client.Height();
    SetWindowPos(nullptr, 0, 0, client.Width() + m_nNavWidth + dw,
                 client.Height() + m_nHeaderHeight - h + 15 + dh, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    GetClientRect(&client);
    tabs->MoveWindow(m_nNavWidth, -h, client.right, client.bottom - 10, TRUE);
    SetActivePage(GetActiveIndex());
    int right = 0;
    std::vector<int> ids = {IDOK, IDCANCEL};
    if (!(m_psh.dwFlags & PSH_NOAPPLYNOW)) ids.push_back(ID_APPLY_NOW);
    if (m_psh.dwFlags & PSH_HASHELP) ids.push_back(IDHELP);
    for (int id : ids) {
        CWnd* b = GetDlgItem(id);
        if (!b) continue;
        CRect r;
        b->GetWindowRect(&r);
        ScreenToClient(&r);
        b->SetWindowPos(nullptr, r.left, client.bottom - 5 - r.Height(), 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        // After the loop this holds the right edge of the last button found, which the next loop
        // needs before it can shift the row.
        right = r.right;
    }
    for (int id : ids) {
        CWnd* b = GetDlgItem(id);
        if (!b) continue;
        CRect r;
        b->GetWindowRect(&r);
        ScreenToClient(&r);
        // Moves every button by the same distance, keeping their gaps. With a client width of 400
        // and right at 350 the shift is 45, so the last button ends at 395.
        b->SetWindowPos(nullptr, r.left + client.right - 5 - right, r.top, 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}
