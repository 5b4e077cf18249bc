// A legend (kind 1), placed by the host's legend layout (the one CMapLegend::CalRect measures, so
// the drawing fills the rectangle the refit gives): the legend title, then each group with its
// background and frame when its flags ask for them, its title, and its items in order, each a
// symbol in its box (a point symbol's shape, a line across the box, the box filled with the area
// style) and its description.
#pragma once

#include "refhost/elements/LegendElement.h"
#include "refhost/view/PaintContext.h"

namespace refhost::view {

void PaintLegend(PaintContext& pc, LegendElement& legend);

}  // namespace refhost::view
