#include "plenaro/pages/kit/FrameRefit.h"

#include <cmath>

namespace plenaro {

namespace {

// The new far edge of one direction of the frame, or the old one when the scale is undefined.
double ScaledFarEdge(double frameMin, double frameMax, double before, double after) {
    if (before == 0 || !std::isfinite(before)) return frameMax;
    double edge = frameMin + after * (frameMax - frameMin) / before;
    return std::isfinite(edge) ? edge : frameMax;
}

}  // namespace

D_RECT ScaleFrameWithExtent(const D_RECT& frame, const D_RECT& before, const D_RECT& after) {
    D_RECT r = frame;
    r.xmax = ScaledFarEdge(frame.xmin, frame.xmax, before.xmax - before.xmin, after.xmax - after.xmin);
    r.ymax = ScaledFarEdge(frame.ymin, frame.ymax, before.ymax - before.ymin, after.ymax - after.ymin);
    return r;
}

}  // namespace plenaro
