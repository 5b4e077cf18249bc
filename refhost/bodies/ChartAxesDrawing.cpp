// Bars and broken lines on their axes (see ChartDrawing.h for the picture).
#include <algorithm>
#include <cmath>

#include "refhost/bodies/ChartDrawing.h"
#include "refhost/bodies/ChartShapes.h"
#include "refhost/records/GbkText.h"

namespace refhost {

namespace {

using chart::CenteredText;
using chart::TextWidth;

constexpr double kTickLength = 1.5;  // how far a tick reaches left of the vertical axis
constexpr double kLabelGap = 1;      // between a label and what it names
constexpr int kMostTicks = 500;      // a tick spacing much smaller than the values draws no ticks

// Where the field names go along the horizontal axis, from the axes' corner.
struct FieldPlaces {
    double width = 0;                 // of the horizontal axis
    std::vector<double> slots;        // start of each main and secondary field's place, in order
    std::vector<double> mainCentres;  // centre of each main field's places
    std::vector<double> secondaryCentres;
};

// The vertical axis: from the minimum tick up to the first tick at or above the largest value.
struct ValueAxis {
    double minTick = 0, top = 1, scale = 1;
    int ticks = 0;  // tick marks above the foot
    double height() const { return (top - minTick) * scale; }
    double at(double value) const { return std::clamp(value - minTick, 0.0, top - minTick) * scale; }
};

ValueAxis MakeValueAxis(const Coord_Info& coord, double largest) {
    ValueAxis axis;
    axis.minTick = std::isfinite(coord.minTick) ? coord.minTick : 0;
    axis.scale = std::isfinite(coord.valueScale) && coord.valueScale > 0 ? coord.valueScale : 0;
    double span = largest - axis.minTick;
    double step = coord.tickSpacing;
    if (std::isfinite(step) && step > 0 && span / step <= kMostTicks) {
        axis.ticks = std::max(1, static_cast<int>(std::ceil(span / step - 1e-9)));
        axis.top = axis.minTick + axis.ticks * step;
    } else {
        axis.top = axis.minTick + (span > 0 ? span : 1);
    }
    return axis;
}

std::string_view NameOf(const char* name) {
    return name ? std::string_view(name) : std::string_view();
}

// The axes, their ticks and names, and the field names, with the axes' corner at (0, 0).
// `roomAbove` is what the values written above the plot need.
void DrawAxes(TeamDrawing& d, const CChartTeam& part, const Coord_Info& coord, const ValueAxis& axis,
              const FieldPlaces& places, const TEXT_INFO& secondaryStyle, double roomAbove) {
    const TEXT_INFO& text = coord.nameText;
    const double h = axis.height();
    d.shapes.push_back(
        chart::LineShape({{0, h + roomAbove}, {0, 0}, {places.width, 0}}, coord.axisColor, coord.axisWidth));
    double step = axis.ticks > 0 ? (axis.top - axis.minTick) / axis.ticks : 0;
    for (int k = 0; k <= axis.ticks && step > 0; ++k) {
        double value = axis.minTick + k * step, y = axis.at(value);
        d.shapes.push_back(chart::LineShape({{-kTickLength, y}, {0, y}}, coord.axisColor, coord.axisWidth));
        std::string label = chart::ValueText(value);
        d.shapes.push_back(chart::TextShape(
            {-kTickLength - kLabelGap - TextWidth(label, text), y + text.height / 2}, label, text));
    }
    std::string_view yName = FieldText(coord.yName, sizeof coord.yName);
    if (!yName.empty())
        d.shapes.push_back(chart::TextShape({0, h + roomAbove + kLabelGap + text.height}, yName, text));
    std::string_view xName = FieldText(coord.xName, sizeof coord.xName);
    if (!xName.empty())
        d.shapes.push_back(chart::TextShape({places.width + kLabelGap, text.height / 2}, xName, text));

    double row = -kLabelGap;
    if (!places.secondaryCentres.empty()) {
        for (size_t i = 0; i < places.secondaryCentres.size(); ++i)
            d.shapes.push_back(
                CenteredText(places.secondaryCentres[i], row,
                             NameOf(part.GetSecondaryFieldName(static_cast<int>(i) % part.SecondaryCount())),
                             secondaryStyle));
        row -= secondaryStyle.height + kLabelGap;
    }
    for (size_t i = 0; i < places.mainCentres.size(); ++i)
        d.shapes.push_back(CenteredText(places.mainCentres[i], row,
                                        NameOf(part.GetMainFieldName(static_cast<int>(i))), text));
}

// Lays the places of the fields along the axis: `gap` from the axis, each place `placeWidth`
// wide, `secondarySpacing` between the places of one main field and `mainSpacing` between main
// fields. Names are placed only for the fields the part names.
FieldPlaces LayFields(const CChartTeam& part, double gap, double placeWidth, double secondarySpacing,
                      double mainSpacing) {
    FieldPlaces p;
    double x = gap;
    const bool named = part.m_fieldLevel >= 2 && part.GetMainFieldNum() > 0;
    const bool secondaryNamed = part.m_fieldLevel > 2 && part.GetSecondaryFieldNum() > 0;
    for (int m = 0; m < part.MainCount(); ++m) {
        double start = x;
        for (int s = 0; s < part.SecondaryCount(); ++s) {
            if (s > 0) x += secondarySpacing;
            p.slots.push_back(x);
            if (secondaryNamed) p.secondaryCentres.push_back(x + placeWidth / 2);
            x += placeWidth;
        }
        if (named) p.mainCentres.push_back((start + x) / 2);
        if (m + 1 < part.MainCount()) x += mainSpacing;
    }
    p.width = x + gap;
    return p;
}

}  // namespace

TeamDrawing DrawBarTeam(const CBarTeam& bars) {
    const BarTeam_Info& info = bars.Info();
    const Coord_Info& coord = bars.m_coord.Info();
    const bool stacked = bars.m_chartType == CHART_STACKED_BAR;
    const int series = bars.SeriesCount();
    const double groupWidth =
        stacked || series == 0 ? info.itemWidth : series * info.itemWidth + (series - 1) * info.itemSpacing;
    FieldPlaces places = LayFields(bars, info.gap, groupWidth, bars.m_groupSpacing, bars.m_mainSpacing);
    ValueAxis axis = MakeValueAxis(coord, bars.LargestValue(stacked));
    const double roomAbove = bars.m_showValues ? info.valueToBar + info.valueText.height : 0;

    TeamDrawing d;
    DrawAxes(d, bars, coord, axis, places, info.secondaryText, roomAbove);
    size_t slot = 0;
    for (int m = 0; m < bars.MainCount(); ++m)
        for (int s = 0; s < bars.SecondaryCount(); ++s, ++slot) {
            double x = places.slots[slot], sum = 0;
            for (int i = 0; i < series; ++i) {
                double v = bars.GetValue(m, s, i);
                double from = stacked ? sum : axis.minTick, to = stacked ? sum + std::max(v, 0.0) : v;
                if (stacked) sum = to;
                double left = stacked ? x : x + i * (info.itemWidth + info.itemSpacing);
                D_RECT bar{left, axis.at(from), left + info.itemWidth, axis.at(to)};
                if (bar.ymax > bar.ymin) {
                    d.shapes.push_back(chart::AreaShape(chart::BoxRing(bar), bars.m_colors[i]));
                    d.shapes.push_back(chart::LineShape(chart::BoxRing(bar), coord.axisColor, 0.1));
                }
                if (bars.m_showValues && !stacked)
                    d.shapes.push_back(CenteredText(left + info.itemWidth / 2,
                                                    bar.ymax + info.valueToBar + info.valueText.height,
                                                    chart::ValueText(v), info.valueText));
            }
            if (bars.m_showValues && stacked && series > 0)
                d.shapes.push_back(CenteredText(x + info.itemWidth / 2,
                                                axis.at(sum) + info.valueToBar + info.valueText.height,
                                                chart::ValueText(sum), info.valueText));
        }
    chart::FitToFrame(d);
    return d;
}

TeamDrawing DrawBreakLineTeam(const CBreakLineTeam& lines) {
    const BrkLinTeam_Info& info = lines.Info();
    const Coord_Info& coord = lines.m_coord.Info();
    // Every field is a point: the secondary fields of a main field are as far apart as the rest.
    FieldPlaces places = LayFields(lines, info.gap, 0, info.itemSpacing, info.itemSpacing);
    ValueAxis axis = MakeValueAxis(coord, lines.LargestValue(false));
    const double roomAbove = lines.m_showValues ? info.valueToPoint + info.valueText.height : 0;

    TeamDrawing d;
    DrawAxes(d, lines, coord, axis, places, info.valueText, roomAbove);
    const bool drawLines = lines.m_chartType != CHART_POINTS, markers = lines.m_chartType != CHART_LINE;
    const double half = info.itemWidth / 2;
    for (int i = 0; i < lines.SeriesCount(); ++i) {
        std::vector<D_DOT> points;
        size_t slot = 0;
        for (int m = 0; m < lines.MainCount(); ++m)
            for (int s = 0; s < lines.SecondaryCount(); ++s, ++slot)
                points.push_back({places.slots[slot], axis.at(lines.GetValue(m, s, i))});
        if (drawLines && points.size() > 1)
            d.shapes.push_back(chart::LineShape(points, lines.m_colors[i], info.lineWidth));
        slot = 0;
        for (const D_DOT& p : points) {
            if (markers && half > 0)
                d.shapes.push_back(chart::AreaShape(
                    chart::BoxRing({p.x - half, p.y - half, p.x + half, p.y + half}), lines.m_colors[i]));
            if (lines.m_showValues) {
                int m = static_cast<int>(slot) / lines.SecondaryCount(),
                    s = static_cast<int>(slot) % lines.SecondaryCount();
                d.shapes.push_back(CenteredText(p.x, p.y + info.valueToPoint + info.valueText.height,
                                                chart::ValueText(lines.GetValue(m, s, i)), info.valueText));
            }
            ++slot;
        }
    }
    chart::FitToFrame(d);
    return d;
}

}  // namespace refhost
