// A statistic chart (kind 7): each of its parts where it lies, drawn from the part's own drawing
// (the one its CalcFrameRect measures): the title, the legend's colour boxes and names, and the
// bars, broken lines, pie or 3-D pie with their axes and values; a part whose show-frame is set
// gets its frame drawn around it.
#pragma once

#include "refhost/elements/ChartElement.h"
#include "refhost/view/PaintContext.h"

namespace refhost::view {

void PaintChart(PaintContext& pc, ChartElement& chart);

}  // namespace refhost::view
