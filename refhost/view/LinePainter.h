// A line (kind 11): its polyline in its line style; a parallel line also draws its auxiliary line
// beside it, at the style's offset.
#pragma once

#include "host/bodies/CWireGraphy.h"
#include "refhost/view/PaintContext.h"

namespace refhost::view {

void PaintLine(PaintContext& pc, const CWireGraphy& wire);

// The polyline moved sideways by `offset` (positive: to the left of its direction), its corners
// mitred.
std::vector<D_DOT> OffsetPolyline(const std::vector<D_DOT>& points, double offset);

}  // namespace refhost::view
