// What the legend pages share of the legend body: reaching it from the element, and the header
// settings that every group of a legend shares (title alignment, title shown, title style and the
// style of the item descriptions).
#pragma once

#include "host/Host.h"

// The element's legend body, or null for an element that is no legend or gives none. The body is
// not reference counted: it lives as long as the element.
CMapLegend* GetLegendBody(ICartoElement* element);

struct LegendGroupHeader {
    int titleAlign = 0;  // 0 left, 1 centred, 2 right
    BYTE titleShown = 1;
    TEXT_INFO titleStyle{};
    TEXT_INFO itemStyle{};
};

// The settings of the legend's first group (alignment sign-extended, shown as 0 or 1); for a
// legend without groups, or none, those of a new group: shown, left-aligned, a bold 4 mm 黑体
// title over 3.5 mm 宋体 descriptions in black.
LegendGroupHeader ReadGroupHeader(const CMapLegend* legend);
void WriteGroupHeader(CDrs_Legend& group, const LegendGroupHeader& header);
// Writes the settings into every group of the legend, head to tail.
void WriteGroupHeaders(CMapLegend& legend, const LegendGroupHeader& header);
