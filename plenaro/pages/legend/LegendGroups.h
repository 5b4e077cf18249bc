// Moving a legend's groups between the legend and the editor's working copies: a group's items
// into a record list, and the editor's group rows back into the legend, replacing its groups.
#pragma once

#include <vector>

#include "platform/afx/CString.h"
#include "plenaro/pages/legend/CMyPtrList.h"
#include "plenaro/pages/legend/LegendBody.h"

// A new record list holding a copy of each of the group's items, in order.
CMyPtrList* ReadGroupRecords(const CDrs_Legend& group);

// One group row of the editor: its title text and its record list (null when the row has none).
struct LegendGroupRow {
    CString title;
    CMyPtrList* records = nullptr;
};

// Replaces the legend's groups by the rows, in order: the old groups are emptied and destroyed,
// then each row becomes a new group titled with the row's text (trailing carriage returns and
// line feeds removed, cut to 127 bytes without splitting a GBK character), given the header
// settings and its records, which are handed to the group. The record list of every row written
// is destroyed and the row's pointer set to null. A row without a record list ends the write-back
// there: the groups before it stay in the legend. Returns the number of rows written.
size_t WriteBackGroups(CMapLegend& legend, std::vector<LegendGroupRow>& rows,
                       const LegendGroupHeader& header);
