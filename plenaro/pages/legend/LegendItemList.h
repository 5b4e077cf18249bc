// The legend editor's item list as the working copy of one group: filling it from the group's
// record list, committing it back, and giving back the symbol-cell records its rows hold. The list
// ends with the placeholder row, which has no cell record and is never an item.
#pragma once

#include <string_view>

#include "host/controls/CPatSymListCtrl.h"
#include "plenaro/pages/legend/CMyPtrList.h"

namespace legend_items {

constexpr int kSymbolColumn = 0;
constexpr int kNameColumn = 1;

// What a commit strips from the end of each name: at OK and when a group is added, carriage
// returns and line feeds; when another group row is clicked, spaces as well.
inline constexpr std::string_view kTrimAtOk = "\r\n";
inline constexpr std::string_view kTrimOnGroupClick = "\r \n";

// Inserts a row for each record of `records`, in order, before the placeholder row (from row 0):
// a new cell record and the record's name.
void Fill(CPatSymListCtrl& list, const CMyPtrList& records);

// Replaces `records` by the list's items in row order, names trimmed of the trailing characters in
// `trim`. With `freeCells` the rows' cell records are freed and their cells emptied.
void Commit(CPatSymListCtrl& list, CMyPtrList& records, std::string_view trim, bool freeCells);

// Frees the cell records still in the list and empties their cells.
void FreeCells(CPatSymListCtrl& list);

// Frees what the list still holds and leaves only a placeholder row (text "").
void Reset(CPatSymListCtrl& list);

// Swaps the names and cell records of rows a and b.
void SwapRows(CPatSymListCtrl& list, int a, int b);

}  // namespace legend_items
