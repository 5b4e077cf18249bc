// The step both legend pages end their write-back with: the element's frame keeps its lower-left
// corner and scales with the legend's natural size, and the view redraws the frame's new area.
#pragma once

#include "host/Host.h"

// The frame rectangle `frame` refitted to a legend whose natural rectangle went from `before` to
// `after`: each size scales by after / before (multiplied before divided). A direction in which
// the legend had no size before, or whose result is not finite, keeps the frame's size.
D_RECT RefitLegendFrame(const D_RECT& frame, const D_RECT& before, const D_RECT& after);

// Refits `frame` (GetFrameRect, then SetFrameRect) and, when both the view frame and the layout
// view's transform 2 exist, has the view frame redraw the new rectangle in view coordinates.
// `viewFrame` and `layoutView` may be null; the caller keeps its references to all three.
void FitFrameToLegend(const D_RECT& before, const D_RECT& after, ILayoutFrame* frame, IViewFrame* viewFrame,
                      ILayoutView* layoutView);
