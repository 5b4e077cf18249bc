/*
 * Draws a legend from boxes that LayOutLegend has already placed, so the code here takes positions
 * as given and measures no text. PaintLegend draws the legend title and hands each group on in
 * layout order. Within a group the fill comes first, then the frame, the title and the items,
 * because later drawing covers earlier drawing. Boxes have y pointing up, so the top-left corner
 * of a text is (xmin, ymax).
 */
#include "refhost/view/LegendPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "refhost/bodies/LegendLayout.h"
#include "refhost/records/GbkText.h"
#include "refhost/view/TextPainting.h"

namespace refhost::view {

namespace {

std::vector<D_DOT> Ring(const D_RECT& r) {
    // The first corner comes again as a fifth point, so that a line through the points also draws
    // the fourth side.
    return {{r.xmin, r.ymin}, {r.xmax, r.ymin}, {r.xmax, r.ymax}, {r.xmin, r.ymax}, {r.xmin, r.ymin}};
}

// A point symbol: an ellipse of its size at the box's centre, filled when the style says so.
void PaintPoint(PaintContext& pc, const D_RECT& box, const POINTSTYLE_INFOstruct& point) {
    double cx = (box.xmin + box.xmax) / 2, cy = (box.ymin + box.ymax) / 2;
    // Each axis is capped by the box on its own: a 6 by 6 symbol in a box 4 wide and 8 high
    // becomes an ellipse 4 by 6.
    double rx = std::min<double>(point.width, box.xmax - box.xmin) / 2;
    double ry = std::min<double>(point.height, box.ymax - box.ymin) / 2;
    std::vector<D_DOT> outline;
    // Steps of 15 degrees; i = 24 comes back to the starting angle and closes the outline.
    for (int i = 0; i <= 24; ++i) {
        double a = i * std::numbers::pi / 12;
        outline.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    if (point.filled) pc.area(outline, SolidFill(point.fillColor));
    pc.line(outline, SolidLine(point.color, point.penWidth * 0.25));
}

void PaintSymbol(PaintContext& pc, const LegendItemPlace& place) {
    const D_RECT& box = place.symbol;
    const SYMBOL_STYLE& style = place.item->style;
    switch (place.item->kind) {
        case LEGENDITEM_POINT:
            return PaintPoint(pc, box, style.point);
        case LEGENDITEM_LINE: {
            double y = (box.ymin + box.ymax) / 2;
            return pc.line({{box.xmin, y}, {box.xmax, y}}, style.line);
        }
        case LEGENDITEM_AREA:
            return pc.area(Ring(box), style.area);
        default:
            return;
    }
}

void PaintGroup(PaintContext& pc, const LegendGroupPlace& place) {
    const CDrs_Legend& group = *place.group;
    if (group.m_flags & 2) {
        PATTERN_INFOstruct fill = SolidFill(group.m_backColor);
        fill.pattern = group.m_backPattern;
        pc.area(Ring(place.box), fill);
    }
    // Bit 1 asks for the frame and bit 2 for the fill, so flags of 3 give both. A frame colour of
    // 0 suppresses the frame even when its bit is set.
    if ((group.m_flags & 1) && group.m_frameColor != 0)
        pc.line(Ring(place.box), SolidLine(group.m_frameColor, group.m_frameWidth));
    if (place.titleShown)
        PaintTextLine(pc, {place.title.xmin, place.title.ymax},
                      FieldText(group.m_title, sizeof group.m_title), group.m_titleStyle);
    for (const LegendItemPlace& item : place.items) {
        PaintSymbol(pc, item);
        PaintTextLine(pc, {item.text.xmin, item.text.ymax},
                      FieldText(item.item->name, sizeof item.item->name), group.m_itemStyle);
    }
}

}  // namespace

void PaintLegend(PaintContext& pc, LegendElement& element) {
    CMapLegend& legend = element.legend();
    LegendLayout layout = LayOutLegend(legend);
    if (layout.titleShown)
        PaintTextLine(pc, {layout.title.xmin, layout.title.ymax},
                      FieldText(legend.m_title, sizeof legend.m_title), legend.m_titleStyle);
    for (const LegendGroupPlace& group : layout.groups)
        PaintGroup(pc, group);
}

}  // namespace refhost::view
