// What each part of a statistic chart draws, in the part's own millimetres (its frame's (0, 0) at
// the origin, y growing upwards), and the frame that holds it. A part's CalcFrameRect is the frame
// of its drawing and the page view draws the shapes, so a part's computed size and its picture
// always agree.
//
// Title: the text line, its top at the frame's top.
// Legend: the items in rows and columns inside the margin, each a colour box of the symbol size,
//   the symbol-to-text space and the name; a row is as high as the box or the text, whichever is
//   more; a column as wide as its widest item.
// Bars and broken lines: the vertical axis with its ticks and values at the left, its name above;
//   the horizontal axis along the foot with the main field names under their places (and the
//   secondary field names under theirs, above the main ones), its name after its end. Bars stand
//   on the foot of the axis; a value below the minimum tick draws no bar.
// Pies: the ellipse of the long and short axis (and the thickness below it for the 3-D pie), the
//   slices anticlockwise or clockwise from the top, and each slice's value or percentage outside
//   it, in a band wide enough for the widest label all round.
#pragma once

#include <string>
#include <vector>

#include "host/bodies/CStatChart.h"

namespace refhost {

struct ChartShape {
    enum Kind { Line, Area, Text };
    Kind kind = Line;
    std::vector<D_DOT> points;  // a polyline, a closed ring, or a text's top-left corner
    LONG color = 0;             // colour number of the line or the fill
    double width = 0;           // line width
    std::string text;           // GBK
    TEXT_INFO style{};          // the text's attributes
};

struct TeamDrawing {
    D_RECT frame{};  // lower-left corner at (0, 0)
    std::vector<ChartShape> shapes;
};

TeamDrawing DrawTitleTeam(const CTitleTeam& title);
TeamDrawing DrawLegendTeam(const CLegendTeam& legend);
TeamDrawing DrawBarTeam(const CBarTeam& bars);
TeamDrawing DrawBreakLineTeam(const CBreakLineTeam& lines);
TeamDrawing DrawPieTeam(const CPieTeam& pie);
TeamDrawing Draw3DPieTeam(const C3DPieTeam& pie);
// Whichever of the above fits the part's class.
TeamDrawing DrawTeam(const CBaseTeam& team);

// Scales a text style: its height by zy, its width and spacing by zx. A width of 0 or less (as
// wide as high) first takes the height, so a text scaled unevenly still changes its width.
void ZoomText(TEXT_INFO& style, double zx, double zy);
// The factor to scale by in one direction: 1 for one that is not finite or not above 0.
double UsableZoom(double factor);
// A number a part is given or computes, held to what a double holds: beyond it at the largest
// double of its sign, not a number at 0.
double HeldFinite(double value);
// A size of a part scaled by a usable factor. A product too large for its type stays at the
// largest the type holds: a part holds finite numbers only, so that its document still saves.
// By value: the sizes live in packed records, whose fields no reference may bind to.
double Zoomed(double value, double factor);
float Zoomed(float value, double factor);

}  // namespace refhost
