/*
 * Keeps one group's items in a list control while they are edited. Fill hands each row a
 * heap-allocated cell that the list only points to, so Commit with freeCells, FreeCells or Reset
 * has to release the cells before the rows go. Commit rebuilds the records from the rows, which
 * makes the list the source of names, symbols and order.
 */
#include "plenaro/pages/legend/LegendItemList.h"

#include <cstring>
#include <utility>

#include "plenaro/pages/legend/LegendCells.h"

namespace legend_items {

void Fill(CPatSymListCtrl& list, const CMyPtrList& records) {
    int row = 0;
    for (POSITION pos = records.GetHeadPosition(); pos; records.GetNext(pos), ++row) {
        const LEGENDITEM* record = records.RecordAt(pos);
        display_Info* cell = RecordToCell(*record);
        // The name field holds at most 127 bytes and its terminator.
        CString name(record->name, static_cast<int>(strnlen(record->name, sizeof record->name)));
        LPCSTR texts[] = {name};
        list.SetItem(row, nullptr, 0, &cell, 1, texts, 1);
    }
}

void Commit(CPatSymListCtrl& list, CMyPtrList& records, std::string_view trim, bool freeCells) {
    records.FreeRecords();
    // The last row is the placeholder: four rows give three items. An empty list gives -1 and the
    // loop is skipped.
    const int items = list.GetItemCount() - 1;
    for (int row = 0; row < items; ++row) {
        display_Info* cell = list.GetItem(row, kSymbolColumn);
        // A row without a cell is dropped along with its name, so a second Commit after one that
        // freed the cells leaves `records` empty.
        if (!cell) continue;
        CString name = list.GetItemText(row, kNameColumn);
        records.Append(CellToRecord(*cell, TrimTrailing(name.str(), trim)));
        if (freeCells) {
            // The row lets go of the cell before it is deleted, so the list never holds a dangling
            // pointer.
            list.SetItem(row, kSymbolColumn, nullptr);
            delete cell;
        }
    }
}

void FreeCells(CPatSymListCtrl& list) {
    for (int row = 0; row < list.GetItemCount(); ++row)
        if (display_Info* cell = list.GetItem(row, kSymbolColumn)) {
            list.SetItem(row, kSymbolColumn, nullptr);
            delete cell;
        }
}

void Reset(CPatSymListCtrl& list) {
    // Must come before DeleteAllItems, because the rows hold the pointers through which the cells
    // are reached.
    FreeCells(list);
    list.DeleteAllItems();
    list.InsertItem(0, "");
}

void SwapRows(CPatSymListCtrl& list, int a, int b) {
    CString nameA = list.GetItemText(a, kNameColumn), nameB = list.GetItemText(b, kNameColumn);
    list.SetItemText(a, kNameColumn, nameB);
    list.SetItemText(b, kNameColumn, nameA);
    // Held here because the next call overwrites row a; each cell still ends up in exactly one
    // row.
    display_Info* cellA = list.GetItem(a, kSymbolColumn);
    list.SetItem(a, kSymbolColumn, list.GetItem(b, kSymbolColumn));
    list.SetItem(b, kSymbolColumn, cellA);
}

}  // namespace legend_items
