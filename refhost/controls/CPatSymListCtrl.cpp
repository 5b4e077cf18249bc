/*
 * Runs a report list whose columns hold text, numbers or drawn symbol samples. Text and numbers
 * are stored as the list's own item text, while symbol records sit beside it in cells_, one row of
 * pointers per list row and one entry per column. WindowProc keeps that grid in step with the list
 * as rows come and go, so rows may also be added or removed by plain list messages. InsertColumns
 * has to come before rows are filled, because the column kinds decide where each value goes, how a
 * cell is drawn and whether it can be edited.
 */
#include "host/controls/CPatSymListCtrl.h"

#include <algorithm>
#include <cstdio>

#include "refhost/dialogs/StyleSamples.h"

BEGIN_MESSAGE_MAP(CPatSymListCtrl, CListCtrl)
    ON_NOTIFY_REFLECT(LVN_ENDLABELEDITA, OnEndLabelEdit)
END_MESSAGE_MAP()

CPatSymListCtrl::CPatSymListCtrl() = default;
CPatSymListCtrl::~CPatSymListCtrl() = default;

// The index arrays say which columns are of which kind, and their counts together give the number
// of columns. Titles are indexed by column, not by kind; a null title gives an empty heading.
BOOL CPatSymListCtrl::InsertColumns(const int* numberColumns, int numberCount, const int* symbolColumns,
                                    int symbolCount, const int* textColumns, int textCount,
                                    const LPCSTR* titles) {
    const int columns = std::max(0, numberCount) + std::max(0, symbolCount) + std::max(0, textCount);
    std::vector<ColumnKind> kinds(static_cast<size_t>(columns), kTextColumn);
    auto mark = [&](const int* indexes, int count, ColumnKind kind) {
        for (int i = 0; indexes && i < count; ++i)
            if (indexes[i] >= 0 && indexes[i] < columns) kinds[static_cast<size_t>(indexes[i])] = kind;
    };
    // Later calls overwrite earlier ones, so an index listed twice ends as text before symbol and
    // symbol before number. Columns named in no array stay text, and indexes out of range are
    // skipped.
    mark(numberColumns, numberCount, kNumberColumn);
    mark(symbolColumns, symbolCount, kSymbolColumn);
    mark(textColumns, textCount, kTextColumn);

    while (GetHeaderCtrl() && GetHeaderCtrl()->GetItemCount() > 0)
        DeleteColumn(0);
    for (int c = 0; c < columns; ++c)
        if (InsertColumn(c, titles && titles[c] ? titles[c] : "", LVCFMT_LEFT, -1, c) != c) return FALSE;
    kinds_ = std::move(kinds);
    // Each row must have exactly one entry per column, since SetItem and GetItem check a column
    // against kinds_ alone. Symbol records set before this call are dropped.
    for (auto& row : cells_)
        row.assign(kinds_.size(), nullptr);
    return TRUE;
}

int CPatSymListCtrl::SetItem(int row, const double* numbers, int numberCount, display_Info* const* symbols,
                             int symbolCount, const LPCSTR* texts, int textCount) {
    // The insertion passes through WindowProc, which adds the matching row to cells_ before any
    // symbol is stored below. The list may choose another index than the one asked for, so the
    // returned one is used from here on.
    row = InsertItem(row, "");
    if (row < 0) return -1;
    // Each array is used up in column order by its own counter. With the kinds number, symbol,
    // number, numbers[0] goes to column 0 and numbers[1] to column 2. Values that are missing
    // leave their cell blank.
    int number = 0, symbol = 0, text = 0;
    for (size_t c = 0; c < kinds_.size(); ++c) {
        const int column = static_cast<int>(c);
        switch (kinds_[c]) {
            case kNumberColumn:
                if (numbers && number < numberCount) {
                    char buffer[32];
                    std::snprintf(buffer, sizeof buffer, "%g", numbers[number]);
                    SetItemText(row, column, buffer);
                }
                ++number;
                break;
            case kSymbolColumn:
                if (symbols && symbol < symbolCount) SetItem(row, column, symbols[symbol]);
                ++symbol;
                break;
            case kTextColumn:
                if (texts && text < textCount && texts[text]) SetItemText(row, column, texts[text]);
                ++text;
                break;
        }
    }
    return row;
}

