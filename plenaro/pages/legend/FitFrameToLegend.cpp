/*
 * Rescales a frame by the legend's change in size and redraws it; a null frame ends the call at
 * once.
 */
#include "plenaro/pages/legend/FitFrameToLegend.h"

#include "plenaro/pages/PageKit.h"

void FitFrameToLegend(const D_RECT& before, const D_RECT& after, ILayoutFrame* frame, IViewFrame* viewFrame,
                      ILayoutView* layoutView) {
    if (!frame) return;
    D_RECT r{};
    short valid = 0;
    frame->GetFrameRect(&r, &valid);
    r = plenaro::ScaleFrameWithExtent(r, before, after);
    frame->SetFrameRect(r.xmin, r.ymin, r.xmax, r.ymax);
    // r was overwritten above, so this is the new area.
    plenaro::RedrawViewRect(viewFrame, layoutView, r, 0);
}
