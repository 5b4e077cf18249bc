// Records of the statistic chart's parts (chart library): the legend's layout, a legend item, the
// axes, and the settings of bar, broken-line, pie and three-dimensional pie charts. They are packed
// and copied whole: a caller reads a record, changes the fields it knows and hands the whole record
// back, so fields it does not show return as read. Lengths are page millimetres.
#pragma once

#include <cstddef>

#include "host/records/StyleRecords.h"

#pragma pack(push, 1)

// The layout of a chart legend (56 bytes). Items fill the columns row by row.
struct LegendTeam_Info {
    LONG columns;          // item columns; 0 or less takes as many as the rows leave
    LONG rows;             // item rows; used when columns is 0 or less
    double symbolHeight;   // item symbol (colour box) height
    double symbolWidth;    // item symbol width
    double rowSpacing;     // between item rows
    double symbolToText;   // between a symbol and its name
    double columnSpacing;  // between item columns
    double margin;         // between the legend's frame and its items
};

// Capacity of a chart legend item's name field: 63 bytes of text and the terminator.
inline constexpr size_t CHART_ITEM_NAME_SIZE = 64;

// One chart legend item (68 bytes): the name of a data series and its colour.
struct ChartLegend_Item {
    char name[CHART_ITEM_NAME_SIZE];  // GBK, NUL-terminated
    LONG color;                       // colour number of the series' bars, lines or slices
};

// Capacity of an axis name field: 127 bytes of text and the terminator.
inline constexpr size_t CHART_AXIS_NAME_SIZE = 128;

// The axes of a bar or broken-line chart (314 bytes).
struct Coord_Info {
    char xName[CHART_AXIS_NAME_SIZE];  // horizontal axis name, GBK, NUL-terminated
    char yName[CHART_AXIS_NAME_SIZE];  // vertical axis name
    TEXT_INFO nameText;                // text attributes of the axis names and tick values
    double minTick;                    // value at the foot of the vertical axis
    double tickSpacing;                // value between two ticks; 0 or less draws no ticks
    double valueScale;                 // millimetres of one unit of value on the vertical axis
    float axisWidth;                   // line width of the axes
    LONG axisColor;                    // colour number of the axes
};

// Settings of a bar chart (84 bytes).
struct BarTeam_Info {
    double gap;               // between the vertical axis and the first bar
    double itemWidth;         // width of one bar
    double itemSpacing;       // between the bars of one group
    TEXT_INFO secondaryText;  // labels of the secondary fields under their groups
    TEXT_INFO valueText;      // statistic values above the bars
    double valueToBar;        // between a bar's top and its value
};

// Settings of a broken-line chart (62 bytes).
struct BrkLinTeam_Info {
    double gap;           // between the vertical axis and the first point
    double itemWidth;     // size of the marker at each point (types 6 and 7)
    double itemSpacing;   // between two points along the horizontal axis
    float lineWidth;      // width of the lines
    TEXT_INFO valueText;  // statistic values at the points
    double valueToPoint;  // between a point and its value
};

// Settings of a pie chart (17 bytes).
struct PieTeam_Info {
    BYTE clockwise;    // 1 lays the slices clockwise from the top, 0 anticlockwise
    double longAxis;   // horizontal diameter
    double shortAxis;  // vertical diameter
};

// Settings of a three-dimensional pie chart (25 bytes).
struct TDPieTeam_Info {
    BYTE clockwise;
    double longAxis;
    double shortAxis;
    double thickness;  // height of the pie's side
};

#pragma pack(pop)

static_assert(sizeof(LegendTeam_Info) == 56);
static_assert(offsetof(LegendTeam_Info, columns) == 0);
static_assert(offsetof(LegendTeam_Info, rows) == 4);
static_assert(offsetof(LegendTeam_Info, symbolHeight) == 8);
static_assert(offsetof(LegendTeam_Info, columnSpacing) == 40);

static_assert(sizeof(ChartLegend_Item) == 68);
static_assert(offsetof(ChartLegend_Item, color) == 64);

static_assert(sizeof(Coord_Info) == 314);
static_assert(offsetof(Coord_Info, yName) == 128);
static_assert(offsetof(Coord_Info, nameText) == 256);
static_assert(offsetof(Coord_Info, minTick) == 282);
static_assert(offsetof(Coord_Info, tickSpacing) == 290);

static_assert(sizeof(BarTeam_Info) == 84);
static_assert(offsetof(BarTeam_Info, itemSpacing) == 16);
static_assert(offsetof(BarTeam_Info, secondaryText) == 24);
static_assert(offsetof(BarTeam_Info, valueText) == 50);

static_assert(sizeof(BrkLinTeam_Info) == 62);
static_assert(offsetof(BrkLinTeam_Info, itemSpacing) == 16);

static_assert(sizeof(PieTeam_Info) == 17);
static_assert(offsetof(PieTeam_Info, longAxis) == 1);
static_assert(sizeof(TDPieTeam_Info) == 25);
static_assert(offsetof(TDPieTeam_Info, thickness) == 17);
