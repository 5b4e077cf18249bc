// Small pieces the chart parts' drawings are built from: texts, rings, numbers, and fitting a
// drawing into its frame.
#pragma once

#include <string>
#include <string_view>

#include "refhost/bodies/ChartDrawing.h"

namespace refhost::chart {

// Width of one line of text in a style, by the host's text measure.
double TextWidth(std::string_view gbk, const TEXT_INFO& style);
// A text whose top-left corner is `topLeft`.
ChartShape TextShape(const D_DOT& topLeft, std::string_view gbk, const TEXT_INFO& style);
// A text centred on x whose top is at `top`.
ChartShape CenteredText(double x, double top, std::string_view gbk, const TEXT_INFO& style);
ChartShape LineShape(std::vector<D_DOT> points, LONG color, double width);
ChartShape AreaShape(std::vector<D_DOT> ring, LONG color);
std::vector<D_DOT> BoxRing(const D_RECT& box);
// A value as the chart writes it: up to 10 significant digits, no "-0".
std::string ValueText(double value);

// Moves every shape so that their box (with `cover`, when given), widened by `margin` all round,
// has its lower-left corner at (0, 0), and makes that box the frame. Nothing to cover gives a
// frame of 2 × margin square.
void FitToFrame(TeamDrawing& drawing, double margin = 0, const D_RECT* cover = nullptr);

}  // namespace refhost::chart