BOOL CPatSymListCtrl::SetItem(int row, int column, display_Info* record) {
    if (row < 0 || static_cast<size_t>(row) >= cells_.size() || column < 0 ||
        static_cast<size_t>(column) >= kinds_.size())
        return FALSE;
    // Only the pointer is kept, so the record must live as long as the row shows it. The list
    // knows nothing of this change, hence the explicit redraw.
    cells_[static_cast<size_t>(row)][static_cast<size_t>(column)] = record;
    RedrawItems(row, row);
    return TRUE;
}

display_Info* CPatSymListCtrl::GetItem(int row, int column) const {
    // Null stands both for a cell outside the grid and for a cell without a record.
    if (row < 0 || static_cast<size_t>(row) >= cells_.size() || column < 0 ||
        static_cast<size_t>(column) >= kinds_.size())
        return nullptr;
    return cells_[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

void CPatSymListCtrl::SetItemHeight(int height) {
    itemHeight_ = std::max(1, height);
    // The list asks MeasureItem again when its position changes.
    if (m_hWnd) {
        WINDOWPOS pos{};
        SendMessage(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    }
}

void CPatSymListCtrl::SetHilightClr(COLORREF colour) {
    highlight_ = colour;
    if (m_hWnd) Invalidate();
}

CPatSymListCtrl::ColumnKind CPatSymListCtrl::GetColumnKind(int column) const {
    return column >= 0 && static_cast<size_t>(column) < kinds_.size() ? kinds_[static_cast<size_t>(column)]
                                                                      : kTextColumn;
}

// ---- rows kept in step with the list's own ----------------------------------------------------

LRESULT CPatSymListCtrl::WindowProc(UINT message, WPARAM wp, LPARAM lp) {
    // The list handles the message first, because its result tells whether a row really was added
    // or removed, and at which index.
    LRESULT result = CListCtrl::WindowProc(message, wp, lp);
    switch (message) {
        case LVM_INSERTITEMA:
            // An index equal to the size is allowed: it appends the row at the end.
            if (result >= 0 && static_cast<size_t>(result) <= cells_.size())
                cells_.insert(cells_.begin() + result, std::vector<display_Info*>(kinds_.size(), nullptr));
            break;
        case LVM_DELETEITEM:
            // Erasing moves the later records up by one, just as the list renumbers its items.
            if (result && wp < cells_.size()) cells_.erase(cells_.begin() + static_cast<std::ptrdiff_t>(wp));
            break;
        case LVM_DELETEALLITEMS:
            if (result) cells_.clear();
            break;
        case WM_LBUTTONDBLCLK:
            // After the parent has heard NM_DBLCLK: it may have inserted the row under the mouse.
            if (m_hWnd) editCellAt(CPoint(GET_X_LPARAM(lp), GET_Y_LPARAM(lp)));
            break;
        case WM_NCDESTROY:
            cells_.clear();
            break;
        default:
            break;
    }
    return result;
}

// ---- in-place editing -------------------------------------------------------------------------

// Text cells of rows that are items; in a list with symbols, a row without a symbol record is the
// parent's empty row and has no name to edit.
bool CPatSymListCtrl::editable(int row, int column) const {
    if (GetColumnKind(column) != kTextColumn) return false;
    // Every symbol column must hold a record. A list without symbol columns passes this loop
    // untouched, so its text cells are editable in any row.
    for (size_t c = 0; c < kinds_.size(); ++c)
        if (kinds_[c] == kSymbolColumn && !GetItem(row, static_cast<int>(c))) return false;
    return true;
}

// A double-click on a text cell edits it; on a symbol or number cell, the row's first text cell
// (a symbol's name).
void CPatSymListCtrl::editCellAt(CPoint point) {
    LVHITTESTINFO hit;
    hit.pt = point;
    if (SubItemHitTest(&hit) < 0 || hit.iItem < 0) return;
    int column = hit.iSubItem;
    // With the kinds number, symbol, text, a double-click on column 0 or 1 moves to column 2;
    // without any text column nothing happens.
    if (GetColumnKind(column) != kTextColumn) {
        auto text = std::find(kinds_.begin(), kinds_.end(), kTextColumn);
        if (text == kinds_.end()) return;
        column = static_cast<int>(text - kinds_.begin());
    }
    if (editable(hit.iItem, column)) EditSubItem(hit.iItem, column);
}

// The result stays FALSE so that the list does not store the label itself; the text is written
// here to the subitem that was edited, which need not be column 0.
void CPatSymListCtrl::OnEndLabelEdit(NMHDR* header, LRESULT* result) {
    auto* info = reinterpret_cast<NMLVDISPINFOA*>(header);
    *result = FALSE;
    if (!info->item.pszText) return;  // cancelled
    const int row = info->item.iItem;
    SetItemText(row, info->item.iSubItem, info->item.pszText);
    // In a one-column list, giving the last row a non-empty text is reported to the parent. The
    // message goes out after the text is stored, so the parent can already read it from the row.
    const bool titledLastRow = kinds_.size() == 1 && row == GetItemCount() - 1 && info->item.pszText[0];
    if (titledLastRow) GetParent()->SendMessage(LIST_LASTROW_TITLED, static_cast<WPARAM>(row), 0);
}

// ---- drawing ------------------------------------------------------------------------------------

void CPatSymListCtrl::MeasureItem(LPMEASUREITEMSTRUCT item) {
    item->itemHeight = static_cast<UINT>(itemHeight_);
}

// Paints the background of the whole row first and then lets drawCell put each column on top, so
// cells without content still show the selection colour.
void CPatSymListCtrl::DrawItem(LPDRAWITEMSTRUCT item) {
    CDC* dc = CDC::FromHandle(item->hDC);
    const int row = static_cast<int>(item->itemID);
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    CRect bounds(item->rcItem);
    dc->FillSolidRect(&bounds, selected ? highlight_ : ::GetSysColor(COLOR_WINDOW));
    // A list without a font of its own leaves the one already in the device context. The previous
    // font is put back at the end because the context is only lent for this call.
    CFont* font = GetFont();
    CFont* oldFont = font ? dc->SelectObject(font) : nullptr;
    // Cells side by side from the row's left edge, as wide as their columns.
    int left = bounds.left;
    for (size_t c = 0; c < kinds_.size(); ++c) {
        const int width = GetColumnWidth(static_cast<int>(c));
        CRect cell(left, bounds.top, left + width, bounds.bottom);
        drawCell(*dc, row, static_cast<int>(c), cell, selected);
        left += width;
    }
    if (oldFont) dc->SelectObject(oldFont);
}

void CPatSymListCtrl::drawCell(CDC& dc, int row, int column, const CRect& cell, bool selected) {
    if (GetColumnKind(column) != kSymbolColumn) {
        CRect text = cell;
        text.DeflateRect(4, 0);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(selected ? RGB(255, 255, 255) : ::GetSysColor(COLOR_WINDOWTEXT));
        UINT align = GetColumnKind(column) == kNumberColumn ? DT_RIGHT : DT_LEFT;
        // DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX makes an ampersand in
        // a name appear as such instead of underlining the next letter.
        dc.DrawText(GetItemText(row, column), &text, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        return;
    }
    const display_Info* record = GetItem(row, column);
    if (!record) return;
    // The sample sits on white inside the row, so that it looks the same selected or not.
    CRect sample = cell;
    sample.DeflateRect(3, 2);
    // A column up to 6 pixels wide or a row up to 4 high has no room left after the inset.
    if (sample.IsRectEmpty()) return;
    // A colour fills the sample by itself, so it needs neither the white ground nor the clipping
    // used for the other types.
    if (record->type == SYMBOL_COLOR) {
        refhost::FillColorCell(dc, sample, record->style.color);
        return;
    }
    dc.FillSolidRect(&sample, RGB(255, 255, 255));
    // Symbols can be larger than the cell, so they are clipped to it. The saved state has to be
    // restored afterwards, or the clip would also cut off the cells drawn next.
    int saved = dc.SaveDC();
    dc.IntersectClipRect(&sample);
    switch (record->type) {
        case SYMBOL_POINT:
            refhost::DrawPointSample(dc, sample, record->style.point);
            break;
        case SYMBOL_LINE:
            refhost::DrawLineSample(dc, sample, record->style.line);
            break;
        case SYMBOL_AREA:
            refhost::DrawAreaSample(dc, sample, record->style.area);
            break;
        default:
            break;
    }
    dc.RestoreDC(saved);
}
