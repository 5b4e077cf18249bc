// A frame's own decoration: its background (an area fill of the whole rectangle) beneath the
// element and its border (a line around it) above, each only when the frame shows it.
#pragma once

#include "refhost/model/LayoutFrame.h"
#include "refhost/view/PaintContext.h"

namespace refhost::view {

void PaintFrameBackground(PaintContext& pc, const FrameState& frame);
void PaintFrameBorder(PaintContext& pc, const FrameState& frame);

// The closed outline of a rectangle of the target, as the display device takes points.
std::vector<D_DOT> RingOf(const RECT& r);

}  // namespace refhost::view
