/*
 * Keeps the list, the active index and the scroll position of a row of tabs, and works out where
 * each tab lies. RecalcLayout stores the tab widths; TabLeft, GetTabRect and the hit test add them
 * up from m_iFirstVisible, so it must run after a change to the tabs or their labels. Mouse clicks
 * and tab control messages lead to the same methods, except that a click uses the virtual
 * SetActiveTab and TCM_SETCURSEL this class's own. Changes only invalidate the window; nothing is
 * painted here.
 */
#include "platform/tabwnd/CGUIPBaseTabWnd.h"

#include <algorithm>
#include <cstring>

#include "platform/afx/CDC.h"
#include "platform/tabwnd/GlobalData.h"

BEGIN_MESSAGE_MAP(CGUIPBaseTabWnd, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CGUIPBaseTabWnd::CGUIPBaseTabWnd() = default;
CGUIPBaseTabWnd::~CGUIPBaseTabWnd() = default;

// ---- tabs ------------------------------------------------------------------------------------

void CGUIPBaseTabWnd::AddTab(CWnd* window, LPCSTR label, int image, BOOL detachable) {
    Tab tab;
    tab.wnd = window;
    tab.label = label ? label : "";
    tab.image = image;
    tab.detachable = detachable;
    m_tabs.push_back(tab);
    // A child window of a tab that is not the active one stays hidden.
    if (window && window->m_hWnd && ::GetParent(window->m_hWnd) == m_hWnd && m_iActiveTab >= 0)
        window->ShowWindow(SW_HIDE);
    RecalcLayout();
    // The first tab is selected here without the virtual switch: adding tabs switches nothing.
    if (m_iActiveTab < 0) CGUIPBaseTabWnd::SetActiveTab(0);
}

// Takes the tab out of the list before destroying its window, so code that runs during the
// destruction no longer finds it.
BOOL CGUIPBaseTabWnd::RemoveTab(int index) {
    if (index < 0 || index >= GetTabsNum()) return FALSE;
    CWnd* wnd = m_tabs[static_cast<size_t>(index)].wnd;
    m_tabs.erase(m_tabs.begin() + index);
    if (m_bAutoDestroyWindow && wnd && wnd->m_hWnd) wnd->DestroyWindow();
    if (m_iActiveTab == index) {
        // Cleared first so that SetActiveTab sees no old tab and does not touch the removed
        // window. The tab that moved into this place is chosen, or the new last one: removing tab
        // 2 of 0..2 selects tab 1. If a derived class refuses, no tab is active.
        m_iActiveTab = -1;
        if (!m_tabs.empty()) SetActiveTab(std::min(index, GetTabsNum() - 1));
    } else if (m_iActiveTab > index) {
        // The active tab itself stays the same; only its index moves down with the gap.
        --m_iActiveTab;
    }
    m_iFirstVisible = std::clamp(m_iFirstVisible, 0, std::max(0, GetTabsNum() - 1));
    RecalcLayout();
    return TRUE;
}

// Works from the end so the other indices stay put. When the active tab goes, the one before it is
// selected, so SetActiveTab can run several times on the way.
void CGUIPBaseTabWnd::RemoveAllTabs() {
    while (!m_tabs.empty())
        RemoveTab(GetTabsNum() - 1);
}

CWnd* CGUIPBaseTabWnd::GetTabWnd(int index) const {
    return index >= 0 && index < GetTabsNum() ? m_tabs[static_cast<size_t>(index)].wnd : nullptr;
}

BOOL CGUIPBaseTabWnd::GetTabLabel(int index, CString& label) const {
    if (index < 0 || index >= GetTabsNum()) return FALSE;
    label = m_tabs[static_cast<size_t>(index)].label;
    return TRUE;
}

BOOL CGUIPBaseTabWnd::SetTabLabel(int index, LPCSTR label) {
    if (index < 0 || index >= GetTabsNum()) return FALSE;
    m_tabs[static_cast<size_t>(index)].label = label ? label : "";
    RecalcLayout();
    return TRUE;
}

int CGUIPBaseTabWnd::GetTabImage(int index) const {
    return index >= 0 && index < GetTabsNum() ? m_tabs[static_cast<size_t>(index)].image : -1;
}

BOOL CGUIPBaseTabWnd::SetActiveTab(int index) {
    if (index < 0 || index >= GetTabsNum()) return FALSE;
    CWnd* old = GetTabWnd(m_iActiveTab);
    m_iActiveTab = index;
    CWnd* now = m_tabs[static_cast<size_t>(index)].wnd;
    // Only windows that exist and are children of this one are placed, shown or hidden. Others,
    // such as pages parented to a sheet, are left to their owner.
    auto ownChild = [&](CWnd* w) { return w && w->m_hWnd && ::GetParent(w->m_hWnd) == m_hWnd; };
    if (ownChild(now)) {
        CRect area;
        GetWndArea(area);
        now->SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(),
                          SWP_NOZORDER | SWP_NOACTIVATE);
        now->ShowWindow(SW_SHOW);
    }
    // The new window is shown before the old one is hidden. The comparison keeps a window visible
    // when its tab is chosen again or two tabs share it.
    if (old != now && ownChild(old)) old->ShowWindow(SW_HIDE);
    if (m_hWnd) Invalidate();
    return TRUE;
}

