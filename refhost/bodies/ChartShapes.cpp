/*
 * Makes the area, line and text shapes a chart drawing consists of, then moves the finished
 * drawing into its frame. Callers may build shapes around any origin, negative coordinates
 * included, because FitToFrame takes one box round them and shifts them by a single offset. It has
 * to run after the last shape is added, as later shapes would be neither measured nor moved.
 * Centring and fitting both take text widths from TextWidth, so they agree on how wide a text is.
 */
#include "refhost/bodies/ChartShapes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "refhost/bodies/TextMeasure.h"

namespace refhost {

namespace chart {

double TextWidth(std::string_view gbk, const TEXT_INFO& style) {
    return TextLineWidth(gbk, style.width, style.height, style.spacing);
}

ChartShape TextShape(const D_DOT& topLeft, std::string_view gbk, const TEXT_INFO& style) {
    ChartShape s;
    s.kind = ChartShape::Text;
    s.points = {topLeft};
    s.color = style.color;
    s.text = std::string(gbk);
    s.style = style;
    return s;
}

ChartShape CenteredText(double x, double top, std::string_view gbk, const TEXT_INFO& style) {
    return TextShape({x - TextWidth(gbk, style) / 2, top}, gbk, style);
}

ChartShape LineShape(std::vector<D_DOT> points, LONG color, double width) {
    ChartShape s;
    s.kind = ChartShape::Line;
    s.points = std::move(points);
    s.color = color;
    s.width = width;
    return s;
}

ChartShape AreaShape(std::vector<D_DOT> ring, LONG color) {
    ChartShape s;
    s.kind = ChartShape::Area;
    s.points = std::move(ring);
    s.color = color;
    return s;
}

std::vector<D_DOT> BoxRing(const D_RECT& r) {
    return {{r.xmin, r.ymin}, {r.xmax, r.ymin}, {r.xmax, r.ymax}, {r.xmin, r.ymax}, {r.xmin, r.ymin}};
}

std::string ValueText(double value) {
    char text[32];
    // Negative zero compares equal to 0, so the literal 0.0 is printed in its place. Ten digits
    // also hide rounding noise: 0.1 + 0.2 gives "0.3".
    std::snprintf(text, sizeof text, "%.10g", value == 0 ? 0.0 : value);
    return text;
}

namespace {

void AddPoint(const D_DOT& p, D_RECT& box, bool& any) {
    // The first point replaces the box; widening the zeroed box instead would pull (0, 0) into the
    // extent.
    if (!any) box = {p.x, p.y, p.x, p.y};
    any = true;
    box = {std::min(box.xmin, p.x), std::min(box.ymin, p.y), std::max(box.xmax, p.x),
           std::max(box.ymax, p.y)};
}

// The corners a text covers: its block hangs down from the top-left corner and turns about it.
void AddTextCorners(const ChartShape& s, D_RECT& box, bool& any) {
    double width = TextWidth(s.text, s.style), height = s.style.height;
    // The angle is in degrees and turns anticlockwise. At 90, a text 10 wide and 4 high covers x 0
    // to 4 and y 0 to 10 from its anchor.
    double a = s.style.angle * std::numbers::pi / 180.0;
    double c = std::cos(a), sn = std::sin(a);
    const D_DOT corners[4] = {{0, 0}, {width, 0}, {width, -height}, {0, -height}};
    for (const D_DOT& p : corners)
        AddPoint({s.points[0].x + p.x * c - p.y * sn, s.points[0].y + p.x * sn + p.y * c}, box, any);
}

}  // namespace

void FitToFrame(TeamDrawing& drawing, double margin, const D_RECT* cover) {
    // A margin that is not finite would spread to every coordinate through dx and dy.
    margin = std::isfinite(margin) ? std::max(margin, 0.0) : 0.0;
    D_RECT box{};
    bool any = false;
    if (cover) {
        AddPoint({cover->xmin, cover->ymin}, box, any);
        AddPoint({cover->xmax, cover->ymax}, box, any);
    }
    for (const ChartShape& s : drawing.shapes) {
        if (s.points.empty()) continue;
        if (s.kind == ChartShape::Text) {
            AddTextCorners(s, box, any);
        } else {
            for (const D_DOT& p : s.points)
                AddPoint(p, box, any);
        }
    }
    // With x from -3 to 7 and margin 1, dx is 4: the points run from 1 to 11 in a frame 12 wide.
    double dx = margin - box.xmin, dy = margin - box.ymin;
    for (ChartShape& s : drawing.shapes)
        for (D_DOT& p : s.points)
            p = {p.x + dx, p.y + dy};
    drawing.frame = {0, 0, box.xmax - box.xmin + 2 * margin, box.ymax - box.ymin + 2 * margin};
}

}  // namespace chart

}  // namespace refhost
