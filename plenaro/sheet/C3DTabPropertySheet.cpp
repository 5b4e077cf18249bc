/*
 * Runs a property sheet whose pages are switched by a tab strip, while the standard tab control
 * stays behind it as the source of labels and position. OnInitDialog lets the framework build its
 * own tabs first, then CreateTabStrip copies them into the strip, which takes over the control's
 * place. The strip's SetActiveTab reaches the framework through m_pSheet, and SyncTabToPage
 * carries a page change back to the strip. If the strip gets no window, LayoutWithoutStrip
 * rearranges the standard control instead.
 */
#include "plenaro/sheet/C3DTabPropertySheet.h"

#include "platform/tabwnd/CGUIPPropertyPage.h"
#include "platform/tabwnd/GlobalData.h"

namespace {
constexpr UINT kStripId = 102;
constexpr int kLabelChars = 255;
}  // namespace

BEGIN_MESSAGE_MAP(C3DTabPropertySheet, CPropertySheet)
    ON_WM_SYSCOLORCHANGE()
    ON_WM_SETTINGCHANGE()
END_MESSAGE_MAP()

C3DTabPropertySheet::C3DTabPropertySheet(LPCSTR caption, CWnd* parent, UINT selectPage)
    : CPropertySheet(caption, parent, selectPage) {
    // With no initial images HasImages is false, so tabs are added with image index -1.
    m_imageList.Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 1);
}

C3DTabPropertySheet::~C3DTabPropertySheet() {
    m_imageList.DeleteImageList();
    if (m_wndTab.GetSafeHwnd()) m_wndTab.DestroyWindow();
}

void C3DTabPropertySheet::AddPage(CPropertyPage* page) {
    CPropertySheet::AddPage(page);
    // Before the window exists there is no tab control to read a label from; CreateTabStrip adds
    // those tabs later.
    if (GetSafeHwnd()) AddTabForPage(GetPageCount() - 1);
}

BOOL C3DTabPropertySheet::OnInitDialog() {
    BOOL result = CPropertySheet::OnInitDialog();
    CWnd* strip = CreateTabStrip();
    CTabCtrl* tabs = GetTabControl();
    if (m_wndTab.GetSafeHwnd()) {
        CRect r;
        tabs->GetWindowRect(&r);
        ScreenToClient(&r);
        r.left -= 2;
        r.right += 2;
        m_wndTab.MoveWindow(&r, TRUE);
        // The control is hidden but kept, because AddTabForPage still reads labels from it for
        // pages added later.
        tabs->ModifyStyle(WS_TABSTOP, 0);
        tabs->ShowWindow(SW_HIDE);
        // This must follow MoveWindow, since SetActiveTab fits the page to the strip's content
        // area at its current size.
        if (tabs->GetItemCount() > 0) m_wndTab.SetActiveTab(GetActiveIndex());
    } else if (strip && !strip->GetSafeHwnd()) {
        LayoutWithoutStrip();
    }
    return result;
}

CWnd* C3DTabPropertySheet::CreateTabStrip() {
    // Saved so that the same page is active again at the end, whatever adding the tabs selects.
    int active = GetActiveIndex();
    m_wndTab.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kStripId, 0, 1, FALSE);
    // Until this is set, the strip's SetActiveTab changes only its own selection and switches no
    // page.
    m_wndTab.m_pSheet = this;
    m_wndTab.EnableTabSwap(FALSE);
    if (HasImages()) m_wndTab.SetImageList(m_imageList.GetSafeHandle());
    CTabCtrl* tabs = GetTabControl();
    for (int i = 0; i < tabs->GetItemCount(); ++i) AddTabForPage(i);
    CPropertySheet::SetActivePage(active);
    return &m_wndTab;
}

void C3DTabPropertySheet::AddTabForPage(int index) {
    char label[kLabelChars + 1] = {};
    TCITEMA item;
    item.mask = TCIF_TEXT;
    item.pszText = label;
    item.cchTextMax = kLabelChars;
    GetTabControl()->GetItem(index, &item);
    if (!m_wndTab.GetSafeHwnd()) return;
    // Tab positions serve as page indexes elsewhere, so pages need to derive from
    // CGUIPPropertyPage and get their tabs in page order.
    auto* page = dynamic_cast<CGUIPPropertyPage*>(GetPage(index));
    if (!page) return;
    m_wndTab.AddTab(page, label, HasImages() ? index : -1, FALSE);
}