// ---- layout ----------------------------------------------------------------------------------

int CGUIPBaseTabWnd::TabRowHeight() const {
    globalData.EnsureLoaded();
    return globalData.nTabRowHeight;
}

int CGUIPBaseTabWnd::MeasureTab(const Tab& tab) const {
    int text = 0;
    HDC dc = ::CreateCompatibleDC(nullptr);
    if (dc) {
        HFONT font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
        ::SelectObject(dc, font ? font : ::GetStockObject(DEFAULT_GUI_FONT));
        SIZE s{};
        ::GetTextExtentPoint32A(dc, tab.label, tab.label.GetLength(), &s);
        text = s.cx;
        ::DeleteDC(dc);
    }
    int image = (m_hImageList && tab.image >= 0) ? m_nImageWidth + 4 : 0;
    // A label 40 wide with a 16-wide image gives 40 + 20 + 16 = 76; an empty label without one
    // would give 16 and is raised to 24.
    return std::max(24, text + image + 2 * kTabPadding);
}

// RowOverflows adds up all the tabs, scrolled-off ones included, so the loop below goes right back
// to tab 0 once the whole row fits, and otherwise leaves the scroll position alone.
void CGUIPBaseTabWnd::RecalcLayout() {
    for (Tab& tab : m_tabs)
        tab.width = MeasureTab(tab);
    // No empty space is scrolled into view at the end of the row.
    while (m_iFirstVisible > 0 && !RowOverflows())
        --m_iFirstVisible;
    if (m_hWnd) Invalidate();
}

void CGUIPBaseTabWnd::GetTabArea(CRect& rect) const {
    CRect client;
    GetClientRect(&client);
    rect = CRect(0, 0, client.right, TabRowHeight());
}

void CGUIPBaseTabWnd::GetWndArea(CRect& rect) const {
    CRect client;
    GetClientRect(&client);
    rect = CRect(kFrame, TabRowHeight() + kFrame, client.right - kFrame, client.bottom - kFrame);
    // A client smaller than the row and frame gives an empty rectangle, not one turned inside out.
    if (rect.bottom < rect.top) rect.bottom = rect.top;
    if (rect.right < rect.left) rect.right = rect.left;
}

bool CGUIPBaseTabWnd::RowOverflows() const {
    CRect client;
    GetClientRect(&client);
    int total = kRowMargin;
    for (const Tab& tab : m_tabs)
        total += tab.width;
    // Widths 50, 60 and 70 make 182 with the margin: they fit a client 200 wide (limit 198) but
    // not one 180 wide (limit 178).
    return total > client.right - kRowMargin;
}

int CGUIPBaseTabWnd::RowRight() const {
    CRect client;
    GetClientRect(&client);
    // Room for both arrows is taken off only on overflow: a client 180 wide then ends its tabs at
    // 146.
    return RowOverflows() ? client.right - 2 * kArrowWidth - kRowMargin : client.right - kRowMargin;
}

