// A toolbar as a control bar: a row of image buttons loaded from a toolbar resource, laid out along
// an edge of its parent by RepositionBars, sending its commands to its parent as WM_COMMAND. Its
// buttons are enabled by update-command-UI (OnUpdateCmdUI asks a target, usually the page); with
// CBRS_TOOLTIPS the parent is asked for each button's tip (TTN_NEEDTEXT, the command in idFrom) and,
// when it gives none, the tip is the command's string ("prompt\ntip": the part after the line feed,
// or the whole string); with CBRS_FLYBY the parent hears WM_SETMESSAGESTRING with the command under
// the mouse (AFX_IDS_IDLEMESSAGE when it leaves).
//
//     m_toolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY);
//     m_toolBar.LoadToolBar(1154);
//     RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, 0);
#pragma once

#include "platform/afx/CCmdUI.h"
#include "platform/afx/CToolBarCtrl.h"
#include "platform/afx/CWnd.h"

class CToolBar : public CWnd {
public:
    CToolBar() = default;
    ~CToolBar() override;

    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = AFX_IDW_TOOLBAR);
    // `ctrlStyle` is the toolbar control's (TBSTYLE_FLAT); `style` the window's and the bar's (CBRS_*).
    BOOL CreateEx(CWnd* parent, DWORD ctrlStyle = TBSTYLE_FLAT,
                  DWORD style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect borders = CRect(0, 0, 0, 0),
                  UINT id = AFX_IDW_TOOLBAR);

    // The buttons of a toolbar resource of the current resource module, with buttons 7 x 6 pixels
    // larger than its images; the bitmap of the same id, when the module has one, gives the images
    // (light grey, RGB(192, 192, 192), is transparent). FALSE when there is no such toolbar.
    BOOL LoadToolBar(UINT id);
    BOOL LoadToolBar(LPCSTR name);
    BOOL LoadBitmap(UINT id);
    // Replaces the buttons: a command each, 0 for a separator; images are numbered in order.
    BOOL SetButtons(const UINT* ids, int count);
    void SetSizes(SIZE button, SIZE image);

    int GetCount() const;
    int CommandToIndex(UINT id) const;
    UINT GetItemID(int index) const;
    void GetItemRect(int index, LPRECT rect) const;
    CToolBarCtrl& GetToolBarCtrl() const;

    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD style) { m_dwStyle = style & CBRS_ALL; }
    // The bar's size: as wide as its buttons (or its parent's client area when stretched), as high
    // as a button with the toolbar's margins; borders added.
    virtual CSize CalcFixedLayout(BOOL stretch, BOOL horizontal);
    // Asks `target` whether each button's command is enabled (and checked) and shows the answer.
    virtual void OnUpdateCmdUI(CCmdTarget* target, BOOL disableIfNoHandler);

protected:
    LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override;
    LRESULT OnSizeParent(WPARAM wp, LPARAM lp);
    LRESULT OnIdleUpdateCmdUI(WPARAM wp, LPARAM lp);
    void OnHotItemChange(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

    DWORD m_dwStyle = 0;  // CBRS_*
    CRect m_borders;
    CSize m_sizeImage{16, 15};

private:
    void tipFromStrings(NMTTDISPINFOA& info) const;
    mutable CToolBarCtrl ctrl_;  // the same window seen as its control
};
