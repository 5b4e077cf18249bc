// Refitting an element's frame after the element's extent changed: the frame keeps its lower-left
// corner and scales with the extent.
#pragma once

#include "host/Host.h"

namespace plenaro {

// The frame rectangle `frame` for an element whose extent went from `before` to `after`: each size
// scales by after / before (multiplied before divided). A direction in which the element had no
// size before, or whose result is not finite, keeps the frame's size.
D_RECT ScaleFrameWithExtent(const D_RECT& frame, const D_RECT& before, const D_RECT& after);

}  // namespace plenaro