// The first visible tab starts at the margin, and tabs scrolled off to the left get smaller, even
// negative positions. With widths 50, 60, 70 and tab 1 first, tab 2 starts at 62 and tab 0 at -48.
int CGUIPBaseTabWnd::TabLeft(int index) const {
    int x = kRowMargin;
    for (int i = m_iFirstVisible; i < index && i < GetTabsNum(); ++i)
        x += m_tabs[static_cast<size_t>(i)].width;
    for (int i = index; i < m_iFirstVisible; ++i)
        x -= m_tabs[static_cast<size_t>(i)].width;
    return x;
}

BOOL CGUIPBaseTabWnd::GetTabRect(int index, CRect& rect) const {
    if (index < 0 || index >= GetTabsNum()) return FALSE;
    int left = TabLeft(index);
    rect = CRect(left, 0, left + m_tabs[static_cast<size_t>(index)].width, TabRowHeight());
    // The rectangle is filled in even when the result is FALSE; GetTabFromPoint relies on that for
    // a tab cut off at the right.
    return index >= m_iFirstVisible && rect.right <= RowRight();
}

int CGUIPBaseTabWnd::GetTabFromPoint(CPoint point) const {
    for (int i = m_iFirstVisible; i < GetTabsNum(); ++i) {
        CRect r;
        GetTabRect(i, r);
        if (r.left >= RowRight()) break;
        // A partly shown tab can be hit only up to where the row ends, so it never takes clicks
        // meant for the arrows.
        r.right = std::min<LONG>(r.right, RowRight());
        if (r.PtInRect(point)) return i;
    }
    return -1;
}

CRect CGUIPBaseTabWnd::LeftArrowRect() const {
    CRect client;
    GetClientRect(&client);
    int h = TabRowHeight();
    int top = std::max(0, (h - kArrowWidth) / 2);
    return CRect(client.right - 2 * kArrowWidth, top, client.right - kArrowWidth, top + kArrowWidth);
}

CRect CGUIPBaseTabWnd::RightArrowRect() const {
    CRect r = LeftArrowRect();
    r.OffsetRect(kArrowWidth, 0);
    return r;
}

void CGUIPBaseTabWnd::ScrollRow(int delta) {
    int first = std::clamp(m_iFirstVisible + delta, 0, std::max(0, GetTabsNum() - 1));
    if (delta > 0) {
        // Stop once the last tab is in view.
        CRect last;
        // Scrolling right is checked against the last tab, not only the index, so the row does not
        // run on after everything to the right is shown.
        if (GetTabsNum() == 0 || GetTabRect(GetTabsNum() - 1, last)) return;
    }
    m_iFirstVisible = first;
    Invalidate();
}

void CGUIPBaseTabWnd::EnsureVisible(int index) {
    if (index < 0 || index >= GetTabsNum()) return;
    if (index < m_iFirstVisible) m_iFirstVisible = index;
    CRect r;
    // Scrolls one tab at a time until the whole tab fits. A tab wider than the row stops the loop
    // by becoming the first visible one.
    while (m_iFirstVisible < index && !GetTabRect(index, r))
        ++m_iFirstVisible;
    if (m_hWnd) Invalidate();
}

// ---- messages --------------------------------------------------------------------------------

LRESULT CGUIPBaseTabWnd::WindowProc(UINT message, WPARAM wp, LPARAM lp) {
    // Only some of these messages carry an index in wParam; the cases that use it check its range
    // or call a method that does.
    int index = static_cast<int>(wp);
    switch (message) {
        case TCM_GETITEMCOUNT:
            return GetTabsNum();
        case TCM_GETCURSEL:
            return m_iActiveTab;
        case TCM_SETCURSEL: {
            int old = m_iActiveTab;
            // Calls this class's version directly, so a derived override cannot refuse or react.
            // The result is the earlier index, which is also -1 when no tab was active.
            return CGUIPBaseTabWnd::SetActiveTab(index) ? old : -1;
        }
        case TCM_GETITEM: {
            auto* item = reinterpret_cast<TCITEMA*>(lp);
            if (!item || index < 0 || index >= GetTabsNum()) return FALSE;
            const Tab& tab = m_tabs[static_cast<size_t>(index)];
            if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0) {
                // One byte is kept for the terminator: a buffer of 8 takes at most 7 bytes of the
                // label.
                int n = std::min(tab.label.GetLength(), item->cchTextMax - 1);
                std::memcpy(item->pszText, tab.label.GetString(), static_cast<size_t>(n));
                item->pszText[n] = 0;
            }
            if (item->mask & TCIF_IMAGE) item->iImage = tab.image;
            // Tabs store no parameter of their own, so the index is handed back.
            if (item->mask & TCIF_PARAM) item->lParam = index;
            return TRUE;
        }
        case TCM_GETITEMRECT: {
            auto* rect = reinterpret_cast<RECT*>(lp);
            CRect r;
            BOOL shown = GetTabRect(index, r);
            if (rect) *rect = r;
            return shown;
        }
        case TCM_HITTEST: {
            auto* info = reinterpret_cast<TCHITTESTINFO*>(lp);
            if (!info) return -1;
            int hit = GetTabFromPoint(CPoint(info->pt));
            info->flags = hit >= 0 ? TCHT_ONITEM : TCHT_NOWHERE;
            return hit;
        }
        default:
            return CWnd::WindowProc(message, wp, lp);
    }
}

