// The step both legend pages end their write-back with: the element's frame keeps its lower-left
// corner and scales with the legend's natural size, and the view redraws the frame's new area.
#pragma once

#include "host/Host.h"

// Refits `frame` (GetFrameRect, then SetFrameRect) to a legend whose natural rectangle went from
// `before` to `after` (plenaro::ScaleFrameWithExtent) and, when both the view frame and the layout
// view's transform 2 exist, has the view frame redraw the new rectangle in view coordinates.
// `viewFrame` and `layoutView` may be null; the caller keeps its references to all three.
void FitFrameToLegend(const D_RECT& before, const D_RECT& after, ILayoutFrame* frame, IViewFrame* viewFrame,
                      ILayoutView* layoutView);
