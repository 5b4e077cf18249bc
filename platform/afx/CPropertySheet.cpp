/*
 * Runs a modal tabbed dialog whose pages are child dialogs made on first showing. DoModal sizes an
 * in-memory template from the pages and runs it; WM_INITDIALOG leads to BuildSheet, which attaches
 * the tab control, adds the tabs, lays out and shows the start page. Switches by tab click, key or
 * call go through ActivatePage, which keeps m_nActive, the tab selection and the visible window
 * together. m_pages holds pointers the sheet does not own, and listed pages point back through
 * m_pSheet.
 */
#include "platform/afx/CPropertySheet.h"

#include <algorithm>

#include "platform/afx/ModuleState.h"
#include "platform/win/DialogTemplate.h"

namespace {

constexpr int kMargin = 7;  // pixels around the tab control and the buttons
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;
// Used when the tab control cannot say its own frame: border 2 and a tab row of 22.
constexpr RECT kDefaultTabInsets{2, 24, 2, 2};

// The buttons along the bottom, left to right; Apply and Help only with their flags.
struct SheetButton {
    int id;
    const char* label;
    DWORD style;
};
constexpr SheetButton kSheetButtons[] = {
    {IDOK, "确定", plat::dialog::kDefButton | WS_GROUP},
    {IDCANCEL, "取消", plat::dialog::kButton},
    {ID_APPLY_NOW, "应用(&A)", plat::dialog::kButton | WS_DISABLED},
    {IDHELP, "帮助", plat::dialog::kButton},
};

void MoveInto(HWND hwnd, const RECT& r) {
    ::SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
    ON_COMMAND(IDOK, OnOKButton)
    ON_COMMAND(IDCANCEL, OnCancelButton)
    ON_COMMAND(ID_APPLY_NOW, OnApplyNow)
    ON_COMMAND(IDHELP, OnHelpButton)
    ON_NOTIFY(TCN_SELCHANGING, AFX_IDC_TAB_CONTROL, OnTabChanging)
    ON_NOTIFY(TCN_SELCHANGE, AFX_IDC_TAB_CONTROL, OnTabChanged)
    ON_WM_SYSCOLORCHANGE()
    ON_WM_SETTINGCHANGE()
END_MESSAGE_MAP()

CPropertySheet::CPropertySheet() = default;

CPropertySheet::CPropertySheet(LPCSTR caption, CWnd* parent, UINT selectPage) : m_pParentWnd(parent) {
    m_psh.nStartPage = selectPage;
    SetTitle(caption);
}

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT selectPage) : m_pParentWnd(parent) {
    m_psh.nStartPage = selectPage;
    CString caption;
    caption.LoadString(captionId);
    SetTitle(caption);
}

// Page objects may outlive the sheet. With the back pointer cleared, a page destroyed later does
// not call ForgetPage on a sheet that is gone.
CPropertySheet::~CPropertySheet() {
    for (CPropertyPage* page : m_pages)
        page->m_pSheet = nullptr;
    m_pages.clear();
}

// ---- pages -----------------------------------------------------------------------------------

void CPropertySheet::AddPage(CPropertyPage* page) {
    // Null and already listed pages are ignored. A page leaves its former sheet first, as m_pSheet
    // can name just one.
    if (!page || GetPageIndex(page) >= 0) return;
    if (page->m_pSheet && page->m_pSheet != this) page->m_pSheet->RemovePage(page);
    page->m_pSheet = this;
    m_pages.push_back(page);
    // Before the window exists no tab is needed: BuildSheet adds one for each listed page.
    if (m_hWnd) InsertTab(GetPageCount() - 1);
}

void CPropertySheet::InsertTab(int index) {
    if (!m_tabCtrl.m_hWnd) return;
    CString label = m_pages[static_cast<size_t>(index)]->GetCaption();
    TCITEMA item;
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = const_cast<LPSTR>(label.GetString());
    item.lParam = index;
    m_tabCtrl.InsertItem(index, &item);
}

void CPropertySheet::RemovePage(CPropertyPage* page) {
    int index = GetPageIndex(page);
    if (index >= 0) RemovePage(index);
}

void CPropertySheet::RemovePage(int index) {
    if (index < 0 || index >= GetPageCount()) return;
    CPropertyPage* page = m_pages[static_cast<size_t>(index)];
    if (m_hWnd) {
        // A neighbour takes the shown page's place before its window is destroyed: the next page
        // or, for the last, the one before. Of 3 pages, removing shown page 2 shows page 1.
        // Validation is off, so the old page cannot refuse.
        if (index == m_nActive && GetPageCount() > 1)
            ActivatePage(index + 1 < GetPageCount() ? index + 1 : index - 1, false);
        if (page->m_hWnd) page->DestroyWindow();
        m_tabCtrl.DeleteItem(index);
        if (m_nActive > index) --m_nActive;
        if (m_nActive == index) m_nActive = -1;
        m_tabCtrl.SetCurSel(m_nActive);
    }
    m_pages.erase(m_pages.begin() + index);
    page->m_pSheet = nullptr;
    // The removed page may have been the only modified one, so the Apply button's state is worked
    // out again.
    PageChanged(nullptr);
}

void CPropertySheet::ForgetPage(CPropertyPage* page) {
    // A page object going away while the sheet still lists it.
    auto it = std::find(m_pages.begin(), m_pages.end(), page);
    if (it != m_pages.end()) RemovePage(static_cast<int>(it - m_pages.begin()));
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
    if (index < 0 || index >= GetPageCount()) return nullptr;
    return m_pages[static_cast<size_t>(index)];
}

int CPropertySheet::GetPageIndex(CPropertyPage* page) const {
    auto it = std::find(m_pages.begin(), m_pages.end(), page);
    return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const {
    return GetPage(GetActiveIndex());
}

int CPropertySheet::GetActiveIndex() const {
    return m_hWnd ? m_nActive : static_cast<int>(m_psh.nStartPage);
}

BOOL CPropertySheet::SetActivePage(int index) {
    if (index < 0 || index >= GetPageCount()) return FALSE;
    if (!m_hWnd) {
        m_psh.nStartPage = static_cast<UINT>(index);
        return TRUE;
    }
    return ActivatePage(index, true);
}

// A page that is not listed gives index -1, which the range check turns into FALSE.
BOOL CPropertySheet::SetActivePage(CPropertyPage* page) {
    return SetActivePage(GetPageIndex(page));
}

void CPropertySheet::SetTitle(LPCSTR caption, UINT style) {
    m_strCaption = caption ? caption : "";
    if (style & PSH_PROPTITLE) m_strCaption += " 属性";
    // pszCaption points into m_strCaption, so it is taken once the text is final; an append may
    // move the buffer.
    m_psh.pszCaption = m_strCaption;
    if (m_hWnd) CWnd::SetWindowText(m_strCaption);
}

void CPropertySheet::EndDialog(int result) {
    if (m_hWnd) ::EndDialog(m_hWnd, result);
}

void CPropertySheet::CancelToClose() {
    if (!m_hWnd) return;
    ::SetDlgItemTextA(m_hWnd, IDOK, "关闭");
    ::EnableWindow(::GetDlgItem(m_hWnd, IDCANCEL), FALSE);
}

void CPropertySheet::PageChanged(CPropertyPage*) {
    if (!m_hWnd) return;
    // The state comes from all pages, so one page turning unmodified does not disable Apply while
    // another still has changes.
    bool any = std::any_of(m_pages.begin(), m_pages.end(), [](CPropertyPage* p) { return p->IsModified(); });
    ::EnableWindow(::GetDlgItem(m_hWnd, ID_APPLY_NOW), any ? TRUE : FALSE);
}

// ---- running ---------------------------------------------------------------------------------

INT_PTR CPropertySheet::DoModal() {
    if (m_hWnd || m_pages.empty()) return -1;
    // Every page template is read first: the sheet is sized for the largest.
    int cx = 0, cy = 0;
    for (CPropertyPage* page : m_pages) {
        const DialogTemplate* tmpl = page->FindTemplate();
        if (!tmpl) return -1;
        // Width and height are maximised apart, in dialog units: pages of 200x100 and 150x180 give
        // 200x180.
        cx = std::max(cx, tmpl->cx);
        cy = std::max(cy, tmpl->cy);
    }
    m_pageSize = SIZE{plat::DialogUnitsToPixelsX(cx), plat::DialogUnitsToPixelsY(cy)};

    // A first guess in dialog units; LayoutSheet sets the exact pixels once the tab control can
    // tell its frame. The controls get their places there too.
    int w = m_pageSize.cx + kDefaultTabInsets.left + kDefaultTabInsets.right + 2 * kMargin;
    // Three margins: above the tab control, between it and the buttons, and below them. A page 200
    // pixels high gives 200 + 24 + 2 + 21 + 23 = 270.
    int h = m_pageSize.cy + kDefaultTabInsets.top + kDefaultTabInsets.bottom + 3 * kMargin + kButtonHeight;
    DialogTemplate t = plat::dialog::Dialog(0, m_strCaption, plat::PixelsToDialogUnitsX(w),
                                            plat::PixelsToDialogUnitsY(h), plat::dialog::kModal | WS_VISIBLE);
    t.items.push_back(plat::dialog::Control("SysTabControl32", "", AFX_IDC_TAB_CONTROL, 0, 0, 10, 10,
                                            WS_TABSTOP | WS_CLIPSIBLINGS | WS_GROUP));
    for (const SheetButton& b : kSheetButtons)
        if (HasButton(b.id))
            t.items.push_back(plat::dialog::Control("Button", b.label, b.id, 0, 0, 10, 10, b.style));

    HWND owner = AfxGetModalOwner(m_pParentWnd);
    if (!CreateFromTemplate(t, owner)) {
        m_nActive = -1;
        return -1;
    }
    INT_PTR result = AfxRunModal(m_hWnd, owner);
    m_nActive = -1;
    return result;
}

LRESULT CPropertySheet::WindowProc(UINT message, WPARAM wp, LPARAM lp) {
    if (message == WM_INITDIALOG) {
        // The start page is made before OnInitDialog runs, so an override finds the controls in
        // place. Its FALSE keeps the focus the override set.
        BuildSheet();
        if (OnInitDialog()) FocusFirstControl();
        return FALSE;  // the focus is set
    }
    return CWnd::WindowProc(message, wp, lp);
}

BOOL CPropertySheet::OnInitDialog() {
    return TRUE;
}

// The order matters: InsertTab does nothing until the tab control is attached, and the first page
// is created at the rectangle LayoutSheet works out. With m_nActive at -1, ActivatePage does not
// take the start page for one already shown.
void CPropertySheet::BuildSheet() {
    m_tabCtrl.SubclassDlgItem(AFX_IDC_TAB_CONTROL, this);
    for (int i = 0; i < GetPageCount(); ++i)
        InsertTab(i);
    LayoutSheet();
    m_nActive = -1;
    // An index past the end falls back to the last page: 5 with 3 pages gives 2. DoModal has made
    // sure there is at least one page.
    int start = std::clamp(static_cast<int>(m_psh.nStartPage), 0, GetPageCount() - 1);
    ActivatePage(start, false);
    PageChanged(nullptr);
}

void CPropertySheet::LayoutSheet() {
    // The tab control's frame around a page-sized display area.
    RECT display{0, 0, m_pageSize.cx, m_pageSize.cy};
    RECT frame = display;
    if (m_tabCtrl.m_hWnd) m_tabCtrl.AdjustRect(TRUE, &frame);
    // AdjustRect turned the display area into the frame around it. For a 200x200 page and a frame
    // of (-4, -25, 204, 204) the insets are 4, 25, 4, 4.
    if (EqualRect(&frame, &display))
        m_tabInsets = kDefaultTabInsets;
    else
        m_tabInsets = RECT{display.left - frame.left, display.top - frame.top, frame.right - display.right,
                           frame.bottom - display.bottom};
    std::vector<HWND> buttons = Buttons();
    // Each button takes 75 pixels plus a gap of 6, less the gap after the last: three buttons make
    // 3 * 81 - 6 = 237.
    int buttonRow = static_cast<int>(buttons.size()) * (kButtonWidth + kButtonGap) - kButtonGap;
    // At least as wide as the row of buttons: the pages then get the extra width.
    int width = std::max<int>(m_tabInsets.left + m_pageSize.cx + m_tabInsets.right, buttonRow);
    RECT tab{kMargin, kMargin, kMargin + width,
             kMargin + m_tabInsets.top + m_pageSize.cy + m_tabInsets.bottom};
    if (m_tabCtrl.m_hWnd) m_tabCtrl.MoveWindow(&tab, FALSE);
    m_pageRectNoTab = RECT{tab.left + m_tabInsets.left, tab.top + m_tabInsets.top,
                           tab.right - m_tabInsets.right, tab.bottom - m_tabInsets.bottom};

    // Buttons right-aligned under the tab control.
    int top = tab.bottom + kMargin;
    int x = tab.right - buttonRow;
    for (HWND b : buttons) {
        ::MoveWindow(b, x, top, kButtonWidth, kButtonHeight, FALSE);
        x += kButtonWidth + kButtonGap;
    }

    // The outer size for that client area, keeping the sheet's centre.
    RECT client{0, 0, tab.right + kMargin, top + kButtonHeight + kMargin};
    ::AdjustWindowRectEx(&client, GetStyle(), FALSE, GetExStyle());
    RECT now;
    GetWindowRect(&now);
    // The adjusted rectangle can start at negative coordinates, so sizes are taken as differences.
    // A sheet from x 100 to 500 has its centre at 300; with a new width of 300 it starts at 150.
    int w = client.right - client.left, h = client.bottom - client.top;
    int cx = (now.left + now.right) / 2, cy = (now.top + now.bottom) / 2;
    ::SetWindowPos(m_hWnd, nullptr, std::max(0, cx - w / 2), std::max(0, cy - h / 2), w, h,
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT CPropertySheet::PageRect() const {
    if (!m_tabCtrl.m_hWnd) return m_pageRectNoTab;
    // Wherever the tab control is now (a derived sheet may have moved it), pages fill its display area.
    RECT r;
    // The window rectangle comes in screen coordinates, while pages, as children of the sheet, are
    // placed in its client coordinates.
    m_tabCtrl.GetWindowRect(&r);
    ScreenToClient(&r);
    return RECT{r.left + m_tabInsets.left, r.top + m_tabInsets.top, r.right - m_tabInsets.right,
                r.bottom - m_tabInsets.bottom};
}

bool CPropertySheet::HasButton(int id) const {
    if (id == ID_APPLY_NOW) return !(m_psh.dwFlags & PSH_NOAPPLYNOW);
    if (id == IDHELP) return (m_psh.dwFlags & PSH_HASHELP) != 0;
    return true;
}

// Asks the window which buttons exist and keeps the order of kSheetButtons, by which LayoutSheet
// places them from left to right.
std::vector<HWND> CPropertySheet::Buttons() const {
    std::vector<HWND> buttons;
    for (const SheetButton& b : kSheetButtons)
        if (HWND h = ::GetDlgItem(m_hWnd, b.id)) buttons.push_back(h);
    return buttons;
}

void CPropertySheet::RaiseButtons() {
    // Pages come after the tab control and before the buttons in the tab order.
    for (HWND b : Buttons())
        ::SetWindowPos(b, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
}

void CPropertySheet::FocusFirstControl() {
    if (HWND first = ::GetNextDlgTabItem(m_hWnd, nullptr, FALSE)) AfxGotoDlgCtrl(first);
}

// Asks the old page, makes or places the new window, commits m_nActive and only then swaps what is
// visible. A refusal or a failed creation returns false before the commit, so the old page stays
// shown. `validate` is false where the old page was already asked or must not object, as in
// OnTabChanged and RemovePage.
bool CPropertySheet::ActivatePage(int index, bool validate) {
    if (index < 0 || index >= GetPageCount()) return false;
    CPropertyPage* page = m_pages[static_cast<size_t>(index)];
    RECT area = PageRect();
    if (index == m_nActive) {
        // Activating the shown page again puts it back into the page area.
        if (page->m_hWnd) MoveInto(page->m_hWnd, area);
        return true;
    }
    CPropertyPage* old = GetPage(m_nActive);
    if (validate && old && old->m_hWnd && !old->OnKillActive()) return false;
    if (!page->m_hWnd) {
        if (!page->CreatePage(this, area)) return false;
        RaiseButtons();
    } else {
        MoveInto(page->m_hWnd, area);
    }
    // Read before the old page is hidden, since hiding a window can take the focus from it.
    HWND focus = ::GetFocus();
    bool focusWasInOld =
        old && old->m_hWnd && focus && (focus == old->m_hWnd || ::IsChild(old->m_hWnd, focus));
    m_nActive = index;
    // Brings the tab in step when the switch came from a key or a call. Setting the selection by
    // message sends no TCN_SELCHANGE, so OnTabChanged is not entered again.
    m_tabCtrl.SetCurSel(index);
    // Runs while the new page is still hidden, so its controls are filled before it appears.
    page->OnSetActive();
    if (old && old != page && old->m_hWnd) old->ShowWindow(SW_HIDE);
    if (page->m_hWnd) page->ShowWindow(SW_SHOW);
    if (focusWasInOld) {
        // The focus was on the page that went away: to the tab control, or into the new page.
        HWND next = nullptr;
        if (m_tabCtrl.m_hWnd && ::IsWindowVisible(m_tabCtrl.m_hWnd) && (m_tabCtrl.GetStyle() & WS_TABSTOP))
            next = m_tabCtrl.m_hWnd;
        else if (page->m_hWnd)
            next = ::GetNextDlgTabItem(page->m_hWnd, nullptr, FALSE);
        if (next) ::SetFocus(next);
    }
    return true;
}

// With no shown page window there is nothing to validate, which counts as success. By default
// OnKillActive moves the controls into the members, so this must come before ApplyPages.
bool CPropertySheet::ValidateActivePage() {
    CPropertyPage* active = GetPage(m_nActive);
    return !active || !active->m_hWnd || active->OnKillActive();
}

bool CPropertySheet::ApplyPages() {
    // Copy: a page's apply step may add or remove pages.
    std::vector<CPropertyPage*> pages = m_pages;
    for (CPropertyPage* page : pages) {
        // The list check comes first: it compares the pointer alone, so a page removed and deleted
        // during an earlier page's step is not touched. If a page refuses below, those before it
        // stay applied.
        if (GetPageIndex(page) < 0 || !page->m_hWnd) continue;
        if (!page->OnApply()) return false;
        page->m_bModified = FALSE;
    }
    PageChanged(nullptr);
    return true;
}

// ---- buttons, tabs, keys ---------------------------------------------------------------------

void CPropertySheet::OnOKButton() {
    if (!ValidateActivePage() || !ApplyPages()) return;
    EndDialog(IDOK);
}

void CPropertySheet::OnCancelButton() {
    CPropertyPage* active = GetPage(m_nActive);
    // Just the shown page can veto; pages with a window learn through OnReset once the cancel is
    // certain.
    if (active && active->m_hWnd && !active->OnQueryCancel()) return;
    std::vector<CPropertyPage*> pages = m_pages;
    for (CPropertyPage* page : pages)
        if (GetPageIndex(page) >= 0 && page->m_hWnd) page->OnReset();
    EndDialog(IDCANCEL);
}

void CPropertySheet::OnApplyNow() {
    if (ValidateActivePage()) ApplyPages();
}

void CPropertySheet::OnHelpButton() {
    if (CPropertyPage* active = GetPage(m_nActive)) active->SendMessage(WM_COMMAND, IDHELP);
}

// TRUE vetoes the switch. The old page is asked here because TCN_SELCHANGE comes after the
// selection has moved.
void CPropertySheet::OnTabChanging(NMHDR*, LRESULT* result) {
    *result = ValidateActivePage() ? FALSE : TRUE;
}

void CPropertySheet::OnTabChanged(NMHDR*, LRESULT*) {
    int index = m_tabCtrl.GetCurSel();
    // OnTabChanging has already asked the old page, hence no second validation. If the new page
    // cannot be created, the tab selection goes back to the page still shown.
    if (!ActivatePage(index, false)) m_tabCtrl.SetCurSel(m_nActive);
}

BOOL CPropertySheet::PreTranslateMessage(MSG* msg) {
    if (msg->message != WM_KEYDOWN || GetKeyState(VK_CONTROL) >= 0 || GetPageCount() == 0) return FALSE;
    int step = 0;
    switch (msg->wParam) {
        case VK_TAB:
            step = GetKeyState(VK_SHIFT) < 0 ? -1 : 1;
            break;
        case VK_NEXT:
            step = 1;
            break;
        case VK_PRIOR:
            step = -1;
            break;
        default:
            return FALSE;
    }
    int n = GetPageCount();
    // The added n keeps the index from going negative, because % takes the sign of its left side:
    // with 3 pages, back from page 0 gives (-1 % 3 + 3) % 3 = 2, and forward from 2 gives 0. The
    // key is used up even if the shown page refuses.
    SetActivePage(((m_nActive + step) % n + n) % n);
    return TRUE;
}

// The system sends this to top-level windows, so the sheet hands it down to its tab control,
// buttons and pages before the default handling.
void CPropertySheet::OnSysColorChange() {
    SendMessageToDescendants(WM_SYSCOLORCHANGE, 0, 0, TRUE);
    Default();
}

void CPropertySheet::OnSettingChange(UINT flags, LPCSTR section) {
    SendMessageToDescendants(WM_SETTINGCHANGE, flags, reinterpret_cast<LPARAM>(section), TRUE);
    Default();
}
