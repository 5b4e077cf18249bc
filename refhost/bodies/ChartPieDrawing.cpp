// Pies and three-dimensional pies (see ChartDrawing.h for the picture).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "refhost/bodies/ChartDrawing.h"
#include "refhost/bodies/ChartShapes.h"

namespace refhost {

namespace {

constexpr double kStepDegrees = 5;  // arcs are drawn in steps of at most this
constexpr double kLabelGap = 1;     // between the pie's edge and a slice's label
constexpr LONG kOutlineColor = 1;   // black

struct PieShape {
    double a = 0, b = 0;  // half the long and the short axis
    double thickness = 0;
    bool clockwise = false;
    D_DOT At(double degrees, double drop = 0) const {
        double r = degrees * std::numbers::pi / 180;
        return {a * std::cos(r), b * std::sin(r) - drop};
    }
};

// The arc from `from` to `to` degrees (either way round), ends included.
std::vector<D_DOT> Arc(const PieShape& pie, double from, double to, double drop = 0) {
    int steps = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / kStepDegrees)));
    std::vector<D_DOT> points;
    for (int k = 0; k <= steps; ++k)
        points.push_back(pie.At(from + (to - from) * k / steps, drop));
    return points;
}

// The side below the rim from `from` to `to` degrees, as a closed ring.
std::vector<D_DOT> SideRing(const PieShape& pie, double from, double to) {
    std::vector<D_DOT> ring = Arc(pie, from, to);
    std::vector<D_DOT> lower = Arc(pie, to, from, pie.thickness);
    ring.insert(ring.end(), lower.begin(), lower.end());
    ring.push_back(ring.front());
    return ring;
}

// The side of the part of a slice that faces the viewer (the lower half of the ellipse).
void AddSide(TeamDrawing& d, const PieShape& pie, double from, double to, LONG color) {
    // Angles run beyond 360 when a slice passes the right end; the front half there is 540 to 720.
    for (double shift : {0.0, 360.0, -360.0}) {
        double lo = std::max(std::min(from, to) + shift, 180.0);
        double hi = std::min(std::max(from, to) + shift, 360.0);
        if (hi <= lo) continue;
        std::vector<D_DOT> ring = SideRing(pie, lo, hi);
        d.shapes.push_back(chart::AreaShape(ring, color));
        d.shapes.push_back(chart::LineShape(ring, kOutlineColor, 0.1));
    }
}

std::string LabelText(double value, double total, BYTE displayMode) {
    if (displayMode == 0) return chart::ValueText(value);
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", value / total * 100);
    return text;
}

TeamDrawing DrawPie(const CChartTeam& part, const PieShape& pie, const TEXT_INFO& valueText,
                    BYTE displayMode) {
    std::vector<double> totals;
    double total = 0;
    for (int i = 0; i < part.SeriesCount(); ++i) {
        double t = 0;
        for (int m = 0; m < part.MainCount(); ++m)
            for (int s = 0; s < part.SecondaryCount(); ++s)
                t += std::max(part.GetValue(m, s, i), 0.0);
        totals.push_back(t);
        total += t;
    }
    TeamDrawing d;
    std::vector<D_DOT> rim = Arc(pie, 0, 360);
    if (total <= 0) {  // nothing to share out: the outline of the pie alone
        d.shapes.push_back(chart::LineShape(rim, kOutlineColor, 0.1));
        if (pie.thickness > 0)
            d.shapes.push_back(chart::LineShape(SideRing(pie, 180, 360), kOutlineColor, 0.1));
        chart::FitToFrame(d);
        return d;
    }
    const double turn = pie.clockwise ? -1 : 1;
    double start = 90;
    std::vector<ChartShape> tops, labels;
    for (int i = 0; i < part.SeriesCount(); ++i) {
        if (totals[i] <= 0) continue;
        double end = start + turn * 360 * totals[i] / total;
        if (pie.thickness > 0) AddSide(d, pie, start, end, part.m_colors[i]);
        std::vector<D_DOT> ring = {{0, 0}};
        std::vector<D_DOT> arc = Arc(pie, start, end);
        ring.insert(ring.end(), arc.begin(), arc.end());
        ring.push_back({0, 0});
        tops.push_back(chart::AreaShape(ring, part.m_colors[i]));
        tops.push_back(chart::LineShape(ring, kOutlineColor, 0.1));

        double middle = (start + end) / 2;
        D_DOT edge = pie.At(middle);
        double r = middle * std::numbers::pi / 180;
        D_DOT anchor{edge.x + kLabelGap * std::cos(r), edge.y + kLabelGap * std::sin(r)};
        if (std::sin(r) < 0) anchor.y -= pie.thickness;
        std::string text = LabelText(totals[i], total, displayMode);
        double width = chart::TextWidth(text, valueText);
        double left = std::cos(r) < 0 ? anchor.x - width : anchor.x;
        labels.push_back(chart::TextShape({left, anchor.y + valueText.height / 2}, text, valueText));
        start = end;
    }
    d.shapes.insert(d.shapes.end(), tops.begin(), tops.end());
    d.shapes.insert(d.shapes.end(), labels.begin(), labels.end());
    chart::FitToFrame(d);
    return d;
}

}  // namespace

TeamDrawing DrawPieTeam(const CPieTeam& pie) {
    const PieTeam_Info& info = pie.Info();
    PieShape shape{info.longAxis / 2, info.shortAxis / 2, 0, info.clockwise != 0};
    return DrawPie(pie, shape, pie.m_valueText, pie.m_displayMode);
}

TeamDrawing Draw3DPieTeam(const C3DPieTeam& pie) {
    const TDPieTeam_Info& info = pie.Info();
    PieShape shape{info.longAxis / 2, info.shortAxis / 2, std::max(+info.thickness, 0.0),
                   info.clockwise != 0};
    return DrawPie(pie, shape, pie.m_valueText, pie.m_displayMode);
}

}  // namespace refhost
