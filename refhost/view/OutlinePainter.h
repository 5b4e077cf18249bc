// Kinds the view cannot draw from a body (kinds the host does not know): the frame as an outline,
// labelled with the kind, the name and the key.
#pragma once

#include "refhost/elements/Element.h"
#include "refhost/view/PaintContext.h"

namespace refhost::view {

void PaintOutline(PaintContext& pc, const Element& element, bool valid);

}  // namespace refhost::view
