// A row of tabs along the top of a window, each naming a window; the area below the row shows
// the active tab's window. The base holds the tabs and handles the mouse and the tab control's
// read messages; CGUIPTabWnd draws it.
//
//   click on a tab        the virtual SetActiveTab(index); a derived strip may refuse
//   drag a tab sideways   swaps it with the tab under the mouse, only when EnableTabSwap(TRUE)
//   arrow buttons         shown when the tabs do not fit; scroll the row by one tab
//
// It answers TCM_GETITEMCOUNT, TCM_GETITEM (text, image), TCM_GETITEMRECT (FALSE for a tab
// scrolled out of view), TCM_GETCURSEL, TCM_SETCURSEL and TCM_HITTEST like the tab control, so
// whatever reads tab controls reads it too.
#pragma once

#include <vector>

#include "platform/afx/CWnd.h"

class CGUIPBaseTabWnd : public CWnd {
public:
    CGUIPBaseTabWnd();
    ~CGUIPBaseTabWnd() override;

    // `window` may not have its window yet. Tabs are never torn off: `detachable` is kept only.
    void AddTab(CWnd* window, LPCSTR label, int image = -1, BOOL detachable = TRUE);
    BOOL RemoveTab(int index);
    void RemoveAllTabs();
    int GetTabsNum() const { return static_cast<int>(m_tabs.size()); }
    int GetActiveTab() const { return m_iActiveTab; }
    CWnd* GetTabWnd(int index) const;
    BOOL GetTabLabel(int index, CString& label) const;
    BOOL SetTabLabel(int index, LPCSTR label);
    int GetTabImage(int index) const;

    // Selects the tab; its window, when it is a child of this one, is shown in the window area.
    virtual BOOL SetActiveTab(int index);
    // Scrolls the row so that the tab is fully visible.
    virtual void EnsureVisible(int index);
    void EnableTabSwap(BOOL enable = TRUE) { m_bEnableTabSwap = enable; }
    BOOL IsTabSwapEnabled() const { return m_bEnableTabSwap; }

    // In client coordinates: the row of tabs, and the area below it where the windows go.
    void GetTabArea(CRect& rect) const;
    void GetWndArea(CRect& rect) const;
    // The tab's rectangle as shown now; FALSE when it is scrolled out of view.
    BOOL GetTabRect(int index, CRect& rect) const;
    int GetTabFromPoint(CPoint point) const;  // -1 when no tab is there

    // TRUE (the default): the windows of the tabs are destroyed with this window. A strip whose
    // tabs show windows it does not own (the pages of a sheet) clears it.
    BOOL m_bAutoDestroyWindow = TRUE;

    LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override;

protected:
    struct Tab {
        CWnd* wnd = nullptr;
        CString label;
        int image = -1;
        BOOL detachable = TRUE;
        int width = 0;
    };

    virtual void RecalcLayout();
    virtual int TabRowHeight() const;
    virtual int MeasureTab(const Tab& tab) const;
    int TabLeft(int index) const;  // x of a tab's left edge, with the row scrolled
    int RowRight() const;          // where tabs stop: the client's right edge, or the arrows
    bool RowOverflows() const;
    void ScrollRow(int delta);
    CRect LeftArrowRect() const;
    CRect RightArrowRect() const;

    void OnLButtonDown(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnCaptureChanged(CWnd* wnd);
    void OnSize(UINT type, int cx, int cy);
    void OnDestroy();
    void OnSysColorChange();
    BOOL OnEraseBkgnd(CDC* dc);
    DECLARE_MESSAGE_MAP()

    std::vector<Tab> m_tabs;
    int m_iActiveTab = -1;
    int m_iFirstVisible = 0;  // the first tab of the row while it is scrolled
    BOOL m_bEnableTabSwap = TRUE;
    HIMAGELIST m_hImageList = nullptr;
    int m_nImageWidth = 0;
    int m_iPressedTab = -1;  // the tab under a held button, for dragging

    static constexpr int kRowMargin = 2;   // before the first tab
    static constexpr int kTabPadding = 8;  // on each side of a label
    static constexpr int kArrowWidth = 16;
    static constexpr int kFrame = 2;  // the body's 3-D frame
};
