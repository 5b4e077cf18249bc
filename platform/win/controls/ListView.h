// The list view ("SysListView32") in report view: a header of column titles over rows of text
// cells, each row with a 32-bit item data and the selected and focused states.
//
// In icon view (LVS_ICON) there is no header: each entry is an image of the normal image list
// (LVSIL_NORMAL) over its label, centred in a cell of a grid that fills the width from the top
// left, one cell at least a row. The whole cell is the entry's bounds; a selected entry's label
// shows the selection. Left and Right move by one entry, Up and Down by one grid row. Icon view
// does not scroll: entries beyond the client area are not shown.
//
// Rows are fixed height. With LVS_OWNERDRAWFIXED the parent draws every row (WM_DRAWITEM,
// ODT_LISTVIEW) and sets the row height in its answer to WM_MEASUREITEM, which the list asks when
// it is created, when its font changes and on WM_WINDOWPOSCHANGED. The list scrolls by whole
// rows; a vertical scroll bar appears at the right when the rows overflow (not with LVS_NOSCROLL).
//
//   event                          result                                      notifications
//   press on a row                 focus to the list; the row alone selected   LVN_ITEMCHANGED for each
//                                  and focused; selection mark = that row      row whose state changed
//   press beside the rows          every row unselected                        LVN_ITEMCHANGED
//   release after a press          -                                           NM_CLICK (row, or -1)
//   double click                   -                                           NM_DBLCLK (row, or -1)
//   Up, Down, Home, End, PageUp,   as a press on the row moved to, which is    LVN_ITEMCHANGED
//   PageDown                       scrolled into view
//   LVM_SETITEMSTATE               the states given; in LVS_SINGLESEL selecting LVN_ITEMCHANGED
//                                  one row unselects the others, and one row
//                                  has the focus at most. The first row focused
//                                  while there is no mark becomes the mark.
//
// In-place editing: LVM_EDITLABEL (column 0) and LVM_EDITSUBITEM (any column) open an edit over
// the cell after LVN_BEGINLABELEDIT (a non-zero answer refuses). Enter or focus loss ends it with
// the text, Escape ends it without (pszText null); LVN_ENDLABELEDIT goes to the parent, and a
// non-zero answer stores the text in the cell.
#pragma once

#include <string>
#include <vector>

#include "platform/win/controls/Control.h"

namespace plat::controls {

inline constexpr char kListViewClass[] = "SysListView32";
inline constexpr char kHeaderClass[] = "SysHeader32";

class ListView : public Control {
public:
    explicit ListView(HWND hwnd) : Control(hwnd) {}
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp) override;

    struct Column {
        std::string title;
        int width = 0;
        int format = LVCFMT_LEFT;
    };
    // What the header draws.
    const std::vector<Column>& columns() const { return columns_; }
    int headerHeight() const;
    // The open in-place editor, or null; its cell.
    HWND cellEditor() const { return edit_; }
    int editRow() const { return editRow_; }
    int editColumn() const { return editColumn_; }

private:
    struct Row {
        std::vector<std::string> cells;  // by column; missing cells are empty
        LPARAM data = 0;
        UINT state = 0;  // LVIS_SELECTED, LVIS_FOCUSED
        int image = -1;  // index in the image list
    };

    int count() const { return static_cast<int>(rows_.size()); }
    bool valid(int row) const { return row >= 0 && row < count(); }
    bool singleSelection() const { return (style() & LVS_SINGLESEL) != 0; }
    bool ownerDrawn() const { return (style() & LVS_OWNERDRAWFIXED) != 0; }
    bool iconView() const { return (style() & LVS_TYPEMASK) == LVS_ICON; }

    // ---- rows and columns ----
    LRESULT insertItem(const LVITEMA* item);
    LRESULT setItem(const LVITEMA* item);
    LRESULT getItem(LVITEMA* item) const;
    LRESULT deleteItem(int row);
    void deleteAll();
    LRESULT getItemText(int row, LVITEMA* item) const;
    LRESULT setItemText(int row, int column, const char* text);
    LRESULT insertColumn(int index, const LVCOLUMNA* column);
    LRESULT getColumn(int index, LVCOLUMNA* column) const;
    LRESULT setColumn(int index, const LVCOLUMNA* column);
    LRESULT deleteColumn(int index);
    LRESULT nextItem(int start, UINT flags) const;

    // ---- states ----
    // Sets the masked states of one row (or of every row for -1) and notifies each change.
    bool setState(int row, UINT state, UINT mask);
    void changeState(int row, UINT state);
    void clearOthers(int row, UINT bit);  // takes the state bit from every row but `row`
    void selectOnly(int row);             // a user's choice: the row alone selected and focused, and marked
    void notifyChanged(int row, UINT oldState, UINT newState);
    void notifyClick(UINT code, POINT p);

    // ---- geometry and scrolling ----
    void measureRows();
    RECT rowsArea() const;  // the client area below the header and left of the scroll bar
    int perPage() const;    // rows that fit wholly
    int maxTop() const;
    int totalWidth() const;
    RECT itemRect(int row) const;
    RECT cellRect(int row, int column) const;
    LRESULT getItemRect(int row, RECT* r) const;
    LRESULT getSubItemRect(int row, RECT* r) const;
    int hitTest(POINT p, int* column = nullptr) const;
    // ---- icon view ----
    SIZE iconCell() const;
    int iconColumns() const;
    RECT iconCellRect(int row) const;
    RECT iconImageRect(int row) const;
    RECT iconLabelRect(int row) const;
    void drawIconItem(HDC dc, int row);
    void scrollTo(int top);
    bool scrollPixels(int dy);
    void ensureVisible(int row);
    void layoutChildren();  // header, scroll bar, in-place editor
    void syncScrollBar();
    void onVScroll(UINT code);

    // ---- input ----
    void onMouseDown(POINT p);
    void onMouseUp(POINT p);
    void onDoubleClick(POINT p);
    void onKeyDown(UINT vk);
    void onWheel(short delta);

    // ---- in-place editing ----
    HWND editCell(int row, int column);
    void endEdit(bool keep);
    void dropEditor();  // closes the editor without a notification (its row went away)
    static LRESULT EditProc(HWND edit, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT editMessage(UINT msg, WPARAM wp, LPARAM lp);

    // ---- painting ----
    void paint(HDC dc, const RECT& client) override;
    void drawRow(HDC dc, int row);
    LRESULT dialogCode(const MSG* msg) override;

    std::vector<Column> columns_;
    std::vector<Row> rows_;
    int focusedRow_ = -1;
    int mark_ = -1;
    int top_ = 0;  // first row shown
    int rowHeight_ = 0;
    HIMAGELIST normalImages_ = nullptr;  // icon view
    HIMAGELIST smallImages_ = nullptr;   // kept for the owner; report view draws no images
    bool pressed_ = false;               // a press in the list waits for its release
    HWND header_ = nullptr;
    HWND scrollBar_ = nullptr;
    HWND edit_ = nullptr;
    WNDPROC editProc_ = nullptr;
    int editRow_ = -1;
    int editColumn_ = -1;
};

}  // namespace plat::controls
