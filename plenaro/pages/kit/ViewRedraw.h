// Asking the layout view to redraw a part of the page after a page moved or resized a frame.
#pragma once

#include "host/Host.h"

namespace plenaro {

// Asks the view to redraw `rect` (page millimetres): the rectangle in view coordinates, through the
// layout view's transform, goes to the viewport's view frame. Nothing when any of them is missing.
void RedrawViewRect(IFrameViewPort* viewport, IGisDocument* document, const D_RECT& rect, short flag);
// The same for a caller that holds the view frame and the layout view itself.
void RedrawViewRect(IViewFrame* viewFrame, ILayoutView* layout, const D_RECT& rect, short flag);

}  // namespace plenaro
