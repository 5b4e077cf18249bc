// Where every part of a legend goes on the page: the legend title, each group with its title and
// item rows (symbol box and description). CMapLegend::CalRect gives the bounds of this layout, and
// whatever draws a legend places its parts by the same layout, so drawing and extent agree.
//
// Groups fill the columns row by row; a column is as wide as its widest group, a row of groups as
// high as its highest. In a group the title comes first, then one row per item: the symbol, the
// symbol-to-description gap and the description. A row is the item height high, or the
// description's character height when that is more. A frame or background adds the group's margin
// all round. Page millimetres, y growing upwards.
#pragma once

#include <vector>

#include "host/bodies/CMapLegend.h"

namespace refhost {

struct LegendItemPlace {
    const LEGENDITEM* item;
    D_RECT symbol;  // the box the symbol is drawn into
    D_RECT text;    // the description: measured width, character height, centred on the row
};

struct LegendGroupPlace {
    const CDrs_Legend* group;
    D_RECT box;  // the group with its margin
    bool titleShown;
    D_RECT title;  // aligned within the group by its title alignment
    std::vector<LegendItemPlace> items;
};

struct LegendLayout {
    D_RECT bounds;  // the legend's natural rectangle, lower-left corner at its origin
    bool titleShown;
    D_RECT title;                          // aligned within the bounds by the title alignment
    std::vector<LegendGroupPlace> groups;  // in legend order; null entries of the list are passed over
};

LegendLayout LayOutLegend(const CMapLegend& legend);

}  // namespace refhost