void CGUIPBaseTabWnd::OnLButtonDown(UINT, CPoint point) {
    // The arrows are tested first and only when the row overflows, since they do not exist
    // otherwise.
    if (RowOverflows()) {
        if (LeftArrowRect().PtInRect(point)) return ScrollRow(-1);
        if (RightArrowRect().PtInRect(point)) return ScrollRow(1);
    }
    int hit = GetTabFromPoint(point);
    if (hit < 0) return;
    // The switch may be refused and may show a prompt: no capture is held while it runs.
    if (hit != m_iActiveTab && !SetActiveTab(hit)) return;
    // Checked again because SetActiveTab may have run other code that destroyed this window or
    // removed tabs.
    if (!m_hWnd || hit >= GetTabsNum()) return;
    m_iPressedTab = hit;
    SetCapture();
}

void CGUIPBaseTabWnd::OnMouseMove(UINT, CPoint point) {
    if (m_iPressedTab < 0 || !m_bEnableTabSwap) return;
    int over = GetTabFromPoint(point);
    if (over < 0 || over == m_iPressedTab) return;
    std::swap(m_tabs[static_cast<size_t>(over)], m_tabs[static_cast<size_t>(m_iPressedTab)]);
    // The active index follows its tab through the swap, whichever of the two it was, so the shown
    // window does not change.
    if (m_iActiveTab == m_iPressedTab)
        m_iActiveTab = over;
    else if (m_iActiveTab == over)
        m_iActiveTab = m_iPressedTab;
    m_iPressedTab = over;
    RecalcLayout();
}

void CGUIPBaseTabWnd::OnLButtonUp(UINT, CPoint) {
    if (m_iPressedTab < 0) return;
    // Cleared before the release, which itself sends the capture-changed message.
    m_iPressedTab = -1;
    ::ReleaseCapture();
}

// Also ends the drag when another window takes the capture and no button-up arrives here.
void CGUIPBaseTabWnd::OnCaptureChanged(CWnd*) {
    m_iPressedTab = -1;
}

void CGUIPBaseTabWnd::OnSize(UINT, int, int) {
    // Runs before the window is placed: a new width can make the row fit again and undo its
    // scrolling.
    RecalcLayout();
    if (CWnd* active = GetTabWnd(m_iActiveTab);
        active && active->m_hWnd && ::GetParent(active->m_hWnd) == m_hWnd) {
        CRect area;
        GetWndArea(area);
        active->MoveWindow(&area);
    }
}

void CGUIPBaseTabWnd::OnDestroy() {
    // Child windows go with their parent, so only those parented elsewhere are destroyed here.
    if (m_bAutoDestroyWindow) {
        for (Tab& tab : m_tabs)
            if (tab.wnd && tab.wnd->m_hWnd && ::GetParent(tab.wnd->m_hWnd) != m_hWnd)
                tab.wnd->DestroyWindow();
    }
    Default();
}

void CGUIPBaseTabWnd::OnSysColorChange() {
    // Colours are the shared data's; the program's main window reloads them.
    Invalidate();
    Default();
}

BOOL CGUIPBaseTabWnd::OnEraseBkgnd(CDC*) {
    // Claims the background is erased, which avoids flicker but leaves the painting code to cover
    // the whole client area.
    return TRUE;
}
