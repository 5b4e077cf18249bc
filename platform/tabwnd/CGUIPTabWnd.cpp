#include "platform/tabwnd/CGUIPTabWnd.h"

#include <algorithm>

#include "platform/afx/CDC.h"
#include "platform/tabwnd/GlobalData.h"
#include "platform/win/controls/ImageList.h"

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
    SetWindowPos(&wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    RecalcLayout();
    return TRUE;
}

void CGUIPTabWnd::SetImageList(HIMAGELIST images) {
    m_hImageList = images;
    int cx = 0, cy = 0;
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
//
//   inactive tab   2 px lower than the active one, frame highlight left and top, shadow right
//   active tab     from the top edge down over the body's top line, so it joins the body
//   body           raised 3-D frame from the row's bottom to the window's bottom

void CGUIPTabWnd::OnPaint() {
    CPaintDC dc(this);
    globalData.EnsureLoaded();
    CRect client;
    GetClientRect(&client);
    int row = TabRowHeight();
    dc.FillSolidRect(&client, globalData.clrBtnFace);

    CRect body(0, row, client.right, client.bottom);
    dc.Draw3dRect(&body, globalData.clrBtnHilite, globalData.clrBtnDkShadow);
    body.DeflateRect(1, 1);
    dc.Draw3dRect(&body, globalData.clrBtnLight, globalData.clrBtnShadow);

    HFONT font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    HGDIOBJ oldFont = ::SelectObject(dc, font ? font : ::GetStockObject(DEFAULT_GUI_FONT));
    dc.SetBkMode(TRANSPARENT);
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
    if (m_iActiveTab >= m_iFirstVisible && m_iActiveTab < GetTabsNum()) {
        GetTabRect(m_iActiveTab, active);
        if (active.left < RowRight()) DrawTab(dc, m_iActiveTab, active, true);
    }
    dc.RestoreDC(saved);
    if (RowOverflows()) {
        CRect last;
        DrawArrow(dc, LeftArrowRect(), true, m_iFirstVisible > 0);
        DrawArrow(dc, RightArrowRect(), false, GetTabsNum() > 0 && !GetTabRect(GetTabsNum() - 1, last));
    }
    ::SelectObject(dc, oldFont);
}

void CGUIPTabWnd::DrawTab(CDC& dc, int index, const CRect& rect, bool active) {
    const Tab& tab = m_tabs[static_cast<size_t>(index)];
    CRect r = rect;
    if (active) {
        r.InflateRect(2, 0);
        r.bottom += 1;  // over the body's top line
    } else {
        r.top += 2;
    }
    dc.FillSolidRect(r.left, r.top + 1, r.Width(), r.Height() - 1, globalData.clrBtnFace);
    // Left and top in highlight with a cut corner, right in shadow.
    dc.FillSolidRect(r.left, r.top + 2, 1, r.Height() - 2, globalData.clrBtnHilite);
    dc.SetPixel(r.left + 1, r.top + 1, globalData.clrBtnHilite);
    dc.FillSolidRect(r.left + 2, r.top, r.Width() - 4, 1, globalData.clrBtnHilite);
    dc.SetPixel(r.right - 2, r.top + 1, globalData.clrBtnDkShadow);
    dc.FillSolidRect(r.right - 1, r.top + 2, 1, r.Height() - 2, globalData.clrBtnDkShadow);
    dc.FillSolidRect(r.right - 2, r.top + 2, 1, r.Height() - 2, globalData.clrBtnShadow);
    if (!active) dc.FillSolidRect(r.left, rect.bottom - 1, r.Width(), 1, globalData.clrBtnHilite);

    CFont bold;
    HGDIOBJ oldFont = nullptr;
    if (active && m_bBoldActive) {
        LOGFONTA lf;
        if (::GetObject(::GetCurrentObject(dc, OBJ_FONT), sizeof lf, &lf)) {
            lf.lfWeight = FW_BOLD;
            if (bold.CreateFontIndirect(&lf)) oldFont = ::SelectObject(dc, bold);
        }
    }
    dc.SetTextColor(IsWindowEnabled() ? globalData.clrBtnText : globalData.clrGrayedText);
    CRect text = r;
    text.top += active ? 1 : 0;
    if (m_hImageList && tab.image >= 0 && tab.image < ImageList_GetImageCount(m_hImageList)) {
        int cx = 0, cy = 0;
        ImageList_GetIconSize(m_hImageList, &cx, &cy);
        ImageList_Draw(m_hImageList, tab.image, dc, r.left + kTabPadding - 2,
                       text.top + (text.Height() - cy) / 2, ILD_TRANSPARENT);
        text.left += m_nImageWidth + 4;
    }
    dc.DrawText(tab.label, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (oldFont) ::SelectObject(dc, oldFont);
}

void CGUIPTabWnd::DrawArrow(CDC& dc, const CRect& rect, bool left, bool enabled) {
    CRect r = rect;
    dc.FillSolidRect(&r, globalData.clrBtnFace);
    dc.Draw3dRect(&r, globalData.clrBtnHilite, globalData.clrBtnDkShadow);
    COLORREF color = enabled ? globalData.clrBtnText : globalData.clrGrayedText;
    CPoint c = r.CenterPoint();
    // A small triangle, four pixels deep.
    for (int i = 0; i < 4; ++i) {
        int x = left ? c.x - 2 + i : c.x + 1 - i;
        dc.FillSolidRect(x, c.y - i, 1, 2 * i + 1, color);
    }
}
