#include "plenaro/pages/legend/FitFrameToLegend.h"

#include <cmath>

namespace {

double RefitFarEdge(double frameMin, double frameMax, double before, double after) {
    if (before == 0 || !std::isfinite(before)) return frameMax;
    double edge = frameMin + after * (frameMax - frameMin) / before;
    return std::isfinite(edge) ? edge : frameMax;
}

}  // namespace

D_RECT RefitLegendFrame(const D_RECT& frame, const D_RECT& before, const D_RECT& after) {
    D_RECT r = frame;
    r.xmax = RefitFarEdge(frame.xmin, frame.xmax, before.xmax - before.xmin, after.xmax - after.xmin);
    r.ymax = RefitFarEdge(frame.ymin, frame.ymax, before.ymax - before.ymin, after.ymax - after.ymin);
    return r;
}

void FitFrameToLegend(const D_RECT& before, const D_RECT& after, ILayoutFrame* frame, IViewFrame* viewFrame,
                      ILayoutView* layoutView) {
    if (!frame) return;
    D_RECT r{};
    short valid = 0;
    frame->GetFrameRect(&r, &valid);
    r = RefitLegendFrame(r, before, after);
    frame->SetFrameRect(r.xmin, r.ymin, r.xmax, r.ymax);

    ICoordTransform* transform = nullptr;
    if (layoutView) layoutView->GetTransform(2, &transform);
    if (viewFrame && transform) {
        D_RECT view{};
        transform->TransformPoint(r.xmin, r.ymin, &view.xmin, &view.ymin);
        transform->TransformPoint(r.xmax, r.ymax, &view.xmax, &view.ymax);
        const short redraw = 0;
        viewFrame->SetViewRect(&view, &redraw);
    }
    if (transform) transform->Release();
}
