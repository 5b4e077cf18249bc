/*
 * Turns the title and legend parts into shapes, picks the drawing routine for a part of any class
 * and supplies the number handling that zooming relies on. Each drawing is first built around a
 * convenient origin, with y falling below 0 as rows go down, and FitToFrame then completes it with
 * its frame. Zooming goes through ZoomedValue, which guards the factor as well as the product, so
 * callers need not check either.
 */
#include "refhost/bodies/ChartDrawing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "refhost/bodies/ChartShapes.h"
#include "refhost/records/GbkText.h"

namespace refhost {

double UsableZoom(double factor) {
    // Zero, negative, infinite and NaN factors all become 1, which leaves a size as it is.
    return std::isfinite(factor) && factor > 0 ? factor : 1.0;
}

double HeldFinite(double value) {
    // NaN has to be caught first, because clamp compares and would let it through; infinities end
    // at the largest double.
    if (std::isnan(value)) return 0;
    constexpr double kMax = std::numeric_limits<double>::max();
    return std::clamp(value, -kMax, kMax);
}

namespace {

template <class T>
T ZoomedValue(T value, double factor) {
    // Multiplies in double, so that a product too large for float is still seen before the cast:
    // 3e38 times 10 is held at the largest float, about 3.4e38.
    const double zoomed = static_cast<double>(value) * UsableZoom(factor);
    constexpr double kMax = std::numeric_limits<T>::max();
    return static_cast<T>(std::clamp(zoomed, -kMax, kMax));
}

}  // namespace

double Zoomed(double value, double factor) {
    return ZoomedValue(value, factor);
}

float Zoomed(float value, double factor) {
    return ZoomedValue(value, factor);
}

void ZoomText(TEXT_INFO& style, double zx, double zy) {
    // Must come before the height is scaled, or the width would be scaled by both factors. Height
    // 4 and width 0 with zx 3 and zy 2 give height 8 and width 12.
    if (style.width <= 0) style.width = style.height;
    style.height = Zoomed(style.height, zy);
    style.width = Zoomed(style.width, zx);
    style.spacing = Zoomed(style.spacing, zx);
}

// ---- title and legend -----------------------------------------------------------------------

TeamDrawing DrawTitleTeam(const CTitleTeam& title) {
    TeamDrawing d;
    std::string_view text = FieldText(title.m_title, sizeof title.m_title);
    // An empty title adds no shape, but still gets its frame from FitToFrame.
    if (!text.empty()) d.shapes.push_back(chart::TextShape({0, 0}, text, title.m_textInfo));
    chart::FitToFrame(d);
    return d;
}

TeamDrawing DrawLegendTeam(const CLegendTeam& legend) {
    LegendTeam_Info info;  // packed: its fields are read by value
    legend.GetLegendTeamInfo(&info);
    TeamDrawing d;
    const int n = legend.GetItemNum();
    if (n > 0) {
        int columns = 1;
        // A column count wins over a row count, and neither may exceed the number of items. With
        // rows only, the division rounds up: 7 items in 3 rows need (7 + 3 - 1) / 3 = 3 columns.
        // With neither set, everything stands in one column.
        if (info.columns > 0)
            columns = std::min(+info.columns, n);
        else if (info.rows > 0)
            columns = (n + std::min(+info.rows, n) - 1) / std::min(+info.rows, n);
        const TEXT_INFO& style = legend.m_itemText;
        const double rowHeight = std::max(+info.symbolHeight, static_cast<double>(style.height));
        std::vector<double> columnWidth(static_cast<size_t>(columns), 0);
        for (int i = 0; i < n; ++i) {
            std::string_view name = FieldText(legend.m_items[i].name, CHART_ITEM_NAME_SIZE);
            // Items fill a row from left to right before the next begins, so with 3 columns item 4
            // falls in column 1 of row 1, both counted from 0. The placing loop below must use the
            // same rule, or names would outgrow their columns.
            double& w = columnWidth[static_cast<size_t>(i % columns)];
            w = std::max(w, info.symbolWidth + info.symbolToText + chart::TextWidth(name, style));
        }
        double left = 0;
        std::vector<double> columnLeft;
        for (double w : columnWidth) {
            columnLeft.push_back(left);
            left += w + info.columnSpacing;
        }
        for (int i = 0; i < n; ++i) {
            const ChartLegend_Item& item = legend.m_items[i];
            double x = columnLeft[static_cast<size_t>(i % columns)];
            // The integer division gives the row, and the minus sign takes later rows downwards
            // from 0.
            double top = -(i / columns) * (rowHeight + info.rowSpacing);
            double middle = top - rowHeight / 2;
            D_RECT box{x, middle - info.symbolHeight / 2, x + info.symbolWidth,
                       middle + info.symbolHeight / 2};
            d.shapes.push_back(chart::AreaShape(chart::BoxRing(box), item.color));
            d.shapes.push_back(chart::LineShape(chart::BoxRing(box), 1, 0.1));
            // Half the text height above the middle puts the name's top where text and box share
            // one centre line.
            d.shapes.push_back(chart::TextShape({box.xmax + info.symbolToText, middle + style.height / 2},
                                                FieldText(item.name, CHART_ITEM_NAME_SIZE), style));
        }
        // Every row keeps its full height and every column its width, whatever its items draw.
        const int rows = (n + columns - 1) / columns;
        // `left` has gone one column spacing past the last column, so that is taken off again. Two
        // rows of height 5 with a spacing of 1 reach down to -11.
        D_RECT cover{0, -(rows * rowHeight + (rows - 1) * info.rowSpacing), left - info.columnSpacing, 0};
        chart::FitToFrame(d, info.margin, &cover);
    } else {
        // A legend without items passes only its margin.
        chart::FitToFrame(d, info.margin);
    }
    return d;
}

// A part of none of these classes gives a drawing without shapes and with a zero frame.
TeamDrawing DrawTeam(const CBaseTeam& team) {
    if (auto* t = dynamic_cast<const CTitleTeam*>(&team)) return DrawTitleTeam(*t);
    if (auto* l = dynamic_cast<const CLegendTeam*>(&team)) return DrawLegendTeam(*l);
    if (auto* b = dynamic_cast<const CBarTeam*>(&team)) return DrawBarTeam(*b);
    if (auto* l = dynamic_cast<const CBreakLineTeam*>(&team)) return DrawBreakLineTeam(*l);
    if (auto* p = dynamic_cast<const CPieTeam*>(&team)) return DrawPieTeam(*p);
    if (auto* p = dynamic_cast<const C3DPieTeam*>(&team)) return Draw3DPieTeam(*p);
    return {};
}

}  // namespace refhost