void C3DTabPropertySheet::SyncTabToPage(CPropertyPage* page) {
    if (!m_wndTab.GetSafeHwnd()) return;
    int index = GetPageIndex(page);
    // If the page is already active, the strip skips SetActivePage, so the call does not loop back
    // into the sheet.
    m_wndTab.SetActiveTab(index);
    m_wndTab.EnsureVisible(index);
}

// Without a strip the standard tab control stays and does the switching; the sheet makes room on
// the left for a navigation band (empty here) and moves the buttons to the bottom right.
void C3DTabPropertySheet::LayoutWithoutStrip() {
    CTabCtrl* tabs = GetTabControl();
    tabs->ModifyStyle(WS_TABSTOP, 0);
    CRect item;
    tabs->GetItemRect(0, &item);
    tabs->MapWindowPoints(this, &item);
    int h = item.Height() + 5;

    CRect client;
    GetClientRect(&client);
    CRect window;
    GetWindowRect(&window);
    // The client area gains the band's width and loses the tab row. With a 400 x 300 client, tabs
    // 18 high and the default members, h is 23 and the new client is 500 x 292.
    CRect outer(0, 0, client.Width() + m_nNavigationWidth, client.Height() + m_nHeaderHeight - h + 15);
    ::AdjustWindowRectEx(&outer, GetStyle(), FALSE, GetExStyle());
    SetWindowPos(nullptr, 0, 0, outer.Width(), outer.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    GetClientRect(&client);
    // The negative top pushes the tab row above the client area, out of sight.
    tabs->SetWindowPos(nullptr, m_nNavigationWidth, -h, client.right, client.bottom - 10, SWP_NOZORDER);
    tabs->Invalidate();

    CRect band(client.left, client.top, client.left + m_nNavigationWidth, 0);
    tabs->GetWindowRect(&window);
    ScreenToClient(&window);
    band.bottom = window.bottom;
    band.DeflateRect(1, 1);
    if (m_wndTab.GetSafeHwnd())
        m_wndTab.SetWindowPos(&CWnd::wndTop, band.left, band.top, band.Width(), band.Height(), SWP_NOACTIVATE);

    SetActivePage(GetActiveIndex());

    const int buttons[] = {IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP};
    // The first pass moves the buttons down and leaves here the right edge of the last one
    // present, which the second pass needs before it can move any of them.
    int lastRight = 0;
    for (int id : buttons) {
        if (id == IDHELP && !(m_psh.dwFlags & PSH_HASHELP)) continue;
        if (id == ID_APPLY_NOW && (m_psh.dwFlags & PSH_NOAPPLYNOW)) continue;
        CWnd* button = GetDlgItem(id);
        if (!button) continue;
        CRect r;
        button->GetWindowRect(&r);
        ScreenToClient(&r);
        button->SetWindowPos(nullptr, r.left, client.bottom - 5 - r.Height(), 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        lastRight = r.right;
    }
    // One shift for all buttons keeps their spacing: with client.right 500 and lastRight 380 it is
    // 115, so the last button ends at 495.
    int shift = client.right - 5 - lastRight;
    for (int id : buttons) {
        if (id == IDHELP && !(m_psh.dwFlags & PSH_HASHELP)) continue;
        if (id == ID_APPLY_NOW && (m_psh.dwFlags & PSH_NOAPPLYNOW)) continue;
        CWnd* button = GetDlgItem(id);
        if (!button) continue;
        CRect r;
        button->GetWindowRect(&r);
        ScreenToClient(&r);
        button->SetWindowPos(nullptr, r.left + shift, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void C3DTabPropertySheet::OnSysColorChange() {
    CPropertySheet::OnSysColorChange();
    // The shared colours are refreshed from here only when the sheet is itself the main window.
    if (AfxGetMainWnd() == this) globalData.UpdateSysColors();
}

void C3DTabPropertySheet::OnSettingChange(UINT flags, LPCSTR section) {
    CPropertySheet::OnSettingChange(flags, section);
    if (AfxGetMainWnd() == this) globalData.OnSettingChange();
}
