// The host's report list whose cells can show a symbol (a point, line or area style) or a colour,
// drawn from a display_Info record, besides numbers and texts. Rows are owner-drawn at a fixed
// height; a double-click on a row edits its text cell in place (the cell clicked, or the row's
// first text cell when a symbol was clicked). A one-column list tells its parent when
// the user has given its last row a title (LIST_LASTROW_TITLED), so that the parent can add the
// next empty row.
//
// The list keeps the record pointers of its symbol cells and never frees them: their owner does.
// Rows inserted or deleted by the framework's own operations (InsertItem, DeleteItem, ...) carry
// their symbol cells along.
#pragma once

#include <vector>

#include "host/HostApi.h"
#include "host/records/LegendRecords.h"
#include "platform/afx/Afx.h"

// Sent to the parent when the last row of a one-column list has received a non-empty title.
inline constexpr UINT LIST_LASTROW_TITLED = 0x7EC;

class HOST_API CPatSymListCtrl : public CListCtrl {
public:
    CPatSymListCtrl();
    ~CPatSymListCtrl() override;

    // The columns: the indexes of the numeric, symbol and text columns, and a title for each column
    // by index (as many as there are columns in all). Any columns the list had are replaced.
    BOOL InsertColumns(const int* numberColumns, int numberCount, const int* symbolColumns, int symbolCount,
                       const int* textColumns, int textCount, const LPCSTR* titles);

    using CListCtrl::GetItem;
    using CListCtrl::SetItem;
    // Inserts a row at `row` with its cells: the numbers, symbol records and texts, each list in
    // the order of its columns. Returns the row's index, -1 when it could not be inserted.
    int SetItem(int row, const double* numbers, int numberCount, display_Info* const* symbols,
                int symbolCount, const LPCSTR* texts, int textCount);
    // The record of a symbol cell: replaced, or read (null when the cell has none).
    BOOL SetItem(int row, int column, display_Info* record);
    display_Info* GetItem(int row, int column) const;

    void SetItemHeight(int height);
    int GetItemHeight() const { return itemHeight_; }
    void SetHilightClr(COLORREF colour);
    COLORREF GetHilightClr() const { return highlight_; }

    enum ColumnKind { kTextColumn, kNumberColumn, kSymbolColumn };
    ColumnKind GetColumnKind(int column) const;

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    void MeasureItem(LPMEASUREITEMSTRUCT item) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override;
    void OnEndLabelEdit(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void drawCell(CDC& dc, int row, int column, const CRect& cell, bool selected);
    void editCellAt(CPoint point);
    bool editable(int row, int column) const;

    std::vector<ColumnKind> kinds_;                  // by column
    std::vector<std::vector<display_Info*>> cells_;  // by row, then column: symbol records
    int itemHeight_ = 20;
    COLORREF highlight_ = RGB(49, 106, 197);
};
