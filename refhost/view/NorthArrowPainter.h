// A north arrow (kind 2): its template in its box, turned by its angle and in its colour, drawn as
// the host's style picker draws templates.
#pragma once

#include "refhost/elements/NorthArrowElement.h"
#include "refhost/view/PaintContext.h"

namespace refhost::view {

void PaintNorthArrow(PaintContext& pc, NorthArrowElement& arrow);

}  // namespace refhost::view
