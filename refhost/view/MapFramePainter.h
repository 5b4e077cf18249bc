// A map frame (kind 10), laid out in its frame: the map's data rectangle at the frame's scale (the largest
// that fits the frame, centred in it), a graticule over it at a round step of the data's units with the
// coordinates along its lower and left edges, and the map's name in the frame's upper-left corner.
#pragma once

#include "refhost/elements/MapFrameElement.h"
#include "refhost/view/PaintContext.h"

namespace refhost::view {

void PaintMapFrame(PaintContext& pc, MapFrameElement& map);

// The round step (1, 2 or 5 times a power of ten) that divides `span` into about `parts`.
double GraticuleStep(double span, int parts);

}  // namespace refhost::view
