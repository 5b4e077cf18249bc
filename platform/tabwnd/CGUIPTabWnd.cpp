/*
 * Creates and paints the tab strip's window on top of inherited tab bookkeeping. Create records
 * the look, makes the window and lays out the tabs; SetImageList measures the images and lays out
 * again. Painting starts at m_iFirstVisible, takes each tab's place from GetTabRect and stops at
 * RowRight(), with DrawTab doing one tab at a time. Selection and scrolling pass straight through
 * to the base class.
 */
#include "platform/tabwnd/CGUIPTabWnd.h"

#include <algorithm>

#include "platform/afx/CDC.h"
#include "platform/win/controls/ImageList.h"
#include "platform/win/controls/Theme.h"

namespace {

constexpr const char* kClassName = "GUIPTabWnd";

// The strip's messages all go through its object: the class itself only does the default.
struct RegisterTabClass {
    RegisterTabClass() {
        WNDCLASSA wc;
        wc.lpfnWndProc = DefWindowProcA;
        wc.lpszClassName = kClassName;
        RegisterClassA(&wc);
    }
} g_registerTabClass;

}  // namespace

BEGIN_MESSAGE_MAP(CGUIPTabWnd, CGUIPBaseTabWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CGUIPTabWnd::CGUIPTabWnd() = default;

BOOL CGUIPTabWnd::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id, int tabStyle, int location,
                         BOOL boldActive) {
    if (!parent || !parent->m_hWnd) return FALSE;
    m_nTabStyle = tabStyle;
    m_nLocation = location;
    m_bBoldActive = boldActive;
    if (!CWnd::Create(kClassName, "", style | WS_CLIPSIBLINGS, rect, parent, id)) return FALSE;
    // Puts the strip at the bottom of the sibling order without moving, sizing or activating it.
    SetWindowPos(&wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    RecalcLayout();
    return TRUE;
}

void CGUIPTabWnd::SetImageList(HIMAGELIST images) {
    m_hImageList = images;
    int cx = 0, cy = 0;
    // The width falls back to 0 when the size cannot be read. It must be set before RecalcLayout
    // so that the layout works with the new images.
    m_nImageWidth = ImageList_GetIconSize(images, &cx, &cy) ? cx : 0;
    RecalcLayout();
}

BOOL CGUIPTabWnd::SetActiveTab(int index) {
    return CGUIPBaseTabWnd::SetActiveTab(index);
}

void CGUIPTabWnd::EnsureVisible(int index) {
    CGUIPBaseTabWnd::EnsureVisible(index);
}

// ---- drawing ---------------------------------------------------------------------------------
// The theme draws the pieces; the strip decides which tabs show, in which order (the active one
// last, over its neighbours), with which font and image.

void CGUIPTabWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    int row = TabRowHeight();
    plat::theme::StripBody(dc, client, row);

    HFONT font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    HGDIOBJ oldFont = ::SelectObject(dc, font ? font : ::GetStockObject(DEFAULT_GUI_FONT));
    dc.SetBkMode(TRANSPARENT);
    // Saved with the font already selected, so RestoreDC lifts the clip but keeps the font for the
    // arrows.
    int saved = dc.SaveDC();
    dc.IntersectClipRect(0, 0, RowRight(), row + 1);
    for (int i = m_iFirstVisible; i < GetTabsNum(); ++i) {
        if (i == m_iActiveTab) continue;
        CRect r;
        GetTabRect(i, r);
        if (r.left >= RowRight()) break;
        DrawTab(dc, i, r, false);
    }
    CRect active;
    // An active tab scrolled off to the left has an index below m_iFirstVisible and is not drawn
    // at all.
    if (m_iActiveTab >= m_iFirstVisible && m_iActiveTab < GetTabsNum()) {
        GetTabRect(m_iActiveTab, active);
        if (active.left < RowRight()) DrawTab(dc, m_iActiveTab, active, true);
    }
    dc.RestoreDC(saved);
    if (RowOverflows()) {
        CRect last;
        plat::theme::StripArrow(dc, LeftArrowRect(), true, m_iFirstVisible > 0);
        // The right arrow is live as long as GetTabRect returns false for the last tab.
        plat::theme::StripArrow(dc, RightArrowRect(), false,
                                GetTabsNum() > 0 && !GetTabRect(GetTabsNum() - 1, last));
    }
    ::SelectObject(dc, oldFont);
}

void CGUIPTabWnd::DrawTab(CDC& dc, int index, const CRect& rect, bool active) {
    const Tab& tab = m_tabs[static_cast<size_t>(index)];
    CRect text = plat::theme::StripTab(dc, rect, active);

    CFont bold;
    // Stays null unless the bold font was really selected. The line at the end relies on that to
    // deselect the font before the local CFont is destroyed.
    HGDIOBJ oldFont = nullptr;
    if (active && m_bBoldActive) {
        LOGFONTA lf;
        if (::GetObject(::GetCurrentObject(dc, OBJ_FONT), sizeof lf, &lf)) {
            lf.lfWeight = FW_BOLD;
            if (bold.CreateFontIndirect(&lf)) oldFont = ::SelectObject(dc, bold);
        }
    }
    if (m_hImageList && tab.image >= 0 && tab.image < ImageList_GetImageCount(m_hImageList)) {
        int cx = 0, cy = 0;
        ImageList_GetIconSize(m_hImageList, &cx, &cy);
        // Centred by height: a 16-pixel image in a text area 20 high starts 2 pixels below its
        // top.
        ImageList_Draw(m_hImageList, tab.image, dc, text.left + kTabPadding - 2,
                       text.top + (text.Height() - cy) / 2, ILD_TRANSPARENT);
        text.left += m_nImageWidth + 4;
    }
    plat::theme::StripLabel(dc, text, tab.label.GetString(), !IsWindowEnabled());
    if (oldFont) ::SelectObject(dc, oldFont);
}
