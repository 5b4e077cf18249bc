// A title (kind 12): its lines from the start point down, each placed by the text's alignment in
// the block and the whole block turned by the angle about the start point, as the body computes
// its rectangle.
#pragma once

#include "host/bodies/CStringGraphy.h"
#include "refhost/view/PaintContext.h"

namespace refhost::view {

void PaintTitle(PaintContext& pc, CStringGraphy& text);

}  // namespace refhost::view
