/*
 * Paints a chart team by team: each team's drawing yields shapes in its own coordinates, which are
 * moved to their place and passed to the paint context as lines, areas or texts.
 */
#include "refhost/view/ChartPainter.h"

#include "refhost/bodies/ChartDrawing.h"
#include "refhost/bodies/ChartShapes.h"
#include "refhost/view/TextPainting.h"

namespace refhost::view {

namespace {

constexpr LONG kFrameColor = 1;  // black
constexpr double kFrameWidth = 0.15;

void PaintTeam(PaintContext& pc, const CBaseTeam& team, const D_DOT& origin) {
    // With the chart at (10, 20) and the team at (5, 5), a shape's point (1, 1) lands on (16, 26).
    const D_DOT at{origin.x + team.GetXYPos().x, origin.y + team.GetXYPos().y};
    // Takes the points by value, so the shape's own stay unmoved.
    auto moved = [&](std::vector<D_DOT> points) {
        for (D_DOT& p : points)
            p = {p.x + at.x, p.y + at.y};
        return points;
    };
    for (const ChartShape& s : DrawTeam(team).shapes) {
        switch (s.kind) {
            case ChartShape::Line:
                pc.line(moved(s.points), SolidLine(s.color, s.width));
                break;
            case ChartShape::Area:
                pc.area(moved(s.points), SolidFill(s.color));
                break;
            case ChartShape::Text:
                PaintTextLine(pc, moved(s.points).front(), s.text, s.style);
                break;
        }
    }
    if (team.m_showFrame) {
        // The placed rectangle gets the chart's origin alone, without the team position added for
        // shapes.
        D_RECT r = team.GetPlacedRect();
        pc.line(chart::BoxRing({r.xmin + origin.x, r.ymin + origin.y, r.xmax + origin.x, r.ymax + origin.y}),
                SolidLine(kFrameColor, kFrameWidth));
    }
}

}  // namespace

void PaintChart(PaintContext& pc, ChartElement& element) {
    CStatChart& chart = element.chart();
    // Later teams are painted over earlier ones; a missing one is skipped.
    for (int i = CHART_TEAM_TITLE; i <= CHART_TEAM_CHART; ++i)
        if (const CBaseTeam* team = chart.GetTeam(i)) PaintTeam(pc, *team, chart.GetOrigin());
}

}  // namespace refhost::view
