// A grid of drawn entries: colours, line styles, fill patterns, north-arrow styles. Each cell is
// drawn by the dialog's painter; the selected cell is framed. The grid scrolls by rows when it
// holds more than it shows (mouse wheel, arrow and page keys keep the selection in view).
//
//   input                    result                                   notification (WM_COMMAND)
//   click on a cell          focus, select it                         kSelChange if it changed
//   double-click on a cell   select it                                kSelChange, then kDoubleClick
//   arrows, Home, End        move the selection, scroll to it         kSelChange
//   SetCurSel from code      select, scroll to it                     -
#pragma once

#include <functional>

#include "platform/afx/Afx.h"

namespace refhost {

class CCellGrid : public CWnd {
public:
    static constexpr const char* kClassName = "RefhostCellGrid";
    static constexpr UINT kSelChange = 1;
    static constexpr UINT kDoubleClick = 2;
    // wp: a cell; lp: RECT* that receives the cell in client coordinates, scrolled into view first.
    // Returns TRUE when the cell exists. Automation finds the grid's rows with it.
    static constexpr UINT kGetCellRect = WM_USER + 0x100;

    // Registers the window class and the automation's row locator (once).
    static void RegisterWindowClass();

    using Painter = std::function<void(CDC& dc, int cell, const CRect& box)>;
    void SetCells(int count, int columns, int cellHeight, Painter painter);
    int GetCount() const { return count_; }
    // The cell of `number` in a grid whose cell 0 holds `firstNumber`, or -1 when the grid has none;
    // any 64-bit number, typed or given, is safe.
    int CellOfNumber(long long number, long long firstNumber) const;
    int GetCurSel() const { return selected_; }
    void SetCurSel(int cell);  // -1 selects none
    int CellFromPoint(CPoint p) const;
    CRect CellRect(int cell) const;  // client coordinates at the current scroll position
    void EnsureVisible(int cell);

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnKeyDown(UINT vk, UINT repeat, UINT flags);
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    UINT OnGetDlgCode();
    void OnSetFocus(CWnd* old);
    void OnKillFocus(CWnd* next);
    LRESULT OnGetCellRect(WPARAM wp, LPARAM lp);
    DECLARE_MESSAGE_MAP()

private:
    int rows() const { return columns_ > 0 ? (count_ + columns_ - 1) / columns_ : 0; }
    int visibleRows() const;
    void scrollTo(int topRow);
    void selectByUser(int cell);
    void notify(UINT code);

    int count_ = 0;
    int columns_ = 1;
    int cellHeight_ = 16;
    int selected_ = -1;
    int topRow_ = 0;
    Painter painter_;
};

}  // namespace refhost
