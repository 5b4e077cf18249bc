// A scale bar (kind 3), from the bottom of its extent up: the bar, divided into the template's
// intervals (the first one into its sub-intervals) and filled alternately; the tick lines standing
// on the bar; and the values above the ticks, valueToBar over the tallest tick, in the value
// font, the unit's name after the last value. Which ticks get a line and which a value follow the
// template's two frequencies.
#pragma once

#include <string>

#include "refhost/elements/ScaleBarElement.h"
#include "refhost/view/PaintContext.h"

namespace refhost::view {

void PaintScaleBar(PaintContext& pc, ScaleBarElement& bar);

// "千米", ... (GBK) for a unit code; "" for a code outside 1 to 10.
std::string ScaleBarUnitName(int unit);

}  // namespace refhost::view
